// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace {

// Where the build puts the compiled translations, tilvar_<language>.qm (ui/CMakeLists.txt).
const QString kTranslations = QStringLiteral(":/i18n/tilvar_");

// The translation for one language: for its territory's variant ("pt_BR") or else its language
// alone ("de" for "de-AT"). QLocale reads a language alone as its main territory ("pt" as Brazil).
QString TranslationOf(const QLocale& locale)
{
    for (const QString& name : {locale.name(), locale.name().section(u'_', 0, 0)}) {
        if (QFile::exists(kTranslations + name + QStringLiteral(".qm")))
            return kTranslations + name + QStringLiteral(".qm");
    }
    return QString();
}

}  // namespace

QString TranslationFor(const QStringList& languages)
{
    for (const QString& language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English)
            return QString();
        if (const QString found = TranslationOf(locale); !found.isEmpty())
            return found;
    }
    return QString();
}

void SpeakTheDesktopsLanguage(QCoreApplication& app)
{
    const QString translation = TranslationFor(QLocale::system().uiLanguages());
    if (translation.isEmpty())
        return;
    auto* translator = new QTranslator(&app);
    if (translator->load(translation))
        QCoreApplication::installTranslator(translator);
}
