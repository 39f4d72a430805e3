// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

// Teaches Qt's accessibility how the game's windows read: the game and picture windows as
// windows, each cell box as the one object of its cell (its label hidden behind it), the side
// panel's captions folded into the count's and the clock's names, and the clock readable on
// demand without announcing each tick. Safe to call more than once.
void InstallAccessibility();

// Accessible names that follow the state shown on screen without chatter, and the news a screen
// reader speaks. Names are brought up to date once the event being handled is over, so the
// cleared board in the middle of a deal is never announced, and a name-change event goes out only
// for a name that really changed. Then the news of that event, if any, is told.
//
// Qt 6.4 sends an object, not the new text, with a name or description change, so Orca 43 speaks
// neither, whatever the role. It does speak a notification when one is shown, wherever the focus
// stands: each piece of news is a new object of the window with the notification role, shown once
// (a new one each time, so that no screen reader can read an old text from its cache).
class AccessibleNames : public QObject {
public:
    // What follows the news: nothing, or the name of the focused cell (one of the named widgets).
    enum class Then { Nothing, FocusedCell };

    explicit AccessibleNames(QWidget& window) : window_(window) {}

    // `name` is asked for the widget's name at once and after every change.
    void add(QWidget* widget, std::function<QString()> name);
    void refreshSoon();
    // Replaces any news still untold from the same event.
    void announceSoon(QString news, Then then);

private:
    void refresh();
    void tell();

    QWidget& window_;
    std::vector<std::pair<QWidget*, std::function<QString()>>> names_;
    bool pending_ = false;
    QString news_;
    Then then_ = Then::Nothing;
    QPointer<QObject> told_;
};
