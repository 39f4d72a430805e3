// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "news_announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace {

// Turns news of play into something a screen reader can speak, after a short wait. tellSoon starts
// the countdown, whose end calls tell; that takes the gathered text, replaces the last news object
// with a new one under the window and raises an accessibility event for it.
const QString kNewsName = QStringLiteral("news");

// One piece of news, as a notification that is never on screen: flat review passes it by.
class NewsAccessible : public QAccessibleObject {
public:
    NewsAccessible(QObject* news, QString text) : QAccessibleObject(news), text_(std::move(text)) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

private:
    QString text_;
};

}  // namespace

TimerCountdown::TimerCountdown()
{
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { then_(); });
}

// Starting a running single-shot timer puts off its timeout, so of several starts within the wait
// only the last callback runs, once.
void TimerCountdown::start(std::chrono::milliseconds wait, std::function<void()> then)
{
    then_ = std::move(then);
    timer_.start(wait);
}

bool IsNews(const QObject& object) { return !object.isWidgetType() && object.objectName() == kNewsName; }

NewsAnnouncer::NewsAnnouncer(QWidget& window, std::function<QString()> takeNews, std::unique_ptr<Countdown> delay)
    : window_(window), takeNews_(std::move(takeNews)), delay_(std::move(delay))
{
}

void NewsAnnouncer::tellSoon()
{
    delay_->start(kNewsDelay, [this] { tell(); });
}

void NewsAnnouncer::tell()
{
    const QString news = takeNews_();
    // With nothing to tell, the last news object stays and no event goes out.
    if (news.isEmpty())
        return;
    // Should the window, its parent, have deleted the object already, the QPointer is null and the
    // delete does nothing.
    delete lastNews_.data();
    lastNews_ = new QObject(&window_);
    // IsNews recognises the object by this name, so it is set before the event announces it.
    lastNews_->setObjectName(kNewsName);
    auto* accessible = new NewsAccessible(lastNews_, news);
    QAccessible::registerAccessibleInterface(accessible);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(accessible, news);
#else
    QAccessibleEvent event(accessible, QAccessible::ObjectShow);
#endif
    QAccessible::updateAccessibility(&event);
}
