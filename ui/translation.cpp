// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace {

// Where the build puts the compiled translations, tilvar_<language>.qm (ui/CMakeLists.txt).
const QString kTranslations = QStringLiteral(":/i18n/");

// The compiled-in translation that serves `wanted`: its own territory's, else one of the same
// language in the same script: Portugal's Portuguese reads Brazil's, Singapore's Chinese China's,
// but Traditional Chinese (Taiwan's) none, as Simplified would be a wrong script to its readers.
QString TranslationOf(const QLocale& wanted)
{
    QString sameScript;
    for (const QString& file : QDir(kTranslations).entryList({QStringLiteral("tilvar_*.qm")})) {
        const QLocale offered(file.section(u'.', 0, 0).section(u'_', 1));
        if (offered.language() != wanted.language() || offered.script() != wanted.script())
            continue;
        if (offered.territory() == wanted.territory())
            return kTranslations + file;
        if (sameScript.isEmpty())
            sameScript = kTranslations + file;
    }
    return sameScript;
}

// The language of the locale that messages follow, as gettext reads it: LC_ALL, else LC_MESSAGES,
// else LANG. Qt's uiLanguages() leaves it out whenever LANGUAGE is set.
QString MessagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (QString value = qEnvironmentVariable(variable); !value.isEmpty())
            return value;
    return QString();
}

// Whether the entry `language` (read as `locale`) names a language alone that the list has named
// already. Qt 6.11 ends each entry's run with its language alone ("zh-Hant-TW", ..., "zh"), which
// QLocale reads in that language's main script: Simplified Chinese for a reader of Traditional.
bool NamesALanguageAgain(const QString& language, const QLocale& locale,
    const QList<QLocale::Language>& named)
{
    return !language.contains(u'-') && !language.contains(u'_') && named.contains(locale.language());
}

}  // namespace

QString TranslationFor(const QStringList& languages)
{
    QList<QLocale::Language> named;
    for (const QString& language : languages) {
        const QLocale locale(language);
        if (NamesALanguageAgain(language, locale, named))
            continue;
        named << locale.language();
        if (locale.language() == QLocale::English)
            return QString();
        if (const QString found = TranslationOf(locale); !found.isEmpty())
            return found;
    }
    return QString();
}

QStringList DesktopLanguages()
{
    QStringList languages = QLocale::system().uiLanguages();
    if (const QString locale = MessagesLocale(); !locale.isEmpty())
        languages << locale;
    return languages;
}

void SpeakTheDesktopsLanguage(QCoreApplication& app)
{
    const QString translation = TranslationFor(DesktopLanguages());
    if (translation.isEmpty())
        return;
    auto* translator = new QTranslator(&app);
    if (translator->load(translation))
        QCoreApplication::installTranslator(translator);
}
