// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include <QPainter>

void Picture::paint(QPainter& painter, qreal devicePixelRatio)
{
    painter.drawImage(0, 0, forRatio(devicePixelRatio));
}

const QImage& Picture::forRatio(qreal devicePixelRatio)
{
    const int wanted = devicePixelRatio >= 2 ? 2 : 1;
    if (image_.isNull() || image_.devicePixelRatio() != wanted) {
        image_ = QImage(wanted == 2 ? QStringLiteral(":/%1@2x.png").arg(name_) : QStringLiteral(":/%1.gif").arg(name_));
        image_.setDevicePixelRatio(wanted);
    }
    return image_;
}
