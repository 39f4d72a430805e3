// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm_about.h"

#include <QKeyEvent>

// The window is 3 px wider and 2 px taller than its 320 x 300 picture; the strips show the
// window's own background colour.
frmAbout::frmAbout(const QScreen& screen)
    //: Title of the About window, read by screen readers.
    : PictureWindow(tr("About Tilvar"), QStringLiteral("about"), QSize(323, 302), screen)
{
    //: The words on the About picture, read by screen readers; Tilvar and Dorvane are names, %1 the
    //: version (1.0).
    setAccessibleDescription(tr("Tilvar. Version %1. Dorvane 2002").arg(QStringLiteral(TILVAR_RELEASE)));
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    constexpr char16_t kCarriageReturn = 13;
    if (event->text() == QString(QChar(kCarriageReturn)))
        close();
}
