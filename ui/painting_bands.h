// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QRect>

#include <algorithm>

// Painted a band of rows at a time, under a clip of the band, a drawing yields runs of at most a
// few spans per row of the band, too few for Qt's raster engine to split them over its painting
// threads (TILVAR_BANDED_FUSION_BUTTONS in CMakeLists.txt tells why that matters).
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
