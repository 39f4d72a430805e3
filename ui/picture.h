// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

class QPainter;

// One of the game's pictures, drawn unscaled from the top-left corner of whatever it paints on:
// the 96-dpi GIF (compiled in as ready-to-draw pixels), or the twice-size PNG where the device
// pixel ratio is 2 or more. Either way it covers the same logical area. Read when first needed, so
// start-up does not wait to decode the PNG before the window exists.
class Picture {
public:
    explicit Picture(QString name) : name_(std::move(name)) {}

    void paint(QPainter& painter, qreal devicePixelRatio);

    // The picture as drawn at that device pixel ratio, read now if not yet read.
    const QImage& forRatio(qreal devicePixelRatio);

private:
    QString name_;
    QImage image_;
};
