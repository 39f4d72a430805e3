// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The compiled-in translation for the first of `languages` (as QLocale::uiLanguages() lists them,
// "de-DE", "pt-BR", "zh-CN" ...) that the game speaks, as a resource path; "" for English, which
// is the texts as written: where English comes first, or none of them has a translation.
QString TranslationFor(const QStringList& languages);

// The desktop's languages in gettext's order: LANGUAGE's list (QLocale::system().uiLanguages()),
// then the messages' locale (LC_ALL, else LC_MESSAGES, else LANG), so that a LANGUAGE the game
// does not speak gives way to the locale rather than to English.
QStringList DesktopLanguages();

// Makes the application speak the first of the desktop's languages that it speaks. Call once the
// application is made, before any window; English installs nothing.
void SpeakTheDesktopsLanguage(QCoreApplication& app);
