// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "embedded_pictures.h"

// Scans the whole embedded table and wraps each entry whose name equals `file`, case included; a
// name without entries gives an empty list.
QList<QImage> EmbeddedImages(const QString& file)
{
    QList<QImage> images;
    for (const EmbeddedImage& embedded : EmbeddedImageTable()) {
        if (file != QLatin1String(embedded.file))
            continue;
        // Const bytes choose QImage's read-only constructor, so changing an image's pixels later
        // copies them first instead of writing into the table.
        const auto* bits = reinterpret_cast<const uchar*>(embedded.pixels);
        QImage image(bits, embedded.width, embedded.height, embedded.bytesPerLine, embedded.format);
        if (embedded.colours)
            image.setColorTable(QList<QRgb>(embedded.colours, embedded.colours + embedded.colourCount));
        image.setDevicePixelRatio(embedded.devicePixelRatio);
        images.append(image);
    }
    return images;
}
