// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <random>

#include "stroke_font.h"

namespace pictures {

namespace {

// Paints the game's pictures and icons with QPainter instead of loading image files. Each window
// picture sets up a Canvas, lets the helpers paint on it layer by layer in fixed logical
// coordinates, later calls covering earlier ones, and returns the image. The painted icons instead
// stretch a 32 x 32 grid over a transparent image of their own. Several helpers leave their pen
// and brush set on the shared painter, so the order of calls matters for more than overlap.
const QColor kLightSquare(193, 193, 193);
const QColor kDarkSquare(64, 64, 64);
const QColor kGlowYellow(241, 247, 82);
const QColor kDeepBlue(2, 102, 154);
const QColor kPanelRed(253, 2, 2);
const QColor kCream(254, 254, 250);
const QColor kGolden(253, 204, 27);

// An opaque canvas `scale` times the logical size, with the painter working in logical pixels.
struct Canvas {
    Canvas(int width, int height, int scale)
        : image(width * scale, height * scale, QImage::Format_RGB32), painter(&image)
    {
        // A new QImage holds uninitialised pixels, so any spot a picture left unpainted would be
        // random without this.
        image.fill(Qt::black);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
    }
    // Must stay declared before painter: members are built in this order and the painter opens on
    // this image. Destruction runs in reverse, so painting ends before the image goes.
    QImage image;
    QPainter painter;
};

QLinearGradient Vertical(qreal top, qreal bottom, const QColor& from, const QColor& to)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

// 60-px squares, each shaded across like a band passing over or under its neighbours.
void WovenChequerboard(QPainter& painter, int width, int height)
{
    constexpr int kSquare = 60;
    // Squares that only partly fit are drawn too and cut off by the canvas: a height of 400 gives
    // 7 rows, the last starting at 360 with 40 px showing.
    for (int row = 0; row * kSquare < height; ++row) {
        for (int column = 0; column * kSquare < width; ++column) {
            const QRectF square(column * kSquare, row * kSquare, kSquare, kSquare);
            const bool light = (row + column) % 2 == 0;
            const QColor base = light ? kLightSquare : kDarkSquare;
            // Light squares shade from left to right and dark ones from top to bottom, which makes
            // neighbours look like crossing bands.
            QLinearGradient shade = light ? QLinearGradient(square.topLeft(), square.topRight())
                                          : QLinearGradient(square.topLeft(), square.bottomLeft());
            shade.setColorAt(0, base.lighter(125));
            shade.setColorAt(0.5, base);
            shade.setColorAt(1, base.darker(140));
            painter.fillRect(square, shade);
            painter.setPen(QPen(Qt::black, 1));
            // Half a pixel inwards puts the 1-px line wholly inside the square. drawRect also
            // fills with the current brush, so this function needs a painter with no brush set, or
            // the shading would be covered.
            painter.drawRect(square.adjusted(0.5, 0.5, -0.5, -0.5));
            painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
            painter.drawLine(square.adjusted(3.5, 3.5, -3.5, -3.5).topLeft(),
                light ? square.adjusted(3.5, 3.5, -3.5, -3.5).topRight()
                      : square.adjusted(3.5, 3.5, -3.5, -3.5).bottomLeft());
        }
    }
}

void Panel(QPainter& painter, const QRectF& rect, const QColor& outline, const QColor& top, const QColor& bottom)
{
    painter.setPen(QPen(outline, 2));
    painter.setBrush(Vertical(rect.top(), rect.bottom(), top, bottom));
    // The 2-px outline is centred on the edge of rect, so it reaches 1 px beyond it.
    painter.drawRoundedRect(rect, 10, 10);
}

void Title(QPainter& painter, const QRectF& box, qreal weight)
{
    // The glow grows with the strokes: weight 9 adds 7.2, so 3.6 px show on either side of each
    // stroke.
    const stroke_font::Ink ink{Qt::black, kGlowYellow, weight * 0.8};
    stroke_font::Draw(painter, QStringLiteral("TILVAR"), box, weight, ink);
}

// Each piece takes four numbers from the engine: x, y, colour and angle. Adding, dropping or
// reordering a draw changes every later piece. The area must be at least 1 px each way, since its
// truncated width and height are divisors.
void Confetti(QPainter& painter, const QRectF& area, int pieces)
{
    std::mt19937 engine(2002);  // fixed, so the picture is redrawn identically
    const QColor colours[] = {kPanelRed, kGlowYellow, QColor(40, 200, 80), QColor(60, 120, 250), Qt::white};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < pieces; ++i) {
        // Plain remainders of mt19937 come out the same with every standard library, which
        // std::uniform_int_distribution does not promise.
        const qreal x = area.left() + engine() % static_cast<unsigned>(area.width());
        const qreal y = area.top() + engine() % static_cast<unsigned>(area.height());
        painter.setBrush(colours[engine() % std::size(colours)]);
        painter.save();
        painter.translate(x, y);
        // Half a turn covers every look of a rectangle, which is centred on the origin so that it
        // spins in place.
        painter.rotate(engine() % 180);
        painter.drawRect(QRectF(-4, -2, 8, 4));
        painter.restore();
    }
}

// Fills every other wedge of the circle: 36 rays give 18 wedges of 10 degrees with equal gaps
// between. The count should be even, as an odd one puts the last filled wedge right beside the
// first.
void Starburst(QPainter& painter, const QPointF& centre, qreal radius, int rays, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (int ray = 0; ray < rays; ray += 2) {
        const qreal a = 2 * M_PI * ray / rays;
        const qreal b = 2 * M_PI * (ray + 1) / rays;
        painter.drawPolygon(QPolygonF{centre, centre + radius * QPointF(qCos(a), qSin(a)),
            centre + radius * QPointF(qCos(b), qSin(b))});
    }
}

}  // namespace

QImage Background(int scale)
{
    Canvas canvas(420, 400, scale);
    QPainter& p = canvas.painter;
    // The board comes first because it needs the fresh painter's empty brush and covers the whole
    // canvas.
    WovenChequerboard(p, 420, 400);
    Title(p, QRectF(13, 11, 396, 46), 9);
    Panel(p, QRectF(10, 78, 399, 302), QColor(20, 20, 40), Qt::white, kDeepBlue);
    Panel(p, QRectF(16, 91, 122, 252), kPanelRed, kCream, kGolden);
    return canvas.image;
}

QImage WinPicture(int scale)
{
    Canvas canvas(452, 283, scale);
    QPainter& p = canvas.painter;
    p.fillRect(QRectF(0, 0, 452, 283), Vertical(0, 283, QColor(30, 60, 160), QColor(120, 20, 120)));
    // A radius of 330 passes even the farthest corner, about 272 px from the centre, so no wedge
    // ends in view. The low alpha lets the gradient show through.
    Starburst(p, QPointF(224, 134), 330, 36, QColor(255, 255, 255, 40));
    Confetti(p, QRectF(8, 8, 432, 252), 90);
    stroke_font::Draw(p, QStringLiteral("YOU WIN !!"), QRectF(24, 70, 400, 70), 11, {Qt::white, QColor(kGolden), 10});
    stroke_font::Draw(p, QStringLiteral("WELL DONE"), QRectF(104, 170, 240, 34), 6, {kGlowYellow, Qt::black, 4});
    return canvas.image;
}

QImage AboutPicture(int scale)
{
    Canvas canvas(320, 300, scale);
    QPainter& p = canvas.painter;
    p.fillRect(QRectF(0, 0, 320, 300), Vertical(0, 300, Qt::white, kDeepBlue));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    // Inset by half the pen's width, so the full 2-px frame stays inside the picture.
    p.drawRect(QRectF(1, 1, 318, 298));
    Title(p, QRectF(20, 40, 280, 60), 11);
    // TILVAR_RELEASE has to be a string literal, as it is joined to the text at compile time. Its
    // characters need glyphs in stroke_font to show.
    stroke_font::Draw(p, QStringLiteral("VERSION " TILVAR_RELEASE), QRectF(60, 140, 200, 24), 4, {Qt::black, Qt::transparent, 0});
    stroke_font::Draw(p, QStringLiteral("DORVANE 2002"), QRectF(50, 230, 220, 26), 4, {Qt::white, Qt::transparent, 0});
    return canvas.image;
}

// Shapes changed here must be changed by hand in BulbSvg() too. Later shapes cover earlier ones,
// so the grey cap hides the bottom of the glass outline.
QImage Bulb(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The 32.0 keeps the division real: size 16 gives 0.5, where whole numbers would give 0.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& ray : {QLineF(16, 1, 16, 3), QLineF(4, 5, 6, 7), QLineF(28, 5, 26, 7), QLineF(1, 14, 3, 14),
             QLineF(31, 14, 29, 14)})
        p.drawLine(ray);
    p.setBrush(QColor(255, 255, 0));
    p.drawEllipse(QRectF(8, 5, 16, 16));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: this highlight
    // runs from 120 to 190 degrees, at the upper left of the glass and around the same centre (16,
    // 13).
    p.drawArc(QRectF(10.5, 7.5, 11, 11), 120 * 16, 70 * 16);
    p.setPen(QPen(QColor(128, 128, 128), 1.5));
    p.drawPolyline(QPolygonF{{13, 21}, {14, 15}, {16, 17}, {18, 15}, {19, 21}});
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(QRectF(12, 21, 8, 7));
    p.drawLine(QLineF(12, 23.5, 20, 23.5));
    p.drawLine(QLineF(12, 26, 20, 26));
    p.drawRect(QRectF(14, 28, 4, 2));
    return image;
}

QImage StartTile(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(size / 32.0, size / 32.0);
    const QRectF tile(0, 0, 32, 32);
    p.fillRect(tile, QColor(192, 192, 192));
    p.fillRect(QRectF(1, 1, 30, 2), Qt::white);
    p.fillRect(QRectF(1, 1, 2, 30), Qt::white);
    // Painted after the white edges, so grey takes the two corners they share, top right and
    // bottom left, and the tile looks lit from the upper left.
    p.fillRect(QRectF(1, 29, 30, 2), QColor(128, 128, 128));
    p.fillRect(QRectF(29, 1, 2, 30), QColor(128, 128, 128));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(0.5, 0.5, 31, 31));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QLineF(11, 8, 11, 24));
    p.setPen(QPen(Qt::black, 2, Qt::DotLine));
    p.drawLine(QLineF(11, 8, 24, 16));
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QLineF(11, 24, 24, 16));
    // Painting has to be over before the image is changed directly below. The corners are real
    // pixels, not grid units, so exactly one is cleared at each corner whatever the size; painting
    // with a transparent colour would leave them as they were.
    p.end();
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        image.setPixelColor(corner, Qt::transparent);
    return image;
}

QImage QuestionDisc(int size, QColor disc, QColor mark)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(disc);
    p.drawEllipse(QRectF(1, 1, 30, 30));
    // The height decides the mark's size here: (22 - 4) / 6 gives 3 px a unit against (20 - 4) / 4
    // = 4 for the width, so the strokes' centre lines span 12 x 18 px.
    stroke_font::Draw(p, QStringLiteral("?"), QRectF(6, 5, 20, 22), 4, {mark, Qt::transparent, 0});
    return image;
}

}  // namespace pictures

namespace pictures {

// The shapes of Bulb(), written out by hand in its 32 x 32 grid.
QByteArray BulbSvg()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <g stroke="#000" stroke-width="2" stroke-linecap="round">
    <line x1="16" y1="1" x2="16" y2="3"/>
    <line x1="4" y1="5" x2="6" y2="7"/>
    <line x1="28" y1="5" x2="26" y2="7"/>
    <line x1="1" y1="14" x2="3" y2="14"/>
    <line x1="31" y1="14" x2="29" y2="14"/>
  </g>
  <circle cx="16" cy="13" r="8" fill="#ff0" stroke="#000" stroke-width="2"/>
  <path d="M 13.25 8.2 A 5.5 5.5 0 0 0 10.6 13" fill="none" stroke="#fff" stroke-width="2" stroke-linecap="round"/>
  <polyline points="13,21 14,15 16,17 18,15 19,21" fill="none" stroke="#808080" stroke-width="1.5"/>
  <g stroke="#000" stroke-width="1.5" fill="#c0c0c0">
    <rect x="12" y="21" width="8" height="7"/>
    <line x1="12" y1="23.5" x2="20" y2="23.5"/>
    <line x1="12" y1="26" x2="20" y2="26"/>
    <rect x="14" y="28" width="4" height="2"/>
  </g>
</svg>
)";
}

}  // namespace pictures
