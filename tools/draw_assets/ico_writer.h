// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QString>

// One image of a multi-image .ico and the colours it is stored with: 16 gives a 4-bit entry in
// the classic 16-colour palette, 2 a 1-bit black-and-white one.
struct IconImage {
    QImage image;
    int colours;
};

// Writes the images, in order, as one .ico file of palette bitmaps with a transparency mask:
// a pixel at least half opaque takes the nearest palette colour, any other is see-through.
// Written here rather than by an image tool, so that the same drawing gives the same bytes on
// every system. Returns an error message, empty on success.
QString WriteIco(const QList<IconImage>& images, const QString& path);
