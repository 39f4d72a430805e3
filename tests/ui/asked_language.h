// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include "translation.h"

// Makes the test speak the desktop's language as the game does. False where CTest asked for a
// language (LANGUAGE) that the game then does not speak, which would test English in its place.
inline bool SpeakTheAskedLanguage()
{
    SpeakTheDesktopsLanguage(*QCoreApplication::instance());
    return !qEnvironmentVariableIsSet("LANGUAGE") || !TranslationFor(DesktopLanguages()).isEmpty();
}

// The language the application speaks: its installed translation's ("de", "pt_BR"), else "en".
inline QString SpokenLanguage()
{
    const auto* translator = QCoreApplication::instance()->findChild<QTranslator*>();
    return translator ? translator->language() : QStringLiteral("en");
}
