// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_app.h"

#include <QApplication>

#include "form1.h"

void NameApplication()
{
    QApplication::setApplicationName(QStringLiteral("Tilvar"));
    QApplication::setApplicationVersion(QStringLiteral(TILVAR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TILVAR_APP_ID));
}

int RunGame(int& argc, char** argv, tilvar::RandomSource& random)
{
    QApplication app(argc, argv);
    NameApplication();
    Form1 form(random);
    form.show();
    return QApplication::exec();
}
