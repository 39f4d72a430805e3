// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cell_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "keyboard_focus.h"

CellLabel::CellLabel(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
}

void CellLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved();
    event->accept();
}

// A double-click arrives as a second press, so it counts as a second click.
void CellLabel::mousePressEvent(QMouseEvent* event)
{
    click_.press(*event);
    event->accept();
}

void CellLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.releaseClicks(*event, *this))
        emit clicked();
}

// The ring stands 2 px inside the part of the label that shows, clear of the number's ink.
void CellLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!ShowsKeyboardFocus(*parentWidget()))
        return;
    constexpr int kRingInset = 2;
    QPainter painter(this);
    PaintFocusRing(painter, mask().boundingRect().adjusted(kRingInset, kRingInset, -kRingInset, -kRingInset),
        palette().color(foregroundRole()));
}
