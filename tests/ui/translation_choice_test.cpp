// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which compiled-in translation the desktop's languages choose, by gettext's rule: LANGUAGE's
// list first, then the messages' locale (LC_ALL, else LC_MESSAGES, else LANG); the first language
// the game speaks, English included, wins; a language it does not speak is passed over; a
// language is served by its territory's translation or one of the same language and script.

#include <QProcess>
#include <QTest>

#include "translation.h"

// Checks the choice of language at two depths. The first test hands a list of languages straight
// to TranslationFor() and looks at the file name that comes back, leaving the environment out. The
// second starts a small program under a prepared environment and reads the language it prints, so
// it also covers the way from the variables to that list. The rows of each stand in the _data
// function named after it, and Qt Test runs the check once for each row.
class TranslationChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstLanguageTheGameSpeaksWins_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("translation");
        // Stands for no translation file, both where English wins and where nothing in the list is
        // spoken. The second test shows that the two end alike, in "en".
        const QString none;
        QTest::newRow("German as Germany's") << QStringList{"de-DE"} << "tilvar_de.qm";
        QTest::newRow("German alone") << QStringList{"de"} << "tilvar_de.qm";
        QTest::newRow("Austria's German, from German") << QStringList{"de-AT"} << "tilvar_de.qm";
        QTest::newRow("Brazil's Portuguese") << QStringList{"pt-BR"} << "tilvar_pt_BR.qm";
        QTest::newRow("Portuguese alone, which means Brazil's") << QStringList{"pt"} << "tilvar_pt_BR.qm";
        QTest::newRow("Portugal's Portuguese, from Brazil's") << QStringList{"pt-PT"} << "tilvar_pt_BR.qm";
        QTest::newRow("Simplified Chinese") << QStringList{"zh-CN"} << "tilvar_zh_CN.qm";
        QTest::newRow("Simplified Chinese, script named") << QStringList{"zh-Hans-CN"} << "tilvar_zh_CN.qm";
        QTest::newRow("Singapore's Chinese, Simplified too") << QStringList{"zh-SG"} << "tilvar_zh_CN.qm";
        QTest::newRow("Traditional Chinese, not translated") << QStringList{"zh-TW"} << none;
        // The closing "zh" comes after three forms of Traditional Chinese and must be read as
        // their general form, not as a wish for Simplified. The next row has "zh" in first place,
        // where it does choose Simplified.
        QTest::newRow("Traditional Chinese, not read as the Simplified of Chinese alone after it")
            << QStringList{"zh-Hant-TW", "zh-TW", "zh-Hant", "zh"} << none;
        QTest::newRow("Chinese alone, first, reads Simplified") << QStringList{"zh", "de"} << "tilvar_zh_CN.qm";
        QTest::newRow("an unknown language") << QStringList{"xx"} << none;
        QTest::newRow("the C locale") << QStringList{"C"} << none;
        // English ends the search although it has no file, so the German after it is not reached.
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << none;
        QTest::newRow("an unknown language before French") << QStringList{"xx", "fr-FR"} << "tilvar_fr.qm";
        QTest::newRow("Polish before Russian") << QStringList{"pl", "ru"} << "tilvar_pl.qm";
        QTest::newRow("none at all") << QStringList{} << none;
    }

    void theFirstLanguageTheGameSpeaksWins()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, translation);
        // Only the part after the last slash is compared, so the rows do not depend on the folder
        // the translations are kept in.
        QCOMPARE(TranslationFor(languages).section(u'/', -1), translation);
    }

    // From the environment a program starts in to the translation it installs, each row in a
    // process of its own with nothing else of the locale's set.
    void theEnvironmentChoosesTheLanguage_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::newRow("nothing set speaks English") << QStringList{} << "en";
        QTest::newRow("LANG alone is read") << QStringList{"LANG=de_DE.UTF-8"} << "de";
        QTest::newRow("the C locale speaks English") << QStringList{"LANG=C"} << "en";
        QTest::newRow("LC_ALL=C before LANG speaks English") << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"} << "en";
        QTest::newRow("LC_ALL before LC_MESSAGES and LANG")
            << QStringList{"LC_ALL=es_ES.UTF-8", "LC_MESSAGES=it_IT.UTF-8", "LANG=de_DE.UTF-8"} << "es";
        QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LC_MESSAGES=it_IT.UTF-8", "LANG=de_DE.UTF-8"} << "it";
        // Set but empty, which is not the same as unset: the variable does reach the program, with
        // an empty value.
        QTest::newRow("an empty LANGUAGE leaves it to LANG") << QStringList{"LANGUAGE=", "LANG=ru_RU.UTF-8"} << "ru";
        QTest::newRow("LANGUAGE before LANG") << QStringList{"LANGUAGE=fr", "LANG=de_DE.UTF-8"} << "fr";
        QTest::newRow("LANGUAGE's first language of two") << QStringList{"LANGUAGE=pl:ru"} << "pl";
        QTest::newRow("LANGUAGE's unknown first language passed over") << QStringList{"LANGUAGE=xx:de"} << "de";
        QTest::newRow("LANGUAGE's English first wins") << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << "en";
        QTest::newRow("an unknown LANGUAGE gives way to LANG") << QStringList{"LANGUAGE=xx", "LANG=de_DE.UTF-8"} << "de";
        QTest::newRow("an unknown LANGUAGE gives way to LC_MESSAGES")
            << QStringList{"LANGUAGE=xx", "LC_MESSAGES=pl_PL.UTF-8", "LANG=de_DE.UTF-8"} << "pl";
        QTest::newRow("an unknown LANGUAGE and no locale speak English") << QStringList{"LANGUAGE=xx"} << "en";
        // GNU gettext itself ignores LANGUAGE when the locale is C; this row expects it to be
        // followed.
        QTest::newRow("LANGUAGE read in the C locale too") << QStringList{"LANGUAGE=de", "LC_ALL=C"} << "de";
        QTest::newRow("Portugal's Portuguese reads Brazil's") << QStringList{"LANG=pt_PT.UTF-8"} << "pt_BR";
        QTest::newRow("Singapore's Chinese reads China's") << QStringList{"LANG=zh_SG.UTF-8"} << "zh_CN";
        QTest::newRow("Traditional Chinese alone speaks English") << QStringList{"LANG=zh_TW.UTF-8"} << "en";
        // zh_CN is named in its own right here, so it counts, unlike the bare "zh" that trails the
        // Traditional forms in the first test.
        QTest::newRow("Traditional Chinese passed over for Simplified") << QStringList{"LANGUAGE=zh_TW:zh_CN"} << "zh_CN";
        QTest::newRow("Austria's German reads German") << QStringList{"LANGUAGE=de_AT"} << "de";
    }

    void theEnvironmentChoosesTheLanguage()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        // Starts from the test's own environment, since the program may need the rest of it, such
        // as library paths or QT_QPA_PLATFORM. The four variables are taken out before the row's
        // own go in, so what the desktop has set for them cannot decide a row.
        QProcessEnvironment started = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            started.remove(QLatin1String(variable));
        // Split at the first = sign: "LANGUAGE=pl:ru" gives the name LANGUAGE and the value
        // "pl:ru", and "LANGUAGE=" gives an empty value.
        for (const QString& setting : environment)
            started.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QProcess program;
        // Has to come before start(), which is when the environment is handed over.
        program.setProcessEnvironment(started);
        // The macro must be a string literal with the program's path, as QStringLiteral accepts
        // nothing else. The braces are an empty argument list.
        program.start(QStringLiteral(TILVAR_SPOKEN_LANGUAGE), {});
        // False when the program cannot be started or runs past the default limit of 30 seconds,
        // so the row fails here and not on an empty output.
        QVERIFY(program.waitForFinished());
        // The program ends its output with a newline, which trimmed() takes off.
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), language);
    }
};

QTEST_MAIN(TranslationChoiceTest)
#include "translation_choice_test.moc"
