// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include <QPainter>
#include <QRegion>

#include "embedded_pictures.h"
#include "painting_bands.h"

namespace {

// A palette picture is blended, not copied, a span a row: strips of 64 rows stay below the runs
// that are split over painting threads.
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
    for (const QRect& rect : area & QRect(QPoint(0, 0), image.deviceIndependentSize().toSize())) {
        PaintInBands(painter, rect, kStripHeight, [&](const QRect& strip) {
            painter.drawImage(QRectF(strip), image, QRectF(strip.topLeft() * ratio, strip.size() * ratio));
        });
    }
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
