// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finds a window on a screenshot by the picture it shows, where no tool can tell where the
// compositor put it. Prints where the picture's top-left corner stands on the screen, "X Y",
// when the given part of it is shown unscaled, uncovered and pixel for pixel; fails otherwise.
// Usage: find_picture SCREENSHOT PICTURE WxH+X+Y

#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

namespace {

std::optional<QRect> ParsePart(const QString& text)
{
    const auto match = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)$")).match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QRect(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
        match.captured(2).toInt());
}

bool ShowsAt(const QImage& screen, const QImage& part, QPoint at)
{
    for (int y = 0; y < part.height(); ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(screen.constScanLine(at.y() + y)) + at.x();
        const auto* wanted = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            if ((shown[x] & RGB_MASK) != (wanted[x] & RGB_MASK))
                return false;
        }
    }
    return true;
}

std::optional<QPoint> Find(const QImage& screen, const QImage& part)
{
    for (int y = 0; y + part.height() <= screen.height(); ++y) {
        for (int x = 0; x + part.width() <= screen.width(); ++x) {
            if (ShowsAt(screen, part, {x, y}))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);  // for the image plugins
    const std::optional<QRect> part = argc == 4 ? ParsePart(QString::fromLocal8Bit(argv[3])) : std::nullopt;
    if (!part) {
        std::fprintf(stderr, "usage: find_picture SCREENSHOT PICTURE WxH+X+Y\n");
        return 2;
    }
    const QImage screen = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage picture = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (screen.isNull() || picture.isNull() || !picture.rect().contains(*part)) {
        std::fprintf(stderr, "find_picture: cannot read the screenshot or that part of the picture\n");
        return 2;
    }
    const std::optional<QPoint> found = Find(screen, picture.copy(*part));
    if (!found)
        return 1;
    std::printf("%d %d\n", found->x() - part->x(), found->y() - part->y());
    return 0;
}
