// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

// Whether `object` is a piece of news of the game window (see AccessibleNames).
bool IsNews(const QObject& object);

// Accessible names that follow the state shown on screen without chatter, and the news a screen
// reader speaks. Names are brought up to date once the event being handled is over, so the
// cleared board in the middle of a deal is never announced, and a name-change event goes out only
// for a name that really changed.
//
// Each piece of news is a new object of the window with the notification role (a new one each
// time, so that no screen reader can read an old text from its cache; the one before is deleted),
// holding the latest news. Qt 6.4 sends an object, not the new text, with a name or description
// change, so Orca 43 speaks neither, whatever the role; it does speak a notification when one is
// shown, wherever the focus stands. From Qt 6.8 the news goes out as an announcement instead, which
// Orca 46 and later speak; the notification is then not shown, so that nothing is said twice.
class AccessibleNames : public QObject {
public:
    // `takeNews` is asked for the news when the time comes to tell it, "" for none.
    AccessibleNames(QWidget& window, std::function<QString()> takeNews);

    // `name` is asked for the widget's name at once and after every change.
    void add(QWidget* widget, std::function<QString()> name);
    void refreshSoon();
    // Something worth telling happened: the news is told a moment after the last such event.
    void newsSoon();

private:
    void refresh();
    void tell();

    QWidget& window_;
    std::function<QString()> takeNews_;
    std::vector<std::pair<QWidget*, std::function<QString()>>> names_;
    bool pending_ = false;
    QTimer newsDelay_;
    QPointer<QObject> told_;
};
