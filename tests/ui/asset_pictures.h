// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QString>

#include "asset_path.h"

// The pictures as the files in assets/ hold them, read in the test with Qt's image plugins: the
// reference for what the windows must show, whatever form the program carries them in.
inline QImage AssetImage(const QString& name) { return QImage(AssetFile(name)); }

// Adds a picture file to an icon as an image of its own pixel size: a window manager or a dense
// screen asking the icon for 64 pixels gets the 64-px file itself, never a smaller one.
inline void AddAtItsOwnSize(QIcon& icon, const QString& name)
{
    QImage image = AssetImage(name);
    image.setDevicePixelRatio(1);
    icon.addPixmap(QPixmap::fromImage(image));
}

// An icon of the first image of each size in an .ico file, plus the twice-size PNG if named.
inline QIcon AssetIcon(const QString& ico, const QString& twiceSize = {})
{
    QIcon icon;
    QList<QSize> sizes;
    QImageReader reader(AssetFile(ico));
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const QImage image = reader.read();
        if (!sizes.contains(image.size())) {
            sizes.append(image.size());
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    // An empty icon would compare equal to another empty one and prove nothing.
    if (sizes.isEmpty())
        qFatal("cannot read the icons in %s", qPrintable(ico));
    if (!twiceSize.isEmpty())
        AddAtItsOwnSize(icon, twiceSize);
    return icon;
}
