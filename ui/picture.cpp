// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include <QPainter>
#include <QRegion>

#include "embedded_pictures.h"

#include <algorithm>

namespace {

// Qt hands a blend of 96 lines or more to its painting threads; a palette picture is blended,
// not copied, so it is drawn in strips below that.
constexpr int kStripHeight = 64;

}  // namespace

void Picture::paint(QPainter& painter, qreal devicePixelRatio)
{
    painter.drawImage(0, 0, forRatio(devicePixelRatio));
}

void Picture::paint(QPainter& painter, qreal devicePixelRatio, const QRegion& area)
{
    const QImage& image = forRatio(devicePixelRatio);
    const qreal ratio = image.devicePixelRatio();
    painter.save();
    for (const QRect& rect : area & QRect(QPoint(0, 0), image.deviceIndependentSize().toSize())) {
        for (int top = rect.top(); top <= rect.bottom(); top += kStripHeight) {
            const QRect strip(rect.left(), top, rect.width(), std::min(kStripHeight, rect.bottom() + 1 - top));
            painter.setClipRect(strip);
            painter.drawImage(QRectF(strip), image, QRectF(strip.topLeft() * ratio, strip.size() * ratio));
        }
    }
    painter.restore();
}

const QImage& Picture::forRatio(qreal devicePixelRatio)
{
    const int wanted = devicePixelRatio >= 2 ? 2 : 1;
    if (image_.isNull() || image_.devicePixelRatio() != wanted) {
        image_ = wanted == 2 ? QImage::fromData(EmbeddedFileBytes(name_ + QStringLiteral("@2x.png")), "PNG")
                             : EmbeddedImages(name_ + QStringLiteral(".gif")).constFirst();
        image_.setDevicePixelRatio(wanted);
    }
    return image_;
}
