// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In each language the game speaks, what a screen reader reads from the running window: the
// buttons named by their captions without an access-key mark, the cell at row 1, column 2 named
// by its row and column, the count and the clock with their captions, and the news of a block
// turned 3, 5, 21 and 22 times in the language's plural, whole, with the language's separators.
// CTest runs this once for each language (LANGUAGE=...) and once in English (LANGUAGE=en); each
// is compared with its own table below.

#include <QHash>

#include "accessible_reading.h"
#include "asked_language.h"
#include "main_window_harness.h"

namespace {

// Builds the game's main window, reads the accessible names and the news from it, and compares
// them with a fixed table of strings. initTestCase installs the language and proves that the table
// has an entry for it; the tests with rows then take that entry through Expected(). Each _data
// function turns the entry into rows, and the function it is named after checks one row on a
// window of its own. The strings must match to the character, spaces and punctuation included.
struct LanguageReading {
    const char* start;
    const char* about;
    const char* exit;
    const char* cell;  // row 1, column 2, before the first game
    const char* count;
    const char* clock;
    // The news of block 1 turned 3, 5, 21 and 22 times: %1 to %4 its numbers, %5 the count.
    const char* turns[4];
};

// Runs parallel to LanguageReading::turns: entry i there is the news for kTurns[i]. The numbers
// tell plural rules apart: in Russian 3 and 22 take "раза", while 5 and 21 take "раз".
const int kTurns[] = {3, 5, 21, 22};

const QHash<QString, LanguageReading> kReadings = {
    {"en", {"Start Game", "About", "Exit Game", "Row 1, column 2: 0", "Correct position: 00", "Time: 00:00:00",
               {"Block 1 turned 3 times: %1, %2, %3, %4. Correct position: %5",
                   "Block 1 turned 5 times: %1, %2, %3, %4. Correct position: %5",
                   "Block 1 turned 21 times: %1, %2, %3, %4. Correct position: %5",
                   "Block 1 turned 22 times: %1, %2, %3, %4. Correct position: %5"}}},
    {"de", {"Spiel starten", "Über", "Beenden", "Zeile 1, Spalte 2: 0", "Richtige Plätze: 00", "Zeit: 00:00:00",
               {"3-mal Block 1 gedreht: %1, %2, %3, %4. Richtige Plätze: %5",
                   "5-mal Block 1 gedreht: %1, %2, %3, %4. Richtige Plätze: %5",
                   "21-mal Block 1 gedreht: %1, %2, %3, %4. Richtige Plätze: %5",
                   "22-mal Block 1 gedreht: %1, %2, %3, %4. Richtige Plätze: %5"}}},
    {"es", {"Jugar", "Acerca de", "Salir", "Fila 1, columna 2: 0", "Bien colocados: 00", "Reloj: 00:00:00",
               {"Bloque 1 girado 3 veces: %1, %2, %3, %4. Bien colocados: %5",
                   "Bloque 1 girado 5 veces: %1, %2, %3, %4. Bien colocados: %5",
                   "Bloque 1 girado 21 veces: %1, %2, %3, %4. Bien colocados: %5",
                   "Bloque 1 girado 22 veces: %1, %2, %3, %4. Bien colocados: %5"}}},
    {"fr", {"Jouer", "À propos", "Quitter", "Ligne 1, colonne 2\u00a0: 0", "Bien placés\u00a0: 00",
               "Temps\u00a0: 00:00:00",
               {"Bloc 1 tourné 3 fois\u00a0: %1, %2, %3, %4. Bien placés\u00a0: %5",
                   "Bloc 1 tourné 5 fois\u00a0: %1, %2, %3, %4. Bien placés\u00a0: %5",
                   "Bloc 1 tourné 21 fois\u00a0: %1, %2, %3, %4. Bien placés\u00a0: %5",
                   "Bloc 1 tourné 22 fois\u00a0: %1, %2, %3, %4. Bien placés\u00a0: %5"}}},
    {"it", {"Gioca", "Info", "Esci", "Riga 1, colonna 2: 0", "Al posto giusto: 00", "Tempo: 00:00:00",
               {"Blocco 1 ruotato 3 volte: %1, %2, %3, %4. Al posto giusto: %5",
                   "Blocco 1 ruotato 5 volte: %1, %2, %3, %4. Al posto giusto: %5",
                   "Blocco 1 ruotato 21 volte: %1, %2, %3, %4. Al posto giusto: %5",
                   "Blocco 1 ruotato 22 volte: %1, %2, %3, %4. Al posto giusto: %5"}}},
    {"pl", {"Graj", "O grze", "Wyjdź", "Wiersz 1, kolumna 2: 0", "Dobrze ułożone: 00", "Czas: 00:00:00",
               {"Blok 1 obrócony 3 razy: %1, %2, %3, %4. Dobrze ułożone: %5",
                   "Blok 1 obrócony 5 razy: %1, %2, %3, %4. Dobrze ułożone: %5",
                   "Blok 1 obrócony 21 razy: %1, %2, %3, %4. Dobrze ułożone: %5",
                   "Blok 1 obrócony 22 razy: %1, %2, %3, %4. Dobrze ułożone: %5"}}},
    {"pt_BR", {"Jogar", "Sobre", "Sair", "Linha 1, coluna 2: 0", "No lugar certo: 00", "Tempo: 00:00:00",
                  {"Bloco 1 girado 3 vezes: %1, %2, %3, %4. No lugar certo: %5",
                      "Bloco 1 girado 5 vezes: %1, %2, %3, %4. No lugar certo: %5",
                      "Bloco 1 girado 21 vezes: %1, %2, %3, %4. No lugar certo: %5",
                      "Bloco 1 girado 22 vezes: %1, %2, %3, %4. No lugar certo: %5"}}},
    {"ru", {"Играть", "Об игре", "Выход", "Строка 1, столбец 2: 0", "На месте: 00", "Время: 00:00:00",
               {"Блок 1 повёрнут 3 раза: %1, %2, %3, %4. На месте: %5",
                   "Блок 1 повёрнут 5 раз: %1, %2, %3, %4. На месте: %5",
                   "Блок 1 повёрнут 21 раз: %1, %2, %3, %4. На месте: %5",
                   "Блок 1 повёрнут 22 раза: %1, %2, %3, %4. На месте: %5"}}},
    {"zh_CN", {"开始游戏", "关于", "退出游戏", "第 1 行，第 2 列：0", "位置正确：00", "时间：00:00:00",
                  {"第 1 块旋转了 3 次：%1、%2、%3、%4。位置正确：%5",
                      "第 1 块旋转了 5 次：%1、%2、%3、%4。位置正确：%5",
                      "第 1 块旋转了 21 次：%1、%2、%3、%4。位置正确：%5",
                      "第 1 块旋转了 22 次：%1、%2、%3、%4。位置正确：%5"}}},
};

// Needs an entry for the spoken language: for a missing key find() gives the end iterator, whose
// value() is undefined. initTestCase rules this out, since Qt Test runs no test function after it
// has failed. The reference stays valid because the table is const.
const LanguageReading& Expected() { return kReadings.find(SpokenLanguage()).value(); }

}  // namespace

// The language is set once for the process, so one run covers one language. Windows are built anew
// for each row, so no row sees a board that another has turned.
class SpokenNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SpeakTheDesktopsLanguage(*QCoreApplication::instance());
        // An exact match, so the run must give LANGUAGE as one code spelled like a key of the
        // table. A list such as "pl:ru" would speak Polish and still fail here, because "pl" is
        // not "pl:ru".
        QCOMPARE(SpokenLanguage(), qEnvironmentVariable("LANGUAGE"));
        QVERIFY2(kReadings.contains(SpokenLanguage()), "no table of names for this language");
    }

    void eachControlReadsAsTheLanguageNamesIt_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const LanguageReading& expected = Expected();
        // Qt Test stores a const char* as a QString decoded from UTF-8, which is what lets the
        // table's strings go into a QString column.
        QTest::newRow("Start Game reads its caption without the access key") << "Command1" << expected.start;
        QTest::newRow("About reads its caption without the access key or dots") << "Command2" << expected.about;
        QTest::newRow("Exit Game reads its caption without the access key") << "Command3" << expected.exit;
        // Row and column are different numbers here, so a name that swapped them would not pass.
        QTest::newRow("the cell at row 1, column 2 reads its row, then its column") << "picture11" << expected.cell;
        QTest::newRow("the count reads its caption and value") << "correctlbl" << expected.count;
        QTest::newRow("the clock reads its caption and time") << "timelbl" << expected.clock;
    }

    void eachControlReadsAsTheLanguageNamesIt()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        // No game is started, so the cell, the count and the clock still show the zeros that the
        // table expects.
        MainWindowHarness game;
        QCOMPARE(AccessibleName(game.control(control)), name);
    }

    void noButtonNameKeepsAnAccessKeyMark()
    {
        MainWindowHarness game;
        for (const char* button : {"Command1", "Command2", "Command3"}) {
            const QString name = AccessibleName(game.control(QLatin1String(button)));
            // Brackets are looked for too, in ASCII and in full width, because Chinese captions by
            // custom carry the key after the text, as in "(&S)". Dropping the & alone would leave
            // "(S)" to be read aloud.
            for (const QChar mark : QStringLiteral("&()（）"))
                QVERIFY2(!name.contains(mark), qPrintable(name));
        }
    }

    void theNewsOfTurnsCountsThemInTheLanguagesPlural_data()
    {
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("news");
        // The 4 is the length of both kTurns and turns; the three must change together.
        for (int i = 0; i < 4; ++i)
            QTest::addRow("block 1 turned %d times", kTurns[i]) << kTurns[i] << QString::fromUtf8(Expected().turns[i]);
    }

    void theNewsOfTurnsCountsThemInTheLanguagesPlural()
    {
        QFETCH(int, times);
        QFETCH(QString, news);
        MainWindowHarness game;
        game.startGame(kScrambled);
        QTRY_VERIFY(!News(game.form).isEmpty());
        // The deal has news of its own. It is kept so that the wait after the clicks can tell the
        // news of the turns from it.
        const QString dealt = News(game.form);
        // The clicks follow one another with no wait for news between them, since a single message
        // has to count them all.
        for (int turn = 0; turn < times; ++turn)
            game.click(1);
        QTRY_VERIFY(News(game.form) != dealt);
        // Read after the turns, so these are the numbers the block ends with: cells 1, 2, 4 and 5
        // fill %1 to %4 in that order, and the count label fills %5. One arg() call with five
        // texts replaces the markers in a single pass, so nothing in a filled-in text is taken for
        // a marker.
        const QString expected = news.arg(game.cell(1)->text(), game.cell(2)->text(), game.cell(4)->text(),
            game.cell(5)->text(), game.label("correctlbl")->text());
        QVERIFY2(News(game.form) == expected,
            qPrintable(QStringLiteral("the news, its separators included, reads \"%1\", not \"%2\"").arg(News(game.form), expected)));
    }
};

// Makes the application object before the tests run, which initTestCase relies on when it
// dereferences instance(). The .moc include is needed because a class with Q_OBJECT is defined in
// a .cpp file.
QTEST_MAIN(SpokenNamesTest)
#include "spoken_names_test.moc"
