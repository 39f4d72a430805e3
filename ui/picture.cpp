#include "picture.h"

const QPixmap& Picture::forRatio(qreal devicePixelRatio)
{
    const int wanted = devicePixelRatio >= 2 ? 2 : 1;
    if (pixmap_.isNull() || pixmap_.devicePixelRatio() != wanted) {
        pixmap_ = QPixmap(wanted == 2 ? QStringLiteral(":/%1@2x.png").arg(name_) : QStringLiteral(":/%1.gif").arg(name_));
        pixmap_.setDevicePixelRatio(wanted);
    }
    return pixmap_;
}
