// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture the game shows into the folder named on the command line:
//   draw_assets assets/
// The GIFs and icons are what a 96-dpi screen shows; each @2x PNG is the same picture at twice
// the size for high-density screens.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

#include "gif_writer.h"
#include "pictures.h"

namespace {

QTextStream err(stderr);

// One image of a multi-image .ico and the colours it is stored with: 16 gives a 4-bit entry,
// 2 a 1-bit one.
struct IconImage {
    QImage image;
    int colours;
};

// The .ico files are put together by ImageMagick; Qt writes only a single 32-bit image.
// ImageMagick takes each entry's depth from the size of its colour map, so every image is reduced
// on its own. PaletteAlpha keeps a grey-only image in a colour map, which would otherwise be
// written as 32-bit ARGB; a 2-colour image is reduced with its alpha set aside, so that the
// see-through pixels (black beneath the mask) take no third colour.
bool WriteIcon(const QList<IconImage>& images, const QString& path)
{
    QTemporaryDir scratch;
    QStringList arguments;
    for (int i = 0; i < images.size(); ++i) {
        const QString png = scratch.filePath(QStringLiteral("%1.png").arg(i));
        if (!images[i].image.save(png))
            return false;
        const QString colours = QString::number(images[i].colours);
        arguments << QStringLiteral("(") << png;
        if (images[i].colours == 2)
            arguments << QStringLiteral("-alpha") << QStringLiteral("off") << QStringLiteral("-colors") << colours
                      << QStringLiteral("-alpha") << QStringLiteral("on");
        else
            arguments << QStringLiteral("-colors") << colours << QStringLiteral("-type") << QStringLiteral("PaletteAlpha");
        arguments << QStringLiteral(")");
    }
    arguments << path;
    const int status = QProcess::execute(QStringLiteral("/usr/bin/convert"), arguments);
    if (status != 0)
        err << "convert failed for " << path << " (is imagemagick installed?)\n";
    return status == 0;
}

bool WriteFile(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool WritePicture(const QDir& out, const QString& name, const std::function<QImage(int)>& draw, bool gifTransparency)
{
    const QString message = WriteGif(draw(1), out.filePath(name + ".gif"), gifTransparency);
    if (!message.isEmpty()) {
        err << message << "\n";
        return false;
    }
    return draw(2).save(out.filePath(name + "@2x.png"));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        err << "usage: draw_assets OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;

    const QColor white(Qt::white), black(Qt::black), red(255, 0, 0), green(0, 128, 0);
    const bool ok = WritePicture(out, QStringLiteral("background"), pictures::Background, false) &&
        WritePicture(out, QStringLiteral("win"), pictures::WinPicture, true) &&
        WritePicture(out, QStringLiteral("about"), pictures::AboutPicture, true) &&
        WriteIcon({{pictures::Bulb(32), 16}, {pictures::Bulb(16), 16}}, out.filePath(QStringLiteral("tilvar.ico"))) &&
        pictures::Bulb(64).save(out.filePath(QStringLiteral("tilvar@2x.png"))) &&
        pictures::Bulb(16).save(out.filePath(QStringLiteral("tilvar-16.png"))) &&
        pictures::Bulb(32).save(out.filePath(QStringLiteral("tilvar-32.png"))) &&
        pictures::Bulb(48).save(out.filePath(QStringLiteral("tilvar-48.png"))) &&
        WriteFile(pictures::BulbSvg(), out.filePath(QStringLiteral("tilvar.svg"))) &&
        WriteIcon({{pictures::StartTile(32), 16}, {pictures::StartTile(16), 16}},
            out.filePath(QStringLiteral("start.ico"))) &&
        pictures::StartTile(64).save(out.filePath(QStringLiteral("start@2x.png"))) &&
        WriteIcon({{pictures::QuestionDisc(32, white, red), 16}, {pictures::QuestionDisc(32, white, black), 2},
                      {pictures::QuestionDisc(32, green, white), 16}},
            out.filePath(QStringLiteral("question.ico"))) &&
        pictures::QuestionDisc(64, white, red).save(out.filePath(QStringLiteral("question@2x.png")));
    return ok ? 0 : 1;
}
