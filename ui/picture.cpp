#include "picture.h"

#include <QPainter>
#include <QRegion>

#include "embedded_pictures.h"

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
        painter.setClipRect(rect);
        painter.drawImage(QRectF(rect), image, QRectF(rect.topLeft() * ratio, rect.size() * ratio));
    }
    painter.restore();
}

const QImage& Picture::forRatio(qreal devicePixelRatio)
{
    const int wanted = devicePixelRatio >= 2 ? 2 : 1;
    if (image_.isNull() || image_.devicePixelRatio() != wanted) {
        image_ = wanted == 2 ? QImage(QStringLiteral(":/%1@2x.png").arg(name_))
                             : EmbeddedImages(name_ + QStringLiteral(".gif")).constFirst();
        image_.setDevicePixelRatio(wanted);
    }
    return image_;
}
