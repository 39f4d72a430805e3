// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rectangle_shape.h"

#include <QPainter>

// Paints the optional fill first and then four strips inside the edges, so that the fill cannot
// cover the outline.
void RectangleShape::paint(QPainter& painter, const QColor& outline) const
{
    if (!visible)
        return;
    if (fill)
        painter.fillRect(geometry, *fill);
    const QRect& g = geometry;
    const int w = outlineWidth;
    painter.fillRect(QRect(g.left(), g.top(), g.width(), w), outline);
    // bottom() is top + height - 1, hence the + 1: top 0, height 10 and w 2 paint rows 8 and 9.
    painter.fillRect(QRect(g.left(), g.bottom() - w + 1, g.width(), w), outline);
    painter.fillRect(QRect(g.left(), g.top(), w, g.height()), outline);
    painter.fillRect(QRect(g.right() - w + 1, g.top(), w, g.height()), outline);
}
