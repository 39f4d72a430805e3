// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture the game shows into the folder named on the command line:
//   draw_assets assets/
// The GIFs and icons are what a 96-dpi screen shows; each @2x PNG is the same picture at twice
// the size for high-density screens.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <functional>

#include "gif_writer.h"
#include "ico_writer.h"
#include "pictures.h"

namespace {

QTextStream err(stderr);

// True when a writer reported no error; prints the error otherwise.
bool Written(const QString& error)
{
    if (!error.isEmpty())
        err << error << "\n";
    return error.isEmpty();
}

bool WriteIcon(const QList<IconImage>& images, const QString& path) { return Written(WriteIco(images, path)); }

bool WriteFile(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool WritePicture(const QDir& out, const QString& name, const std::function<QImage(int)>& draw, bool gifTransparency)
{
    return Written(WriteGif(draw(1), out.filePath(name + ".gif"), gifTransparency)) &&
        draw(2).save(out.filePath(name + "@2x.png"));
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
