#pragma once

#include <QPixmap>
#include <QString>

// One of the game's pictures, as drawn for the screen it is on: the 96-dpi GIF, or the
// twice-size PNG where the device pixel ratio is 2 or more. Either way it covers the same
// logical area.
class Picture {
public:
    explicit Picture(QString name) : name_(std::move(name)) {}

    const QPixmap& forRatio(qreal devicePixelRatio);

private:
    QString name_;
    QPixmap pixmap_;
};
