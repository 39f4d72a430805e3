// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "click_tracker.h"
#include "picture.h"

class QScreen;

// A frameless window with no task-bar entry that shows one picture unscaled from its top-left
// corner and closes, destroying itself, when clicked anywhere. It opens centred on the given
// screen, stacks like any other window and never keeps the program alive.
class PictureWindow : public QWidget {
    Q_OBJECT

public:
    PictureWindow(const QString& title, const QString& picture, QSize size, const QScreen& screen);

    // Readies the open window to come to the front when next shown and activated. Under X11 it
    // keeps its place; under Wayland it may be placed anew by the compositor (see the .cpp).
    void bringForward();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Picture picture_;
    ClickTracker click_;
};
