// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readable_colour.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour)
{
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const auto [darker, lighter] = std::minmax({RelativeLuminance(a), RelativeLuminance(b)});
    return (lighter + 0.05) / (darker + 0.05);
}

QColor ReadableOn(const QImage& picture, const QRect& area, const QColor& wanted, const QColor& fallback)
{
    const qreal ratio = picture.devicePixelRatio();
    const QRect behind = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toRect() & picture.rect();
    for (int y = behind.top(); y <= behind.bottom(); ++y)
        for (int x = behind.left(); x <= behind.right(); ++x)
            if (ContrastRatio(wanted, picture.pixelColor(x, y)) < kReadableContrast)
                return fallback;
    return wanted;
}
