// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ico_writer.h"

#include <QColor>
#include <QFile>
#include <QtEndian>

#include <limits>

namespace {

// The 16 colours every 4-bit icon shares, in the order of the classic VGA palette.
const QList<QRgb> kSixteenColours = {
    qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0),
    qRgb(0, 0, 128), qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0),
    qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
// Black is index 0 here as in the sixteen colours. Bitmap stores 0 for see-through pixels and
// relies on that being black in both palettes.
const QList<QRgb> kBlackAndWhite = {qRgb(0, 0, 0), qRgb(255, 255, 255)};

// A file of two images has its first bitmap at 6 + 2 * 16 = 38.
constexpr int kDirectoryHeaderSize = 6;
constexpr int kDirectoryEntrySize = 16;
constexpr int kBitmapHeaderSize = 40;

// Appends the low byte first on any host, as the icon format requires; PutDword does the same for
// four bytes.
void PutWord(QByteArray& bytes, quint16 value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

void PutDword(QByteArray& bytes, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

// Compares red, green and blue only; Bitmap deals with alpha. On a tie the lower index wins: (160,
// 160, 160) is 3072 away from both greys and takes index 7, the lighter one.
int NearestIndex(QRgb pixel, const QList<QRgb>& palette)
{
    int best = 0, bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int r = qRed(pixel) - qRed(palette[i]), g = qGreen(pixel) - qGreen(palette[i]),
                  b = qBlue(pixel) - qBlue(palette[i]);
        if (const int distance = r * r + g * g + b * b; distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Rows of a bitmap are padded to whole 32-bit words.
int RowBytes(int width, int bits) { return (width * bits + 31) / 32 * 4; }

// Packs one bottom-up bitmap of `bits` per pixel, each pixel's value given by `value`.
template <typename Value>
QByteArray PackRows(const QImage& image, int bits, Value value)
{
    // An image 16 pixels wide needs 8 bytes a row at 4 bits, and 4 bytes at 1 bit, where the
    // pixels alone would fill 2.
    const int rowBytes = RowBytes(image.width(), bits), perByte = 8 / bits;
    QByteArray packed(rowBytes * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        // Bitmaps are stored from the bottom up, so row 0 of the image goes into the last row of
        // the buffer.
        char* row = packed.data() + (image.height() - 1 - y) * rowBytes;
        for (int x = 0; x < image.width(); ++x) {
            // The leftmost pixel takes the highest bits of its byte: at 4 bits x = 0 is shifted by
            // 4 and x = 1 by 0, at 1 bit x = 0 is shifted by 7.
            const int shift = (perByte - 1 - x % perByte) * bits;
            // The bits are ORed in, which works because the buffer starts out as zeros.
            row[x / perByte] = char(row[x / perByte] | (value(image.pixel(x, y)) << shift));
        }
    }
    return packed;
}

// The bitmap of one entry: header, palette, colour pixels, then the mask (1 where see-through).
QByteArray Bitmap(const IconImage& icon)
{
    const QImage image = icon.image.convertToFormat(QImage::Format_ARGB32);
    // Whatever is not 2 is treated as 16 here; WriteIco turns other counts away before it calls
    // this.
    const QList<QRgb>& palette = icon.colours == 2 ? kBlackAndWhite : kSixteenColours;
    const int bits = icon.colours == 2 ? 1 : 4;
    const auto opaque = [](QRgb pixel) { return qAlpha(pixel) >= 128; };
    // See-through pixels must be black: the classic way to draw an icon combines the colours with
    // the background by XOR where the mask is 1, and only 0 leaves the background as it was.
    const QByteArray colours = PackRows(image, bits, [&](QRgb pixel) {
        return opaque(pixel) ? NearestIndex(pixel, palette) : 0;
    });
    const QByteArray mask = PackRows(image, 1, [&](QRgb pixel) { return opaque(pixel) ? 0 : 1; });

    QByteArray bytes;
    PutDword(bytes, kBitmapHeaderSize);
    PutDword(bytes, quint32(image.width()));
    PutDword(bytes, quint32(image.height() * 2));  // the colour pixels and the mask, stacked
    PutWord(bytes, 1);                              // planes
    PutWord(bytes, quint16(bits));
    PutDword(bytes, 0);                             // no compression
    // Pixel data only, without header and palette. For 32 x 32 in 16 colours that is 512 bytes of
    // colour and 128 of mask, 640 in all.
    PutDword(bytes, quint32(colours.size() + mask.size()));
    for (int unused = 0; unused < 4; ++unused)      // resolution, colours used and important
        PutDword(bytes, 0);
    // Palette entries are stored blue, green, red, then a zero byte.
    for (const QRgb colour : palette) {
        const char quad[4] = {char(qBlue(colour)), char(qGreen(colour)), char(qRed(colour)), 0};
        bytes.append(quad, 4);
    }
    return bytes + colours + mask;
}

}  // namespace

QString WriteIco(const QList<IconImage>& images, const QString& path)
{
    // Directory and bitmaps grow side by side and are joined at the end, since each directory
    // entry must state the size and offset of a bitmap that comes after the whole directory.
    QByteArray directory, bitmaps;
    PutWord(directory, 0);  // reserved
    PutWord(directory, 1);  // an icon, not a cursor
    PutWord(directory, quint16(images.size()));
    const int firstBitmap = kDirectoryHeaderSize + kDirectoryEntrySize * int(images.size());
    for (const IconImage& icon : images) {
        // Checked before the file is opened, so a wrong count leaves a file already at the path
        // untouched.
        if (icon.colours != 2 && icon.colours != 16)
            return QStringLiteral("%1: an icon image has 2 or 16 colours, not %2").arg(path).arg(icon.colours);
        const QByteArray bitmap = Bitmap(icon);
        // Width and height have one byte each. A side of 256 becomes 0, which is how the format
        // writes 256; larger sides do not fit.
        directory.append(char(icon.image.width()));
        directory.append(char(icon.image.height()));
        directory.append(char(icon.colours));
        directory.append('\0');
        PutWord(directory, 1);  // planes
        PutWord(directory, icon.colours == 2 ? 1 : 4);
        PutDword(directory, quint32(bitmap.size()));
        // Counted from the start of the file. With a 32 x 32 image of 16 colours first of two, its
        // bitmap takes 40 + 64 + 640 = 744 bytes, so the second starts at 38 + 744 = 782.
        PutDword(directory, quint32(firstBitmap + bitmaps.size()));
        bitmaps += bitmap;
    }
    QFile file(path);
    const QByteArray bytes = directory + bitmaps;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QStringLiteral("cannot write %1").arg(path);
    return {};
}
