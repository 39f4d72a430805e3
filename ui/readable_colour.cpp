// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readable_colour.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The linear light of each 8-bit sRGB channel value, worked out once: a caption is checked
// against every pixel behind it while the window is built.
const std::array<double, 256>& LinearChannel()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (int value = 0; value < 256; ++value) {
            const double channel = value / 255.0;
            // The curve is linear near black and a power above it: value 10 (0.0392) takes the
            // division, 11 (0.0431) the power.
            linear[value] = channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return table;
}

double RelativeLuminance(QRgb colour)
{
    const std::array<double, 256>& linear = LinearChannel();
    return 0.2126 * linear[qRed(colour)] + 0.7152 * linear[qGreen(colour)] + 0.0722 * linear[qBlue(colour)];
}

double Contrast(double luminance, double otherLuminance)
{
    const auto [darker, lighter] = std::minmax(luminance, otherLuminance);
    // Runs from 1 for equal luminances to 1.05 / 0.05 = 21 for black against white; the added 0.05
    // also keeps black from dividing by zero.
    return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    return Contrast(RelativeLuminance(a.rgb()), RelativeLuminance(b.rgb()));
}

QColor ReadableOn(const QImage& picture, const QRect& area, const QColor& wanted, const QColor& fallback)
{
    const double text = RelativeLuminance(wanted.rgb());
    const qreal ratio = picture.devicePixelRatio();
    // The area is in logical pixels, the image in device pixels: at ratio 2, a 30 x 10 area at
    // (10, 20) becomes 60 x 20 at (20, 40). Cutting it to the picture keeps pixel() within bounds;
    // an area wholly outside leaves no pixels to check, and the wanted colour is returned.
    const QRect behind = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toRect() & picture.rect();
    // One pixel with too little contrast is enough to reject the wanted colour, so the worst spot
    // decides, not the average.
    for (int y = behind.top(); y <= behind.bottom(); ++y)
        for (int x = behind.left(); x <= behind.right(); ++x)
            if (Contrast(text, RelativeLuminance(picture.pixel(x, y))) < kReadableContrast)
                return fallback;
    return wanted;
}
