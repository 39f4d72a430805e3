// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// Where the build puts the compiled translations, tilvar_<language>.qm (ui/CMakeLists.txt).
const QString kTranslations = QStringLiteral(":/i18n");

// The messages' locale as gettext reads it (LC_ALL, LC_MESSAGES, LANG): Qt drops it under LANGUAGE.
QString MessagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (QString value = qEnvironmentVariable(variable); !value.isEmpty())
            return value;
    return QString();
}

// A language alone, named already: Qt 6.11 ends "zh-Hant-TW"'s run with "zh", read as Simplified.
bool IsBareLanguageSeenBefore(const QString& language, const QLocale& locale,
    const QList<QLocale::Language>& named)
{
    return !language.contains(u'-') && !language.contains(u'_') && named.contains(locale.language());
}

// The compiled-in translation of the first of `languages` that the game speaks, as Qt finds it
// for each; none for English.
std::unique_ptr<QTranslator> TranslatorFor(const QStringList& languages)
{
    QList<QLocale::Language> named;
    for (const QString& language : languages) {
        const QLocale locale(language);
        if (IsBareLanguageSeenBefore(language, locale, named))
            continue;
        named << locale.language();
        if (locale.language() == QLocale::English)  // no tilvar_en.qm, so Qt would pass it over
            return nullptr;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(locale, QStringLiteral("tilvar"), QStringLiteral("_"), kTranslations))
            return translator;
    }
    return nullptr;
}

}  // namespace

QString TranslationFor(const QStringList& languages)
{
    // Named by the language it holds, as the build names it, not by the second name Qt found it by.
    const auto translator = TranslatorFor(languages);
    return translator ? QStringLiteral("%1/tilvar_%2.qm").arg(kTranslations, translator->language()) : QString();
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
    if (auto translator = TranslatorFor(DesktopLanguages())) {
        translator->setParent(&app);
        QCoreApplication::installTranslator(translator.release());
    }
}
