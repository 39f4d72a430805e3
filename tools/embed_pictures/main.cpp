// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns picture files into C++ source: every image as 32-bit pixels in the form the screen
// draws them in (RGB32, or premultiplied ARGB32 where the image has an alpha channel), so the
// game reads its pictures with no image plugin and no decoding, and draws them by plain copies.
// An .ico gives the first image of each size, in file order; any other file its one image. An
// image keeps the device pixel ratio Qt reads it with (2 for a name ending in "@2x").
// Usage: embed_pictures OUTPUT.cpp FILE...

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTextStream>

#include <cstdio>

namespace {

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
            images.append(image.convertToFormat(
                image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32));
    }
    return images;
}

void WritePixels(QTextStream& out, const QString& symbol, const QImage& image)
{
    out << "const std::uint32_t " << symbol << "[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out << ((x % 8) ? " " : "\n    ") << "0x" << QString::number(line[x], 16) << "u,";
    }
    out << "\n};\n\n";
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: embed_pictures OUTPUT.cpp FILE...\n");
        return 2;
    }
    QString table;
    QString pixels;
    QTextStream pixelsOut(&pixels);
    int count = 0;
    for (const QString& path : arguments.mid(1)) {
        for (const QImage& image : ImagesOf(path)) {
            const QString symbol = QStringLiteral("kPixels%1").arg(count++);
            WritePixels(pixelsOut, symbol, image);
            table += QStringLiteral("    {\"%1\", %2, %3, %4, %5, %6},\n")
                         .arg(QFileInfo(path).fileName())
                         .arg(image.width())
                         .arg(image.height())
                         .arg(image.devicePixelRatio())
                         .arg(image.hasAlphaChannel() ? "true" : "false", symbol);
        }
    }

    QFile file(arguments.first());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "embed_pictures: cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by embed_pictures from the files in assets/; do not edit.\n"
        << "#include \"embedded_pictures.h\"\n\nnamespace {\n\n"
        << pixels << "}  // namespace\n\n"
        << "const std::array<EmbeddedImage, " << count << "> kEmbeddedImages{{\n"
        << table << "}};\n\n"
        << "std::span<const EmbeddedImage> EmbeddedImageTable() { return kEmbeddedImages; }\n";
    return 0;
}
