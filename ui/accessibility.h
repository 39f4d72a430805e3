// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

// Teaches Qt's accessibility how the game's windows read: the game and picture windows as
// windows, each cell box as the one object of its cell (its label hidden behind it), and the
// clock readable on demand without announcing each tick. Safe to call more than once.
void InstallAccessibility();

// Accessible names that follow the state shown on screen without chatter. Names are brought up
// to date once the event being handled is over, so the cleared board in the middle of a deal is
// never announced, and a name-change event goes out only for a name that really changed.
class AccessibleNames : public QObject {
public:
    // `name` is asked for the widget's name at once and after every change.
    void add(QWidget* widget, std::function<QString()> name);
    void refreshSoon();

private:
    void refresh();

    std::vector<std::pair<QWidget*, std::function<QString()>>> names_;
    bool pending_ = false;
};
