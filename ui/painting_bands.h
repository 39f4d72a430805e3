// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QRect>

#include <algorithm>

// Qt's raster engine hands a run of 96 spans or more to a pool of threads and waits for them
// (on Qt 6.4 the global pool, which no switch keeps idle). Painted a band of rows at a time, under
// a clip of the band, a drawing yields runs of at most a few spans per row of the band.
//
// Calls paint(band) for each band of at most rows rows of area, top to bottom, with the painter
// clipped to the band as well. The bands share their edges, which the raster engine rounds to the
// same device row at any scale, so every pixel is painted exactly once.
template <typename Paint>
void PaintInBands(QPainter& painter, const QRect& area, int rows, Paint paint)
{
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        const QRect band(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top));
        painter.save();
        painter.setClipRect(band, Qt::IntersectClip);
        paint(band);
        painter.restore();
    }
}
