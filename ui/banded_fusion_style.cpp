// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "banded_fusion_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>

#include <algorithm>

#include "painting_bands.h"

namespace {

// A band's height in device pixels: a row gives a span for each edge and one for a fill between,
// a rounded corner a few more, so that a band stays well below the runs that are split.
constexpr int kBandDevicePixels = 16;

int BandRows(const QPainter& painter)
{
    return std::max(1, int(kBandDevicePixels / painter.device()->devicePixelRatio()));
}

// The colours are worked out as Qt 6.4's Fusion works them out, integer steps included, so that
// the panels come out the same under every colour scheme.

QColor MergedColours(const QColor& a, const QColor& b, int percentOfA)
{
    const auto merge = [percentOfA](int first, int second) {
        return first * percentOfA / 100 + second * (100 - percentOfA) / 100;
    };
    QColor merged = a;
    merged.setRgb(merge(a.red(), b.red()), merge(a.green(), b.green()), merge(a.blue(), b.blue()), a.alpha());
    return merged;
}

QColor ButtonColour(const QPalette& palette)
{
    QColor colour = palette.button().color();
    colour = colour.lighter(100 + std::max(1, (180 - qGray(colour.rgb())) / 6));
    colour.setHsv(colour.hue(), int(colour.saturation() * 0.75), colour.value());
    return colour;
}

QColor Outline(const QPalette& palette)
{
    if (palette.window().style() == Qt::TexturePattern)
        return QColor(0, 0, 0, 160);
    return palette.window().color().darker(140);
}

QColor HighlightedOutline(const QPalette& palette)
{
    QColor outline = palette.highlight().color().darker(125);
    if (outline.value() > 160)
        outline.setHsl(outline.hue(), outline.saturation(), 160);
    return outline;
}

QLinearGradient TopDownGradient(const QRect& rect, const QColor& base)
{
    QLinearGradient gradient(rect.center().x(), rect.top(), rect.center().x(), rect.bottom());
    gradient.setColorAt(0, base.lighter(124));
    gradient.setColorAt(1, base.lighter(102));
    return gradient;
}

// What a raised (not flat) button's panel looks like in its state.
struct PanelLook {
    QBrush fill;
    QColor outline;
};

PanelLook LookOf(const QStyleOption& option)
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton) && enabled;
    const bool keyboardFocus =
        (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
    const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);

    QColor colour = ButtonColour(option.palette);
    if (isDefault)
        colour = MergedColours(colour, HighlightedOutline(option.palette).lighter(130), 90);
    QColor outline = (keyboardFocus || isDefault) ? HighlightedOutline(option.palette) : Outline(option.palette);
    if (!enabled)
        outline = outline.lighter(115);

    const QRect rect(QPoint(0, 0), option.rect.size());
    const bool hovered = enabled && (option.state & QStyle::State_MouseOver);
    const QBrush fill = down ? QBrush(colour.darker(110)) : QBrush(TopDownGradient(rect, hovered ? colour : colour.darker(104)));
    return {fill, outline};
}

// Fusion paints the panel into a transparent picture of the button's size and lays that over the
// button; so does this, as the panel's edges are only partly covered.
void PaintPanel(const QStyleOption& option, QPainter& painter)
{
    const PanelLook look = LookOf(option);
    const qreal ratio = qApp->devicePixelRatio();
    QImage picture(option.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(0);

    QPainter p(&picture);
    const QRect edge = QRect(QPoint(0, 0), option.rect.size()).adjusted(0, 1, -1, 0);
    PaintInBands(p, QRect(QPoint(0, 0), option.rect.size()), BandRows(p), [&](const QRect&) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.translate(0.5, -0.5);
        p.setPen(Qt::transparent);
        p.setBrush(look.fill);
        p.drawRoundedRect(edge, 2.0, 2.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(look.outline);
        p.drawRoundedRect(edge, 2.0, 2.0);
        p.setPen(QColor(255, 255, 255, 30));  // the inner contrast line
        p.drawRoundedRect(edge.adjusted(1, 1, -1, -1), 2.0, 2.0);
    });
    p.end();
    painter.drawPixmap(option.rect.topLeft(), QPixmap::fromImage(picture));
}

bool IsFlat(const QStyleOption& option)
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    return button && (button->features & QStyleOptionButton::Flat);
}

}  // namespace

BandedFusionStyle::BandedFusionStyle() : QProxyStyle(QStringLiteral("fusion")) {}

void BandedFusionStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
    const QWidget* widget) const
{
    if (element == PE_PanelButtonCommand && !IsFlat(*option) && !option->rect.isEmpty()) {
        PaintPanel(*option, *painter);
    } else if (element == PE_FrameFocusRect) {
        // Fusion paints the frame straight onto the painter, so its own painting can be banded;
        // its antialiased edge may reach a pixel past the rectangle.
        PaintInBands(*painter, option->rect.adjusted(-1, -1, 1, 1), BandRows(*painter),
            [&](const QRect&) { QProxyStyle::drawPrimitive(element, option, painter, widget); });
    } else {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}
