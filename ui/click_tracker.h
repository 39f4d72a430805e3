// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMouseEvent>
#include <QWidget>

#include <utility>

// Tells a click from other pointer traffic: a left press and a left release, both on the widget.
// The release reaches the pressed widget wherever the pointer is, hence the check of its place.
class ClickTracker {
public:
    void press(const QMouseEvent& event) { leftPressed_ = event.button() == Qt::LeftButton; }

    // True when this release completes a click on `widget`.
    bool releaseClicks(const QMouseEvent& event, const QWidget& widget)
    {
        return event.button() == Qt::LeftButton && std::exchange(leftPressed_, false) &&
            widget.rect().contains(event.position().toPoint());
    }

private:
    bool leftPressed_ = false;
};
