// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class QObject;
class QWidget;

// How long the news waits after the latest event that made news. A screen reader learns of a
// click's press late and stops speaking then, cutting off news told sooner; the wait also folds
// the block a click's pointer move highlights into the news of the turn (docs/accessibility.md).
inline constexpr std::chrono::milliseconds kNewsDelay{300};

// A wait that ends in a call. A start while it waits starts the wait afresh, in place of the
// one before.
class Countdown {
public:
    virtual ~Countdown() = default;
    virtual void start(std::chrono::milliseconds wait, std::function<void()> then) = 0;
};

// The game's countdown, on a QTimer.
class TimerCountdown final : public Countdown {
public:
    TimerCountdown();
    void start(std::chrono::milliseconds wait, std::function<void()> then) override;

private:
    QTimer timer_;
    std::function<void()> then_;
};

// Whether `object` is a piece of news of the game window (see NewsAnnouncer).
bool IsNews(const QObject& object);

// Tells a screen reader the news of play, wherever the focus stands, kNewsDelay after the latest
// event, all that happened by then as one piece.
//
// Each piece is a new object of the window with the notification role, holding the news (new
// each time, so that no screen reader reads an old text from its cache; the one before is
// deleted). Where Qt sends announcements, the news goes out as one and the notification is not
// shown, so that nothing is said twice; elsewhere the notification is shown, which is spoken
// wherever the focus stands, as a name change is not (docs/accessibility.md).
class NewsAnnouncer {
public:
    // `takeNews` is asked for the news when the time comes to tell it, "" for none.
    NewsAnnouncer(QWidget& window, std::function<QString()> takeNews,
        std::unique_ptr<Countdown> delay = std::make_unique<TimerCountdown>());

    // Something worth telling happened.
    void tellSoon();

private:
    void tell();

    QWidget& window_;
    std::function<QString()> takeNews_;
    std::unique_ptr<Countdown> delay_;
    QPointer<QObject> lastNews_;
};
