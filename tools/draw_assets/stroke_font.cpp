// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stroke_font.h"

#include <QHash>
#include <QPainterPath>
#include <QPolygonF>
#include <QVector>

#include <algorithm>

namespace stroke_font {

namespace {

// Each glyph is a few polylines on a grid 4 wide and 6 high, y growing downwards.
using Glyph = QVector<QPolygonF>;

// Built once, on the first call, and shared afterwards. Dots are strokes only 0.1 long, which the
// round caps in Draw() turn into a spot as wide as the weight. Any character to be drawn needs an
// entry here, and small letters have none.
const QHash<QChar, Glyph>& Glyphs()
{
    static const QHash<QChar, Glyph> glyphs{
        {'A', {{{0, 6}, {2, 0}, {4, 6}}, {{0.7, 4}, {3.3, 4}}}},
        {'D', {{{0, 0}, {0, 6}, {2.5, 6}, {4, 4.5}, {4, 1.5}, {2.5, 0}, {0, 0}}}},
        {'E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
        {'I', {{{2, 0}, {2, 6}}, {{1, 0}, {3, 0}}, {{1, 6}, {3, 6}}}},
        {'L', {{{0, 0}, {0, 6}, {4, 6}}}},
        {'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
        {'O', {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}},
        {'R', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, {{2, 3}, {4, 6}}}},
        {'S', {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}},
        {'T', {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}},
        {'U', {{{0, 0}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 0}}}},
        {'V', {{{0, 0}, {2, 6}, {4, 0}}}},
        {'W', {{{0, 0}, {1, 6}, {2, 2}, {3, 6}, {4, 0}}}},
        {'Y', {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}}},
        {'0', {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}, {{3.5, 1}, {0.5, 5}}}},
        {'1', {{{1, 1}, {2, 0}, {2, 6}}, {{1, 6}, {3, 6}}}},
        {'2', {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {0, 6}, {4, 6}}}},
        {'.', {{{2, 5.9}, {2, 6}}}},
        {'!', {{{2, 0}, {2, 4}}, {{2, 5.9}, {2, 6}}}},
        {'?', {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {2, 3.5}, {2, 4.2}}, {{2, 5.9}, {2, 6}}}},
        {' ', {}},
    };
    return glyphs;
}

constexpr qreal kGlyphWidth = 4;
constexpr qreal kGlyphHeight = 6;
constexpr qreal kAdvance = 6;  // glyph width plus the space between letters

// Half a stroke sticks out on each side, so weight is taken off the box before fitting, and the
// box must be larger than weight both ways or the unit is not positive. "TILVAR" spans 5 * 6 + 4 =
// 34 units; in a 396 x 46 box at weight 9 the height wins, 37 / 6 = 6.17 against 387 / 34 = 11.38.
QPainterPath TextPath(const QString& text, const QRectF& box, qreal weight)
{
    const qreal units = (text.size() - 1) * kAdvance + kGlyphWidth;
    const qreal unit = std::min((box.height() - weight) / kGlyphHeight, (box.width() - weight) / units);
    const QPointF origin(box.center().x() - units * unit / 2, box.center().y() - kGlyphHeight * unit / 2);
    QPainterPath path;
    for (int i = 0; i < text.size(); ++i) {
        // A character without a glyph gives an empty list: nothing is drawn, but its place in the
        // line stays blank.
        for (const QPolygonF& stroke : Glyphs().value(text.at(i))) {
            QPolygonF placed;
            for (const QPointF& point : stroke)
                placed << origin + QPointF((i * kAdvance + point.x()) * unit, point.y() * unit);
            // Each polygon starts a subpath of its own, so separate strokes of a letter are not
            // joined.
            path.addPolygon(placed);
        }
    }
    return path;
}

}  // namespace

void Draw(QPainter& painter, const QString& text, const QRectF& box, qreal weight, const Ink& ink)
{
    const QPainterPath path = TextPath(text, box, weight);
    painter.save();
    // drawPath would otherwise fill the letters with the caller's brush, such as the last confetti
    // colour in WinPicture().
    painter.setBrush(Qt::NoBrush);
    if (ink.glow.alpha() > 0) {
        // The glow of the whole text goes down before any ink, so no letter's glow covers its
        // neighbour. TextPath() does not allow for the extra width, so a glow can pass the edge of
        // the box.
        painter.setPen(QPen(ink.glow, weight + ink.glowWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.setPen(QPen(ink.colour, weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.restore();
}

}  // namespace stroke_font
