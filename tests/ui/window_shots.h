// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QWidget>

// A widget or window as it paints itself, in opaque pixels.
inline QImage Shot(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The first pixel at which two images differ, as "x,y: expected #rrggbb, got #rrggbb", or "".
inline QString FirstDifference(const QImage& expected, const QImage& actual, const QRegion& where)
{
    if (expected.size() != actual.size())
        return QStringLiteral("sizes differ");
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < e.height(); ++y)
        for (int x = 0; x < e.width(); ++x)
            if (e.pixel(x, y) != a.pixel(x, y) && where.contains(QPoint(x, y)))
                return QStringLiteral("%1,%2: expected %3, got %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor::fromRgba(e.pixel(x, y)).name(QColor::HexArgb), QColor::fromRgba(a.pixel(x, y)).name(QColor::HexArgb));
    return {};
}
