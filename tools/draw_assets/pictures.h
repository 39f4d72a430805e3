// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>

// The game's pictures, drawn at `scale` times their size on a plain 96-dpi screen.
namespace pictures {

QImage Background(int scale);   // main window, 420 x 400
QImage WinPicture(int scale);   // congratulation window, 452 x 283
QImage AboutPicture(int scale); // About window, 320 x 300

// Icons, `size` pixels square on a transparent ground.
QImage Bulb(int size);
QByteArray BulbSvg();  // the same bulb as a scalable picture
QImage StartTile(int size);
QImage QuestionDisc(int size, QColor disc, QColor mark);

}  // namespace pictures
