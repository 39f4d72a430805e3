// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which compiled-in translation the desktop's languages choose: the first language the game
// speaks, English included, wins; a language it does not speak is passed over.

#include <QTest>

#include "translation.h"

class TranslationChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstLanguageTheGameSpeaksWins_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("translation");
        const QString none;
        QTest::newRow("German as Germany's") << QStringList{"de-DE"} << "tilvar_de.qm";
        QTest::newRow("German alone") << QStringList{"de"} << "tilvar_de.qm";
        QTest::newRow("Austria's German, from German") << QStringList{"de-AT"} << "tilvar_de.qm";
        QTest::newRow("Brazil's Portuguese") << QStringList{"pt-BR"} << "tilvar_pt_BR.qm";
        QTest::newRow("Portuguese alone, which means Brazil's") << QStringList{"pt"} << "tilvar_pt_BR.qm";
        QTest::newRow("Portugal's Portuguese, not translated") << QStringList{"pt-PT"} << none;
        QTest::newRow("Simplified Chinese") << QStringList{"zh-CN"} << "tilvar_zh_CN.qm";
        QTest::newRow("Simplified Chinese, script named") << QStringList{"zh-Hans-CN"} << "tilvar_zh_CN.qm";
        QTest::newRow("Traditional Chinese, not translated") << QStringList{"zh-TW"} << none;
        QTest::newRow("an unknown language") << QStringList{"xx"} << none;
        QTest::newRow("the C locale") << QStringList{"C"} << none;
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << none;
        QTest::newRow("an unknown language before French") << QStringList{"xx", "fr-FR"} << "tilvar_fr.qm";
        QTest::newRow("Polish before Russian") << QStringList{"pl", "ru"} << "tilvar_pl.qm";
        QTest::newRow("none at all") << QStringList{} << none;
    }

    void theFirstLanguageTheGameSpeaksWins()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, translation);
        QCOMPARE(TranslationFor(languages).section(u'/', -1), translation);
    }
};

QTEST_MAIN(TranslationChoiceTest)
#include "translation_choice_test.moc"
