// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game played with the keyboard alone: Tab, Shift+Tab and the arrows move the focus and
// highlight the focused cell's block as the pointer over that cell would, Space turns the
// highlighted block as a click does, and the focus shows from a key that moves it until the next
// mouse press. The pointer keeps working beside the keys: the last input wins.

#include "main_window_harness.h"
#include "readable_colour.h"
#include "window_shots.h"

namespace {

// The least contrast a mark of the focus needs against what it stands on (WCAG 2, level AA).
constexpr double kMarkContrast = 3.0;

// Whether `marked` shows, on each side of the widget's centre, a pixel that stands out at
// kMarkContrast from the same pixel of `plain`: a mark all around the widget, wherever the
// style or the widget puts it.
bool MarkedAllAround(const QImage& plain, const QImage& marked)
{
    const QPoint centre(plain.width() / 2, plain.height() / 2);
    const auto standsOut = [&](QPoint step) {
        for (QPoint at = centre; plain.rect().contains(at); at += step)
            if (ContrastRatio(plain.pixelColor(at), marked.pixelColor(at)) >= kMarkContrast)
                return true;
        return false;
    };
    return standsOut({-1, 0}) && standsOut({1, 0}) && standsOut({0, -1}) && standsOut({0, 1});
}

// The twelve controls that take the focus, in the order Tab visits them.
QStringList Focusable()
{
    QStringList names;
    for (int n = 0; n < 9; ++n)
        names << QStringLiteral("picture1%1").arg(n);
    return names << QStringLiteral("Command1") << QStringLiteral("Command2") << QStringLiteral("Command3");
}

// Carries out each step of `steps`: a key as press() takes it, "click-window" (the bare side
// panel) or "click-cellN".
void Play(MainWindowHarness& game, const QString& steps)
{
    for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
        if (step == QLatin1String("click-window"))
            QTest::mouseClick(&game.form, Qt::LeftButton, {}, QPoint(70, 360));
        else if (step.startsWith(QLatin1String("click-cell")))
            game.click(step.back().digitValue());
        else
            MainWindowHarness::press(step);
    }
}

}  // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(MainWindowHarness::openWindows<Form2>() == 0); }

    // From the deal of 6 5 1 / 4 7 8 / 3 2 9 by Alt+S, the focus on cell 1 and block 1 marked.
    void keysMoveHighlightAndTurn_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("board");
        const QString dealt = BoardText(kScrambled);
        QTest::newRow("Space turns block 1 from the first cell") << "Space" << "picture10" << "1" << "4 6 1 / 7 5 8 / 3 2 9";
        QTest::newRow("two Spaces turn it twice") << "Space Space" << "picture10" << "1" << "7 4 1 / 5 6 8 / 3 2 9";
        QTest::newRow("Right stays in block 1") << "Right" << "picture11" << "1" << dealt;
        QTest::newRow("two Rights reach cell 3 and block 2") << "Right Right" << "picture12" << "2" << dealt;
        QTest::newRow("Space on cell 3 turns block 2") << "Right Right Space" << "picture12" << "2" << "6 7 5 / 4 8 1 / 3 2 9";
        QTest::newRow("back onto cell 5, block 1 again") << "Right Right Down Left" << "picture14" << "1" << dealt;
        QTest::newRow("two Downs reach cell 7 and block 3") << "Down Down" << "picture16" << "3" << dealt;
        QTest::newRow("Space on cell 8 turns block 3") << "Down Down Right Space" << "picture17" << "3" << "6 5 1 / 3 4 8 / 2 7 9";
        QTest::newRow("block 4 is four presses away") << "Down Down Right Right Space" << "picture18" << "4" << "6 5 1 / 4 2 7 / 3 9 8";
        QTest::newRow("the arrows stop at the top left") << "Up Left" << "picture10" << "1" << dealt;
        QTest::newRow("the arrows stop at the bottom right") << "Right Right Right Down Down Down" << "picture18" << "4" << dealt;
        QTest::newRow("Tab walks the cells in order") << "Tab Tab" << "picture12" << "2" << dealt;
        QTest::newRow("Shift+Tab walks back") << "Tab Tab Shift+Tab" << "picture11" << "1" << dealt;
        QTest::newRow("Tab from cell 9 reaches Start Game, block 4 staying")
            << "Down Down Right Right Tab" << "Command1" << "4" << dealt;
        QTest::newRow("Shift+Tab from cell 1 wraps to Exit Game") << "Shift+Tab" << "Command3" << "1" << dealt;
        QTest::newRow("Tab from Exit Game wraps to cell 1") << "Shift+Tab Tab" << "picture10" << "1" << dealt;
        QTest::newRow("Enter and Esc on a cell do nothing") << "Right Return Esc" << "picture11" << "1" << dealt;
    }

    void keysMoveHighlightAndTurn()
    {
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(QString, marker);
        QFETCH(QString, board);
        MainWindowHarness game;
        QVERIFY(game.activated());
        game.dealNext(kScrambled);
        MainWindowHarness::press(QStringLiteral("Alt+S"));
        QTRY_COMPARE(game.boardText(), BoardText(kScrambled));
        MainWindowHarness::press(keys);
        QCOMPARE(MainWindowHarness::focused(), focus);
        QCOMPARE(game.visibleMarkers(), marker);
        QCOMPARE(game.boardText(), board);
    }

    void theKeysWinAGameAndThenTurnNothing()
    {
        MainWindowHarness game;
        QVERIFY(game.activated());
        game.dealNext(kOneTurnOfBlock4FromSolved);
        MainWindowHarness::press(QStringLiteral("Alt+S"));
        QTRY_COMPARE(game.boardText(), BoardText(kOneTurnOfBlock4FromSolved));
        MainWindowHarness::press(QStringLiteral("Down Down Right Right Space"));
        QCOMPARE(game.boardText(), BoardText(kSolved));
        QCOMPARE(game.label("correctlbl")->text(), QStringLiteral("9"));
        QVERIFY(!game.timer()->isActive());
        QCOMPARE(MainWindowHarness::openWindows<Form2>(), 1);
        game.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.form));
        MainWindowHarness::press(QStringLiteral("Space Up Space"));
        QCOMPARE(game.boardText(), BoardText(kSolved));
        QCOMPARE(game.visibleMarkers(), QStringLiteral("4"));
    }

    void beforeTheFirstGameTheKeysOnlyMoveTheFocus()
    {
        MainWindowHarness game;
        QVERIFY(game.activated());
        MainWindowHarness::press(QStringLiteral("Right Down Space Tab Space"));
        QCOMPARE(MainWindowHarness::focused(), QStringLiteral("picture15"));
        QCOMPARE(game.boardText(), QStringLiteral("0 0 0 / 0 0 0 / 0 0 0"));
        QCOMPARE(game.visibleMarkers(), QString());
        QVERIFY(!game.timer()->isActive());
    }

    // The keyboard repeats a held key as presses marked as repeats, then releases it once. Two
    // repeats: four would turn the block back to where one turn left it.
    void aHeldSpaceTurnsOnce()
    {
        MainWindowHarness game;
        QVERIFY(game.activated());
        game.startGame(kScrambled);
        game.control(QStringLiteral("picture10"))->setFocus();
        QWidget* cell = QApplication::focusWidget();
        for (bool repeated : {false, true, true}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeated);
            QApplication::sendEvent(cell, &press);
        }
        QTest::keyRelease(cell, Qt::Key_Space);
        QCOMPARE(game.boardText(), QStringLiteral("4 6 1 / 7 5 8 / 3 2 9"));
    }

    // Keys and pointer each highlight a block; the block last highlighted is the one that turns,
    // by Space or by a click, wherever the focus stands.
    void theLastInputChoosesTheBlock_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("board");
        QTest::newRow("the pointer over cell 3 after the keys reached cell 9: Space turns block 2")
            << "keys-to-9 over-3 Space" << "2" << "6 7 5 / 4 8 1 / 3 2 9";
        QTest::newRow("an arrow after the pointer over cell 3: Space turns the arrow's block 3")
            << "keys-to-9 over-3 Left Space" << "3" << "6 5 1 / 3 4 8 / 2 7 9";
        QTest::newRow("a click on cell 1 while cell 9 has the focus turns block 4")
            << "keys-to-9 click-1" << "4" << "6 5 1 / 4 2 7 / 3 9 8";
    }

    void theLastInputChoosesTheBlock()
    {
        QFETCH(QString, steps);
        QFETCH(QString, marker);
        QFETCH(QString, board);
        MainWindowHarness game;
        QVERIFY(game.activated());
        game.startGame(kScrambled);
        game.control(QStringLiteral("picture10"))->setFocus();
        for (const QString& step : steps.split(u' ')) {
            if (step == QLatin1String("keys-to-9"))
                MainWindowHarness::press(QStringLiteral("Down Down Right Right"));
            else if (step.startsWith(QLatin1String("over-")))
                game.hover(step.back().digitValue());
            else if (step.startsWith(QLatin1String("click-")))
                game.click(step.back().digitValue());
            else
                MainWindowHarness::press(step);
        }
        QCOMPARE(game.visibleMarkers(), marker);
        QCOMPARE(game.boardText(), board);
    }

    // Each control that takes the focus is compared with itself on the first screen: the one
    // named is marked all around, every other looks exactly as it did.
    void theFocusShowsFromAKeyUntilTheNextClick_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("marked");
        QTest::newRow("the first screen marks nothing, the focus on cell 1") << "" << "";
        QTest::newRow("an arrow marks the cell it reaches") << "Right" << "picture11";
        QTest::newRow("Tab marks the cell it reaches") << "Tab" << "picture11";
        QTest::newRow("Shift+Tab from cell 1 marks Exit Game") << "Shift+Tab" << "Command3";
        QTest::newRow("Tab from cell 9 marks Start Game") << "Down Down Right Right Tab" << "Command1";
        QTest::newRow("a click on the window hides the mark") << "Right click-window" << "";
        QTest::newRow("a click on the marked cell hides its mark") << "Right click-cell2" << "";
        QTest::newRow("a click on another cell brings no mark there") << "Right click-cell5" << "";
        QTest::newRow("an arrow after a click marks again") << "Right click-window Down" << "picture14";
    }

    void theFocusShowsFromAKeyUntilTheNextClick()
    {
        QFETCH(QString, steps);
        QFETCH(QString, marked);
        MainWindowHarness game;
        QVERIFY(game.activated());
        QCOMPARE(MainWindowHarness::focused(), QStringLiteral("picture10"));
        QHash<QString, QImage> plain;
        for (const QString& name : Focusable())
            plain[name] = Shot(*game.control(name));
        Play(game, steps);
        for (const QString& name : Focusable()) {
            const QImage now = Shot(*game.control(name));
            if (name == marked)
                QVERIFY2(MarkedAllAround(plain[name], now), qPrintable(name + " shows no mark of the focus"));
            else
                QVERIFY2(FirstDifference(plain[name], now, now.rect()).isEmpty(),
                    qPrintable(name + " differs from the first screen at " + FirstDifference(plain[name], now, now.rect())));
        }
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "keyboard_play_test.moc"
