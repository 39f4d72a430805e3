// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window driven by real pointer, key and timer events against scripted deals.

#include <QSignalSpy>

#include "cell_blocks.h"
#include "main_window_harness.h"

// Plays the game through its window and checks what a player would see: the board, the markers,
// the count, the clock and the win window. Each test makes its own MainWindowHarness, deals a
// scripted board with startGame, acts with hover, click, tick or window events, and reads the
// result back as text. In the board text the slashes part the rows. The expected boards follow
// from kScrambled, 6 5 1 / 4 7 8 / 3 2 9, and from turns that go clockwise, so a change to that
// deal or to the direction alters them.
class Form1BehaviourTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row. A win window left over from an
    // earlier test would spoil the counts of Form2 windows below, so it fails here, near its
    // cause.
    void init() { QVERIFY(MainWindowHarness::openWindows<Form2>() == 0); }

    void nothingReactsBeforeTheFirstGame()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        for (int i = 1; i <= 9; ++i) {
            game.hover(i);
            game.click(i);
        }
        QCOMPARE(game.boardText(), QStringLiteral("0 0 0 / 0 0 0 / 0 0 0"));
        QCOMPARE(game.visibleMarkers(), QString());
        QCOMPARE(game.label("correctlbl")->text(), QStringLiteral("00"));
        QCOMPARE(game.label("timelbl")->text(), QStringLiteral("00:00:00"));
        QVERIFY(!game.timer()->isActive());
    }

    // The label still reads zero right after the deal; the first tick is what moves it to one
    // second.
    void startGameDealsMarksBlock1AndStartsTheClock()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        game.startGame(kScrambled);
        QCOMPARE(game.boardText(), BoardText(kScrambled));
        QCOMPARE(game.label("correctlbl")->text(), QStringLiteral("2"));
        QCOMPARE(game.visibleMarkers(), QStringLiteral("1"));
        QVERIFY(game.timer()->isActive());
        QCOMPARE(game.label("timelbl")->text(), QStringLiteral("00:00:00"));
        game.tick();
        QCOMPARE(game.label("timelbl")->text(), QStringLiteral("00:00:01"));
    }

    void hoverSelectsTheFirstBlockHoldingTheCell_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("marker");
        // The temporary string lives until the whole statement ends, and addRow has copied the
        // name by then, so c_str() stays valid long enough.
        for (const CellSelecting& row : kBlockEachCellSelects)
            QTest::addRow("%s", std::string(row.sentence).c_str()) << row.cell << QString::number(row.block);
    }

    void hoverSelectsTheFirstBlockHoldingTheCell()
    {
        QFETCH(int, cell);
        QFETCH(QString, marker);
        MainWindowHarness game;
        QVERIFY(game.exposed());
        game.startGame(kScrambled);
        // Block 1 is marked when a game starts, so a hover that did nothing would pass for the
        // cells of block 1. Going to cell 9 first marks block 4, and the marker then has to move
        // back.
        game.hover(9);
        game.hover(cell);
        QCOMPARE(game.visibleMarkers(), marker);
    }

    void aClickAnywhereTurnsTheSelectedBlock()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        game.startGame(kScrambled);
        game.hover(9);
        game.click(9);
        // Hovering cell 9 selects block 4, cells 5, 6, 8 and 9. They held 7 8 / 2 9, and a
        // clockwise turn makes that 2 7 / 9 8.
        QCOMPARE(game.boardText(), QStringLiteral("6 5 1 / 4 2 7 / 3 9 8"));
        game.hover(3);
        game.click(9);  // not in block 2: block 2 turns all the same
        // Cell 3 selects block 2, which holds 5 1 / 2 7 and becomes 2 5 / 7 1. The pointer goes to
        // cell 9 through click alone, without a hover, so the selection stays on block 2.
        QCOMPARE(game.boardText(), QStringLiteral("6 2 5 / 4 7 1 / 3 9 8"));
        QCOMPARE(game.label("correctlbl")->text(), QStringLiteral("2"));
    }

    // Pressed on cell 5 and released elsewhere, through the window as the window system delivers
    // it: the release still goes to the pressed cell, which must tell where it happened.
    void onlyAReleaseOnThePressedCellTurnsTheBlock_data()
    {
        // The points are in window coordinates. The box of cell 5 starts at (232, 192) and is 73
        // wide, so it covers x 232 to 304, and (262, 222) is 30 pixels into it. The next box
        // starts at x 312, which puts 308 in the gap and 342 on cell 6. On the side panel, (70,
        // 340) is just below the Exit button, which ends at y 336.
        QTest::addColumn<QPoint>("releasedAt");
        QTest::addColumn<QString>("board");
        QTest::newRow("released on the same cell") << QPoint(262, 222) << "4 6 1 / 7 5 8 / 3 2 9";
        QTest::newRow("released on the next cell") << QPoint(342, 222) << BoardText(kScrambled);
        QTest::newRow("released in the gap beside it") << QPoint(308, 222) << BoardText(kScrambled);
        QTest::newRow("released on the side panel") << QPoint(70, 340) << BoardText(kScrambled);
    }

    void onlyAReleaseOnThePressedCellTurnsTheBlock()
    {
        QFETCH(QPoint, releasedAt);
        QFETCH(QString, board);
        MainWindowHarness game;
        QVERIFY(game.exposed());
        game.startGame(kScrambled);
        // The native window exists once the form has been shown, which the exposed() check has
        // just made sure of.
        QWindow* window = game.form.windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(262, 222));
        QTest::mouseMove(window, releasedAt);
        QTest::mouseRelease(window, Qt::LeftButton, {}, releasedAt);
        QCOMPARE(game.boardText(), board);
    }

    void aDoubleClickTurnsOncePerClick()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        game.startGame(kScrambled);
        // Through the window, as the window system delivers it: press, release, press, release.
        const QPoint onCell5 = game.cell(5)->mapTo(&game.form, QPoint(30, 30));
        QTest::mouseDClick(game.form.windowHandle(), Qt::LeftButton, {}, onCell5);
        // Two turns of block 1: 6 5 / 4 7 becomes 4 6 / 7 5 and then 7 4 / 5 6. A lost second
        // press would leave the board at the first of these.
        QCOMPARE(game.boardText(), QStringLiteral("7 4 1 / 5 6 8 / 3 2 9"));
    }

    void theWinningTurnStopsTheClockFreezesTheBoardAndOpensOneWinWindow()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        // One turn of block 4 solves this deal, so hovering and clicking cell 9 wins.
        game.startGame(kOneTurnOfBlock4FromSolved);
        game.tick();
        game.tick();
        game.hover(9);
        game.click(9);
        QCOMPARE(game.boardText(), BoardText(kSolved));
        QCOMPARE(game.label("correctlbl")->text(), QStringLiteral("9"));
        QVERIFY(!game.timer()->isActive());
        QCOMPARE(MainWindowHarness::openWindows<Form2>(), 1);

        game.hover(1);
        game.click(1);
        QCOMPARE(game.boardText(), BoardText(kSolved));
        // The marker stays on block 4, where the winning turn left it, although the pointer has
        // moved to cell 1.
        QCOMPARE(game.visibleMarkers(), QStringLiteral("4"));
        QCOMPARE(game.label("timelbl")->text(), QStringLiteral("00:00:02"));

        game.startGame(kOneTurnOfBlock4FromSolved);
        QVERIFY2(MainWindowHarness::openWindows<Form2>() == 1, "Start Game leaves the win window open");
        // A new deal does not redraw the clock: the label keeps the last game's time until the
        // next tick.
        QCOMPARE(game.label("timelbl")->text(), QStringLiteral("00:00:02"));
        game.hover(9);
        game.click(9);
        QVERIFY2(MainWindowHarness::openWindows<Form2>() == 1, "a second win shows the same window");
    }

    void startGameDuringAGameRestartsTheCountersButNotTheLabel()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        game.startGame(kScrambled);
        for (int i = 0; i < 75; ++i)
            game.tick();
        // Moves the marker to block 4, so that finding it on block 1 after the restart proves
        // something.
        game.hover(9);
        game.startGame(kOneTurnOfBlock4FromSolved);
        QCOMPARE(game.visibleMarkers(), QStringLiteral("1"));
        QCOMPARE(game.boardText(), BoardText(kOneTurnOfBlock4FromSolved));
        // 75 ticks make 1 minute 15 seconds. The old time is still shown here, while the next tick
        // shows 1 second, so the counters did restart.
        QCOMPARE(game.label("timelbl")->text(), QStringLiteral("00:01:15"));
        game.tick();
        QCOMPARE(game.label("timelbl")->text(), QStringLiteral("00:00:01"));
    }

    void aHundredHoursWidenTheClockLabelToTheRight()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        game.startGame(kScrambled);
        QLabel* clock = game.label("timelbl");
        // Runs 359,999 ticks, one short of a hundred hours, to reach the last text with two-digit
        // hours.
        for (int second = 1; second < 100 * 3600; ++second)
            game.tick();
        QCOMPARE(clock->text(), QStringLiteral("99:59:59"));
        const QRect twoDigitHours = clock->geometry();
        game.tick();
        QCOMPARE(clock->text(), QStringLiteral("100:00:00"));
        QCOMPARE(clock->pos(), twoDigitHours.topLeft());
        QVERIFY(clock->width() > twoDigitHours.width());
        // Growing is not enough: the area inside the margins must hold the whole text, or its end
        // would be cut off.
        QVERIFY(clock->contentsRect().width() >= clock->fontMetrics().horizontalAdvance(clock->text()));
    }

    void accessKeysPressTheirButtonFromAnyFocus_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");
        // Starts from the first cell box, the last one and a button, so the keys are tried from
        // both kinds of focus holder: nine rows in all.
        for (const char* focus : {"picture10", "picture18", "Command3"}) {
            QTest::addRow("Alt+S from %s", focus) << focus << int(Qt::Key_S) << "Command1";
            QTest::addRow("Alt+A from %s", focus) << focus << int(Qt::Key_A) << "Command2";
            QTest::addRow("Alt+E from %s", focus) << focus << int(Qt::Key_E) << "Command3";
        }
    }

    void accessKeysPressTheirButtonFromAnyFocus()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, button);
        MainWindowHarness game;
        game.form.activateWindow();
        // Shortcuts and keyboard focus need an active window, so the keys must wait until the
        // window system has activated this one.
        QVERIFY(QTest::qWaitForWindowActive(&game.form));
        game.control(focus)->setFocus();
        QSignalSpy clicked(game.control<QToolButton>(button), &QToolButton::clicked);
        QTest::keyClick(&game.form, Qt::Key(key), Qt::AltModifier);
        // Keeps the event loop running while it waits, so a click that arrives some time after the
        // key press is still counted.
        QTRY_COMPARE(clicked.count(), 1);
    }

    void enterAndEscapeOnACellBoxPressNothing()
    {
        MainWindowHarness game;
        game.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.form));
        QSignalSpy start(game.control<QToolButton>(QStringLiteral("Command1")), &QToolButton::clicked);
        QSignalSpy exit(game.control<QToolButton>(QStringLiteral("Command3")), &QToolButton::clicked);
        QTest::keyClick(game.control(QStringLiteral("picture10")), Qt::Key_Return);
        QTest::keyClick(game.control(QStringLiteral("picture10")), Qt::Key_Escape);
        // Gives a delayed click the time to arrive; without the wait, a count of zero would prove
        // little.
        QTest::qWait(200);
        QCOMPARE(start.count() + exit.count(), 0);
        QVERIFY(!game.timer()->isActive());
    }
};

// Supplies main() with a QApplication. The .moc file has to be included after the class, since
// Q_OBJECT stands in a source file and not in a header.
QTEST_MAIN(Form1BehaviourTest)
#include "form1_behaviour_test.moc"
