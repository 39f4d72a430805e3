// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form2.h"

// The picture is 452 x 283; the window shows only its top-left 448 x 268.
Form2::Form2(const QScreen& screen)
    //: Title of the window that congratulates on a win, as the picture shows it: a cheer.
    : PictureWindow(tr("You Win !!"), QStringLiteral("win"), QSize(448, 268), screen)
{
    // The words on the picture but its title, which a screen reader reads as the window's name.
    //: The other words on the congratulation picture, read by screen readers.
    setAccessibleDescription(tr("Well done"));
}
