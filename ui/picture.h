#pragma once

#include <QImage>
#include <QString>

class QPainter;
class QRegion;

// One of the game's pictures, drawn unscaled from the top-left corner of whatever it paints on:
// the 96-dpi GIF (compiled in as ready-to-draw pixels), or the twice-size PNG where the device
// pixel ratio is 2 or more. Either way it covers the same logical area. Read on first paint, so
// start-up does not wait for the PNG before the window exists.
class Picture {
public:
    explicit Picture(QString name) : name_(std::move(name)) {}

    void paint(QPainter& painter, qreal devicePixelRatio);
    // Only what lies in the area, one plain copy per rectangle of it, each clipped to its
    // rectangle. Drawn whole through a clip of many rectangles (a window's paint region less its
    // opaque children), Qt's raster engine blends the picture span by span and starts a pool of
    // painting threads for it.
    void paint(QPainter& painter, qreal devicePixelRatio, const QRegion& area);

private:
    const QImage& forRatio(qreal devicePixelRatio);

    QString name_;
    QImage image_;
};
