// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

// One image that the build made from a file in assets/ (tools/embed_pictures), as 32-bit pixels
// in the form the screen draws them in.
struct EmbeddedImage {
    const char* file;
    int width;
    int height;
    qreal devicePixelRatio;
    bool premultipliedAlpha;  // else opaque RGB32
    const std::uint32_t* pixels;
};

std::span<const EmbeddedImage> EmbeddedImageTable();

// The images made from that file of assets/, in order: one per size for an .ico, else one.
// They point into the program's read-only data, so reading them loads no image plugin and
// decodes nothing, and drawing them converts nothing.
QList<QImage> EmbeddedImages(const QString& file);
