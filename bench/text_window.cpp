// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text floor: a window of the game window's size that shows one bold 13 px caption, so it
// pays for fontconfig and one font engine as any window with text must.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text"));
    window.setFixedSize(421, 400);
    auto* label = new QLabel(QStringLiteral("00:00:00"), &window);
    QFont font = label->font();
    font.setPixelSize(13);
    font.setBold(true);
    label->setFont(font);
    label->move(64, 104);
    label->adjustSize();
    window.show();
    return QApplication::exec();
}
