// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include <QPainter>

#include "embedded_pictures.h"

// Draws a picture at the painter's origin from an image that forRatio reads on first use and
// keeps.
void Picture::paint(QPainter& painter, qreal devicePixelRatio)
{
    painter.drawImage(0, 0, forRatio(devicePixelRatio));
}

const QImage& Picture::forRatio(qreal devicePixelRatio)
{
    const int wanted = devicePixelRatio >= 2 ? 2 : 1;
    // The kept image's own ratio tells which source it came from: going from 1.5 to 2 swaps the
    // GIF for the PNG.
    if (image_.isNull() || image_.devicePixelRatio() != wanted) {
        image_ = wanted == 2 ? QImage(QStringLiteral(":/pictures/%1@2x.png").arg(name_), "PNG")
                             : EmbeddedImages(name_ + QStringLiteral(".gif")).constFirst();
        image_.setDevicePixelRatio(wanted);
    }
    return image_;
}
