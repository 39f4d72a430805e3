// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

// Accessible names that follow the state shown on screen without chatter. Names are brought up to
// date once the event being handled is over, so the cleared board in the middle of a deal is
// never announced, and a name-change event goes out only for a name that really changed.
class AccessibleNames : public QObject {
public:
    // `name` is asked for the widget's name at once and after every change.
    void add(QWidget* widget, std::function<QString()> name);
    // What a name tells may have changed.
    void refreshSoon();

private:
    void refresh();

    std::vector<std::pair<QWidget*, std::function<QString()>>> names_;
    bool pending_ = false;
};
