// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cell_label.h"

#include <QMouseEvent>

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
