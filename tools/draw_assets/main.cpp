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

// The multi-image .ico files are put together by ImageMagick, which writes proper 16-colour
// entries; Qt writes only a single 32-bit image.
bool WriteIcon(const QList<QImage>& images, const QString& path)
{
    QTemporaryDir scratch;
    QStringList arguments;
    for (int i = 0; i < images.size(); ++i) {
        const QString png = scratch.filePath(QStringLiteral("%1.png").arg(i));
        if (!images[i].save(png))
            return false;
        arguments << png;
    }
    arguments << QStringLiteral("-colors") << QStringLiteral("16") << path;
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
        WriteIcon({pictures::Bulb(32), pictures::Bulb(16)}, out.filePath(QStringLiteral("tilvar.ico"))) &&
        pictures::Bulb(64).save(out.filePath(QStringLiteral("tilvar@2x.png"))) &&
        pictures::Bulb(16).save(out.filePath(QStringLiteral("tilvar-16.png"))) &&
        pictures::Bulb(32).save(out.filePath(QStringLiteral("tilvar-32.png"))) &&
        pictures::Bulb(48).save(out.filePath(QStringLiteral("tilvar-48.png"))) &&
        WriteFile(pictures::BulbSvg(), out.filePath(QStringLiteral("tilvar.svg"))) &&
        WriteIcon({pictures::StartTile(32), pictures::StartTile(16)}, out.filePath(QStringLiteral("start.ico"))) &&
        pictures::StartTile(64).save(out.filePath(QStringLiteral("start@2x.png"))) &&
        WriteIcon({pictures::QuestionDisc(32, white, red), pictures::QuestionDisc(32, white, black),
                      pictures::QuestionDisc(32, green, white)},
            out.filePath(QStringLiteral("question.ico"))) &&
        pictures::QuestionDisc(64, white, red).save(out.filePath(QStringLiteral("question@2x.png")));
    return ok ? 0 : 1;
}
