// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

// One image that the build made from a file in assets/ (tools/embed_pictures): 8-bit indices
// into its colours, or 32-bit pixels in the form the screen draws them in.
struct EmbeddedImage {
    const char* file;
    int width;
    int height;
    int bytesPerLine;
    qreal devicePixelRatio;
    QImage::Format format;
    const std::uint32_t* pixels;
    const std::uint32_t* colours;  // null unless a palette image
    int colourCount;
};

std::span<const EmbeddedImage> EmbeddedImageTable();

// The images made from that file of assets/, in order: one per size for an .ico, else one.
// Reading them loads no image plugin and decodes nothing. A 32-bit image points into the
// program's read-only data; a palette image is copied once, when its colours are set, and so
// still costs half of what it would as 32-bit pixels.
QList<QImage> EmbeddedImages(const QString& file);
