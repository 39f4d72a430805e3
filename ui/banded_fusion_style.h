// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The Fusion style, its button panels and focus frames painted a band of rows at a time, to the
// same pixels.
//
// Qt 6.4's raster engine hands a run of 96 spans or more to the global thread pool and waits for
// it, with no switch to keep it on the painting thread (Qt 6.8 has one). The translucent lines
// around a 57-pixel-high button are such runs, so painting the buttons started two threads that
// then idled for 30 s, for no gain at this size. Under a clip a few rows high, a thin line goes
// straight to the pixels, and a wider one (at a higher pixel ratio) or a fill yields few spans;
// every pixel is still painted once, and rasterised as before.
class BandedFusionStyle : public QProxyStyle {
public:
    BandedFusionStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
