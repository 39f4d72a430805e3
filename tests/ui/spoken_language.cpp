// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts as the game does and prints the language it then speaks ("en", "de", "pt_BR").
// translation_choice_test runs it once for each environment, since Qt reads the desktop's
// languages once a process.

#include <QTextStream>

#include "asked_language.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    SpeakTheDesktopsLanguage(app);
    QTextStream(stdout) << SpokenLanguage() << Qt::endl;
    return 0;
}
