// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

// Capital letters, digits and a little punctuation drawn as strokes of our own, so the pictures
// come out the same on every machine whatever fonts it has.
namespace stroke_font {

struct Ink {
    QColor colour;
    QColor glow;       // transparent for none
    qreal glowWidth;   // extra width of the glow beyond the stroke
};

// Draws `text` centred in `box`, as large as fits with strokes of `weight` pixels.
void Draw(QPainter& painter, const QString& text, const QRectF& box, qreal weight, const Ink& ink);

}  // namespace stroke_font
