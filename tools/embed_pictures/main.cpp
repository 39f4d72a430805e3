// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns picture files into C++ source, so the game reads its pictures with no image plugin and
// no decoding. An opaque image of at most 256 colours (the GIF background) becomes 8-bit
// indices into its exact colours, a quarter of the memory; every other image becomes 32-bit
// pixels in the form the screen draws them in (RGB32, or premultiplied ARGB32 where it has an
// alpha channel).
// An .ico gives the first image of each size, in file order; any other file its one image. An
// image keeps the device pixel ratio Qt reads it with (2 for a name ending in "@2x").
// Usage: embed_pictures OUTPUT.cpp PICTURE...  (those needed at start first)

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QTextStream>

#include <cstdio>

namespace {

// The same pixels as indices into a table of exactly its colours, or a null image when an
// opaque image has more than 256 of them.
QImage Indexed(const QImage& opaque)
{
    QImage indexed(opaque.size(), QImage::Format_Indexed8);
    QHash<QRgb, int> index;
    QList<QRgb> colours;
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < opaque.width(); ++x) {
            auto found = index.constFind(line[x]);
            if (found == index.constEnd()) {
                if (colours.size() == 256)
                    return {};
                found = index.insert(line[x], int(colours.size()));
                colours.append(line[x]);
            }
            out[x] = uchar(*found);
        }
    }
    indexed.setColorTable(colours);
    return indexed;
}

// The form the program carries the image in.
QImage Carried(const QImage& image)
{
    if (image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    const QImage indexed = Indexed(opaque);
    return indexed.isNull() ? opaque : indexed;
}

QList<QImage> ImagesOf(const QString& path)
{
    QList<QImage> images;
    QImageReader reader(path);
    for (int i = 0; i < qMax(1, reader.imageCount()) && (i == 0 || reader.jumpToImage(i)); ++i) {
        const QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "embed_pictures: cannot read %s: %s\n", qPrintable(path),
                qPrintable(reader.errorString()));
            std::exit(1);
        }
        const bool seen = std::any_of(images.begin(), images.end(),
            [&](const QImage& other) { return other.size() == image.size(); });
        if (!seen)
            images.append(Carried(image));
    }
    return images;
}

// All pixels and colours, in the order the files are named, as native 32-bit words in one
// array: the pictures needed at start, named first, then lie side by side in the program file,
// and reading them maps as little else of it as possible.
class Blob {
public:
    // Appends the words and returns where they start.
    qsizetype append(const quint32* words, qsizetype count)
    {
        const qsizetype at = words_.size();
        words_.append(QList<quint32>(words, words + count));
        return at;
    }

    void write(QTextStream& out) const
    {
        out << "const std::uint32_t kWords[] = {";
        for (qsizetype i = 0; i < words_.size(); ++i)
            out << ((i % 8) ? " " : "\n    ") << "0x" << QString::number(words_[i], 16) << "u,";
        out << "\n};\n\n";
    }

private:
    QList<quint32> words_;
};

// The image's line of the table. Its pixels are whole scanlines as Qt lays them out, each
// padded to 32 bits.
QString TableRow(const QString& file, const QImage& image, Blob& blob)
{
    const qsizetype pixels = blob.append(reinterpret_cast<const quint32*>(image.constBits()), image.sizeInBytes() / 4);
    const QString colours = image.colorCount()
        ? QStringLiteral("kWords + %1").arg(blob.append(image.colorTable().constData(), image.colorCount()))
        : QStringLiteral("nullptr");
    const char* format = image.format() == QImage::Format_Indexed8 ? "QImage::Format_Indexed8"
        : image.hasAlphaChannel()                                  ? "QImage::Format_ARGB32_Premultiplied"
                                                                   : "QImage::Format_RGB32";
    return QStringLiteral("    {\"%1\", %2, %3, %4, %5, %6, kWords + %7, %8, %9},\n")
        .arg(file)
        .arg(image.width())
        .arg(image.height())
        .arg(image.bytesPerLine())
        .arg(image.devicePixelRatio())
        .arg(QLatin1String(format))
        .arg(pixels)
        .arg(colours)
        .arg(image.colorCount());
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QStringList pictures = arguments.mid(1);
    if (pictures.isEmpty()) {
        std::fprintf(stderr, "usage: embed_pictures OUTPUT.cpp PICTURE...\n");
        return 2;
    }
    QString images;
    Blob blob;
    int imageCount = 0;
    for (const QString& path : pictures) {
        for (const QImage& image : ImagesOf(path)) {
            images += TableRow(QFileInfo(path).fileName(), image, blob);
            ++imageCount;
        }
    }
    QFile file(arguments.first());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "embed_pictures: cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by embed_pictures from the files in assets/; do not edit.\n"
        << "#include \"embedded_pictures.h\"\n\nnamespace {\n\n";
    blob.write(out);
    out << "}  // namespace\n\n"
        << "const std::array<EmbeddedImage, " << imageCount << "> kEmbeddedImages{{\n"
        << images << "}};\n\n"
        << "std::span<const EmbeddedImage> EmbeddedImageTable() { return kEmbeddedImages; }\n";
    return 0;
}
