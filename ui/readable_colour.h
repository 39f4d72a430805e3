// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QImage;
class QRect;

// The least contrast ratio that normal-sized text needs against what stands behind it (WCAG 2,
// level AA).
inline constexpr double kReadableContrast = 4.5;

// The WCAG 2 contrast ratio of two colours, from their relative luminance: 1 for two colours of
// the same lightness, 21 for black and white. The order of the two does not matter.
double ContrastRatio(const QColor& a, const QColor& b);

// Text in `wanted` where that keeps kReadableContrast against every pixel of `picture` within
// `area` (in logical pixels, the picture drawn unscaled from the origin); `fallback` where it
// does not.
QColor ReadableOn(const QImage& picture, const QRect& area, const QColor& wanted, const QColor& fallback);
