// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

#include "click_tracker.h"

// A cell's label: reports pointer movement over it (no button needed) and clicks, a click
// being a left press and release both on the label. It covers its box's inner area, so it also
// paints the box's keyboard focus.
class CellLabel : public QLabel {
    Q_OBJECT

public:
    explicit CellLabel(QWidget* parent);

signals:
    void pointerMoved();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ClickTracker click_;
};
