// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The Fusion style, its button panels and focus frames painted in bands of rows (PaintInBands) to
// the same pixels, so that Qt 6.4 starts no painting thread for them: the translucent lines around
// a 57-pixel-high button made runs of spans long enough to be split, which started two threads
// that then idled for 30 s, for no gain at this size. Under a band's clip a thin line goes
// straight to the pixels, and a wider one (at a higher pixel ratio) or a fill makes a few spans a
// row. Qt 6.8 has a switch for its painting pool instead.
class BandedFusionStyle : public QProxyStyle {
public:
    BandedFusionStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
