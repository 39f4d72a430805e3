// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gif_writer.h"

#include <gif_lib.h>

#include <QFile>
#include <QHash>
#include <QVector>

#include <algorithm>
#include <memory>

namespace {

// Reduces a picture to a palette of at most 256 colours and writes it through giflib. WriteGif
// takes the palette from ChoosePalette, copies it into a full-size table, and then sends the parts
// in the order the format needs: screen, optional transparency block, image descriptor, pixel
// rows. Nearest turns each pixel into a palette index. The flag ok carries the first failure past
// the remaining steps to one error return.
constexpr int kTableSize = 256;

// Popularity quantiser: the most used colours, counted in 5-bit-per-channel bins, each bin
// represented by the mean of its pixels.
QVector<QRgb> ChoosePalette(const QImage& image, int colours)
{
    struct Bin { qint64 r = 0, g = 0, b = 0, count = 0; };
    QHash<int, Bin> bins;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The top five bits of each channel make a 15-bit key: (255, 128, 8) gives 31, 16 and
            // 1, so 31744 + 512 + 1 = 32257.
            Bin& bin = bins[(qRed(pixel) >> 3) << 10 | (qGreen(pixel) >> 3) << 5 | qBlue(pixel) >> 3];
            bin.r += qRed(pixel);
            bin.g += qGreen(pixel);
            bin.b += qBlue(pixel);
            ++bin.count;
        }
    }
    QVector<std::pair<int, Bin>> ranked;
    for (auto it = bins.cbegin(); it != bins.cend(); ++it)
        ranked.append({it.key(), it.value()});
    // QHash has no fixed order, so bins with equal counts are ordered by key. Without that the
    // same picture could get a different palette from run to run.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second.count != b.second.count ? a.second.count > b.second.count : a.first < b.first;
    });
    QVector<QRgb> palette;
    // mid() returns fewer bins when the picture has fewer. A bin exists only once a pixel has been
    // counted in it, so the division is never by zero.
    for (const auto& [key, bin] : ranked.mid(0, colours))
        palette.append(qRgb(bin.r / bin.count, bin.g / bin.count, bin.b / bin.count));
    return palette;
}

// Smallest squared RGB distance, at most 3 * 255 * 255 = 195075. On a tie the lower index wins,
// which is the colour of the more used bin.
int Nearest(const QVector<QRgb>& palette, QRgb pixel)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(pixel);
        const int dg = qGreen(palette[i]) - qGreen(pixel);
        const int db = qBlue(palette[i]) - qBlue(pixel);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

}  // namespace

QString WriteGif(const QImage& image, const QString& path, bool unusedTransparentIndex)
{
    const int transparentIndex = kTableSize - 1;
    // With the flag set, at most 255 colours are chosen, at indices 0 to 254. Nearest searches
    // only these, so no pixel can get index 255.
    const QVector<QRgb> palette = ChoosePalette(image, unusedTransparentIndex ? transparentIndex : kTableSize);

    GifColorType table[kTableSize] = {};
    for (int i = 0; i < palette.size(); ++i)
        table[i] = {GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])), GifByteType(qBlue(palette[i]))};
    if (unusedTransparentIndex)
        table[transparentIndex] = {255, 0, 255};
    // giflib accepts only a power of two as the size of a colour map, so the whole table is passed
    // even when the palette is shorter.
    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(GifMakeMapObject(kTableSize, table),
        &GifFreeMapObject);

    int error = 0;
    // The false lets an existing file be overwritten.
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpenFileName(path.toLocal8Bit().constData(), false, &error));
    if (!gif)
        return QStringLiteral("cannot create %1: %2").arg(path, GifErrorString(error));
    EGifSetGifVersion(gif.get(), true);
    bool ok = EGifPutScreenDesc(gif.get(), image.width(), image.height(), 8, 0, map.get()) == GIF_OK;
    if (ok && unusedTransparentIndex) {
        const GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, transparentIndex};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        // Applies to the image that follows, so it must be written before the image descriptor.
        ok = EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) == GIF_OK;
    }
    // No local colour map is given, so the indices refer to the table in the screen descriptor.
    ok = ok && EGifPutImageDesc(gif.get(), 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;

    QHash<QRgb, GifPixelType> cache;
    QVector<GifPixelType> line(image.width());
    for (int y = 0; ok && y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to opaque, so pixels that differ in alpha alone share one cache
            // entry.
            const QRgb pixel = image.pixel(x, y) | 0xff000000u;
            auto found = cache.constFind(pixel);
            if (found == cache.cend())
                found = cache.insert(pixel, GifPixelType(Nearest(palette, pixel)));
            line[x] = *found;
        }
        ok = EGifPutLine(gif.get(), line.data(), image.width()) == GIF_OK;
    }
    if (!ok)
        return QStringLiteral("cannot write %1: %2").arg(path, GifErrorString(gif->Error));
    // Closes the file now, which writes its end, before the permissions are changed.
    gif.reset();
    // giflib creates the file private to its owner; pictures are for everyone to read.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return {};
}
