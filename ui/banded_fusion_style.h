// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The Fusion style, its button panels and focus frames painted in bands of rows (PaintInBands) to
// the same pixels, so that they start no painting thread; built where TILVAR_BANDED_FUSION_BUTTONS
// in CMakeLists.txt says so, and why. Under a band's clip a thin line goes straight to the pixels,
// and a wider one (at a higher pixel ratio) or a fill makes a few spans a row.
class BandedFusionStyle : public QProxyStyle {
public:
    BandedFusionStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
