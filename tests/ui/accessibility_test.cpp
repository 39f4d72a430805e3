// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the game through Qt's accessibility: the windows' roles, names
// and descriptions, one named object per cell with the highlighted block in its name and the
// block a click turns in its description, a tree whose every child is found where it is, and the
// news of play as the game window's one notification. The offscreen platform has no
// accessibility bridge, so Qt sends no accessibility events here: the count of name changes is
// checked on the bus by tests/e2e/accessibility.sh, and what Orca says by tests/e2e/orca.sh.

#include <QAccessible>

#include <algorithm>
#include <vector>

#include "cell_blocks.h"
#include "accessible_reading.h"
#include "main_window_harness.h"

namespace {

QAccessibleInterface* Interface(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Carries out one step of a row of theNewsTellsAllThatHappenedSinceTheLast.
void play(MainWindowHarness& game, const QString& action)
{
    const QString what = action.section(' ', 0, 0);
    const QString rest = action.section(' ', 1);
    if (what == QLatin1String("deal")) {
        game.startGame(rest.isEmpty() ? std::string(kScrambled) : rest.toStdString());
    } else if (what == QLatin1String("Alt+S")) {
        game.dealNext(kScrambled);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    } else if (what == QLatin1String("wait")) {
        QTRY_VERIFY(!News(game.form).isEmpty());  // the news so far is told
    } else if (what == QLatin1String("over")) {
        game.hover(rest.toInt());
    } else {
        game.click(rest.toInt());
    }
}

// Every object below `root` in the accessible tree.
void CollectTree(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& found)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        found.push_back(child);
        CollectTree(child, found);
    }
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void theGameWindowIsAWindowNamedByItsTitle()
    {
        MainWindowHarness game;
        QAccessibleInterface* window = Interface(&game.form);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tilvar " TILVAR_RELEASE));
    }

    void theFocusStartsOnANamedCellAndNoFocusableObjectIsUnnamed()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        QAccessibleInterface* focused = Interface(&game.form)->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Row 1, column 1: 0"));
        QCOMPARE(focused->role(), QAccessible::Client);  // not a label, which Orca names after each cell

        std::vector<QAccessibleInterface*> tree;
        CollectTree(Interface(&game.form), tree);
        int focusable = 0;
        for (QAccessibleInterface* object : tree) {
            if (!object->state().focusable)
                continue;
            ++focusable;
            QVERIFY2(!object->text(QAccessible::Name).isEmpty(), qPrintable(object->object()->objectName()));
        }
        QCOMPARE(focusable, 12);  // nine cell boxes and three buttons
    }

    void eachCellIsReadOnceFromItsBox()
    {
        MainWindowHarness game;
        game.startGame(kScrambled);
        QAccessibleInterface* box = Interface(game.cell(6)->parent());
        QTRY_COMPARE(box->text(QAccessible::Name), QStringLiteral("Row 2, column 3: 8"));
        QCOMPARE(box->childCount(), 0);
        std::vector<QAccessibleInterface*> tree;
        CollectTree(Interface(&game.form), tree);
        for (QAccessibleInterface* object : tree)
            QVERIFY2(!qobject_cast<CellLabel*>(object->object()), "a cell label is in the tree");
    }

    // The first block holding the cell is the one the pointer over it highlights; the tool tip a
    // pointer user sees keeps its own words.
    void eachCellTellsWhichBlockAClickThereTurns_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("description");
        const char* turns[] = {"A click turns block 1: cells 1, 2, 4, 5", "A click turns block 2: cells 2, 3, 5, 6",
            "A click turns block 3: cells 4, 5, 7, 8", "A click turns block 4: cells 5, 6, 8, 9"};
        for (const CellSelecting& row : kBlockEachCellSelects)
            QTest::addRow("%s", std::string(row.sentence).c_str()) << row.cell << QString::fromLatin1(turns[row.block - 1]);
    }

    void eachCellTellsWhichBlockAClickThereTurns()
    {
        QFETCH(int, cell);
        QFETCH(QString, description);
        MainWindowHarness game;
        QCOMPARE(Interface(game.cell(cell)->parent())->text(QAccessible::Description), description);
        QCOMPARE(game.cell(cell)->toolTip(), QStringLiteral("Click me to rotate the number"));
    }

    // An assistive tool that presses a cell gets what the pointer over that cell and a click there
    // give, from a deal whose highlighted block is another one.
    void eachCellsPressActionHighlightsAndTurnsItsBlock_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("block");
        for (const CellSelecting& row : kBlockEachCellSelects)
            QTest::addRow("%s", std::string(row.sentence).c_str()) << row.cell << row.block;
    }

    void eachCellsPressActionHighlightsAndTurnsItsBlock()
    {
        QFETCH(int, cell);
        QFETCH(int, block);
        const int elsewhere = block == 4 ? 1 : 9;
        QString clickedBoard;
        {
            MainWindowHarness clicked;
            clicked.startGame(kScrambled);
            clicked.hover(elsewhere);
            clicked.hover(cell);
            clicked.click(cell);
            clickedBoard = clicked.boardText();
        }
        MainWindowHarness pressed;
        pressed.startGame(kScrambled);
        pressed.hover(elsewhere);
        QAccessibleActionInterface* actions = Interface(pressed.cell(cell)->parent())->actionInterface();
        QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(pressed.visibleMarkers(), QString::number(block));
        QCOMPARE(pressed.boardText(), clickedBoard);
        QVERIFY(clickedBoard != BoardText(kScrambled));
    }

    // Orca clicks at the centre of a cell's extents and then looks for the pointer there: the
    // centre must be a whole pixel, on the cell's number, while the box keeps its place and size.
    void theCellsExtentsHaveAWholePixelCentreOnTheNumber()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        for (int i = 1; i <= 9; ++i) {
            const auto* box = static_cast<QWidget*>(game.cell(i)->parent());
            const QRect extents = Interface(game.cell(i)->parent())->rect();
            QCOMPARE(extents.width() % 2, 0);
            QCOMPARE(extents.height() % 2, 0);
            const QPoint centre = extents.topLeft() + QPoint(extents.width() / 2, extents.height() / 2);
            QVERIFY(game.cell(i)->mask().contains(game.cell(i)->mapFromGlobal(centre)));
            QCOMPARE(box->size(), QSize(73, 73));
        }
    }

    void theCellsOfTheHighlightedBlockSaySo_data()
    {
        QTest::addColumn<int>("hovered");
        QTest::addColumn<QStringList>("cells");
        const QString in = QStringLiteral(", in the highlighted block");
        QTest::newRow("after the deal") << 0
            << QStringList{"Row 1, column 1: 6" + in, "Row 1, column 2: 5" + in, "Row 1, column 3: 1",
                   "Row 2, column 1: 4" + in, "Row 2, column 2: 7" + in, "Row 2, column 3: 8", "Row 3, column 1: 3",
                   "Row 3, column 2: 2", "Row 3, column 3: 9"};
        QTest::newRow("over cell 9") << 9
            << QStringList{"Row 1, column 1: 6", "Row 1, column 2: 5", "Row 1, column 3: 1", "Row 2, column 1: 4",
                   "Row 2, column 2: 7" + in, "Row 2, column 3: 8" + in, "Row 3, column 1: 3",
                   "Row 3, column 2: 2" + in, "Row 3, column 3: 9" + in};
        QTest::newRow("over cell 7") << 7
            << QStringList{"Row 1, column 1: 6", "Row 1, column 2: 5", "Row 1, column 3: 1",
                   "Row 2, column 1: 4" + in, "Row 2, column 2: 7" + in, "Row 2, column 3: 8",
                   "Row 3, column 1: 3" + in, "Row 3, column 2: 2" + in, "Row 3, column 3: 9"};
    }

    void theCellsOfTheHighlightedBlockSaySo()
    {
        QFETCH(int, hovered);
        QFETCH(QStringList, cells);
        MainWindowHarness game;
        game.startGame(kScrambled);
        if (hovered)
            game.hover(hovered);
        for (int i = 1; i <= 9; ++i)
            QTRY_COMPARE(AccessibleName(game.cell(i)->parent()), cells[i - 1]);
    }

    void theSidePanelReadsItsValues()
    {
        MainWindowHarness game;
        game.startGame(kScrambled);
        game.tick();
        QTRY_COMPARE(AccessibleName(game.label("correctlbl")), QStringLiteral("Correct position: 2"));
        QCOMPARE(AccessibleName(game.label("timelbl")), QStringLiteral("Time: 00:00:01"));
        QCOMPARE(AccessibleName(game.control(QStringLiteral("Command1"))), QStringLiteral("Start Game"));
        QCOMPARE(AccessibleName(game.control(QStringLiteral("Command2"))), QStringLiteral("About"));
        QCOMPARE(AccessibleName(game.control(QStringLiteral("Command3"))), QStringLiteral("Exit Game"));
    }

    void theCaptionsAreReadOnlyInTheCountAndTheClock()
    {
        MainWindowHarness game;
        std::vector<QAccessibleInterface*> tree;
        CollectTree(Interface(&game.form), tree);
        QStringList names;
        for (QAccessibleInterface* object : tree)
            names << object->text(QAccessible::Name);
        QVERIFY2(!names.contains(QStringLiteral("Time :")) && !names.contains(QStringLiteral("Correct position")),
            qPrintable(names.join(QStringLiteral(" | "))));
        QVERIFY(names.contains(QStringLiteral("Time: 00:00:00")));
        QVERIFY(names.contains(QStringLiteral("Correct position: 00")));
        QVERIFY(names.contains(QStringLiteral("Dorvane 2002")));
    }

    // Each row plays from an open window: "deal" deals kScrambled, 6 5 1 / 4 7 8 / 3 2 9 (or the
    // board given) by a click on Start Game, "Alt+S" by the key with the focus on cell 1; "over N"
    // moves the pointer onto cell N, "click N" clicks it. All of it is one piece of news.
    void theNewsTellsAllThatHappenedSinceTheLast_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("news");
        const QString dealt = QStringLiteral("New game. Row 1: 6, 5, 1. Row 2: 4, 7, 8. Row 3: 3, 2, 9. Correct position: 2");
        QTest::newRow("a deal by Alt+S") << QStringList{"Alt+S"} << dealt;
        QTest::newRow("a deal by a click") << QStringList{"deal"} << dealt;
        QTest::newRow("a move onto block 4") << QStringList{"deal", "wait", "over 9"} << "Block 4 highlighted: cells 5, 6, 8, 9";
        QTest::newRow("a move onto block 2, then within it")
            << QStringList{"deal", "wait", "over 3", "over 6"} << "Block 2 highlighted: cells 2, 3, 5, 6";
        // 6 5 / 4 7 turn into 4 6 / 7 5: cells 5 and 9 in place.
        QTest::newRow("a turn") << QStringList{"deal", "wait", "click 1"} << "Block 1 turned: 4, 6, 7, 5. Correct position: 2";
        // 7 8 / 2 9 turn into 2 7 / 9 8: only cell 4 in place. The turn names the block.
        QTest::newRow("a move onto block 4 and a turn of it")
            << QStringList{"deal", "wait", "over 9", "click 9"} << "Block 4 turned: 2, 7, 9, 8. Correct position: 1";
        QTest::newRow("two turns at once")
            << QStringList{"deal", "wait", "click 1", "click 1"} << "Block 1 turned twice: 7, 4, 5, 6. Correct position: 1";
        QTest::newRow("a turn, then a move onto another block")
            << QStringList{"deal", "wait", "click 1", "over 9"}
            << "Block 1 turned: 4, 6, 7, 5. Correct position: 2. Block 4 highlighted: cells 5, 6, 8, 9";
        QTest::newRow("turns of two blocks")
            << QStringList{"deal", "wait", "click 1", "over 9", "click 9"}
            << "Block 1 turned: 4, 6, 7, 2. Block 4 turned: 2, 5, 9, 8. Correct position: 0";
        QTest::newRow("the win, first")
            << QStringList{"deal " + BoardText(kOneTurnOfBlock4FromSolved), "wait", "over 9", "click 9"}
            << "You win. Block 4 turned: 5, 6, 8, 9. Correct position: 9";
        QTest::newRow("a click on the won board turns nothing")
            << QStringList{"deal 1 2 3 / 4 6 9 / 7 5 8", "wait", "over 9", "click 9", "click 9"}
            << "You win. Block 4 turned: 5, 6, 8, 9. Correct position: 9";
    }

    void theNewsTellsAllThatHappenedSinceTheLast()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, news);
        MainWindowHarness game;
        game.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.form));
        QCOMPARE(News(game.form), QString());
        for (const QString& action : actions)
            play(game, action);
        QTRY_COMPARE(News(game.form), news);
        QTest::qWait(400);  // nothing follows
        QCOMPARE(News(game.form), news);
    }

    // Orca 43 stops speaking when it learns of a button press, up to about 150 ms after the game
    // saw it: the news of a click must come later.
    void theNewsOfAClickWaitsUntilTheScreenReaderHasHeardThePress()
    {
        MainWindowHarness game;
        game.startGame(kScrambled);
        QTRY_VERIFY(News(game.form).startsWith(QStringLiteral("New game.")));
        game.click(1);
        QTest::qWait(150);
        QVERIFY(News(game.form).startsWith(QStringLiteral("New game.")));
        QTRY_COMPARE(News(game.form), QStringLiteral("Block 1 turned: 4, 6, 7, 5. Correct position: 2"));
    }

    // Each piece of news replaces the one before: the window gains no child per turn.
    void manyTurnsLeaveOneNotification()
    {
        MainWindowHarness game;
        game.startGame(kScrambled);
        QTRY_VERIFY(News(game.form).startsWith(QStringLiteral("New game.")));
        const qsizetype children = game.form.children().size();
        for (int turn = 1; turn <= 8; ++turn) {
            const QString before = News(game.form);
            game.click(1);
            QTRY_VERIFY(News(game.form) != before);
        }
        std::vector<QAccessibleInterface*> tree;
        CollectTree(Interface(&game.form), tree);
        QCOMPARE(std::count_if(tree.begin(), tree.end(), [](auto* object) { return object->role() == QAccessible::Notification; }), 1);
        QCOMPARE(game.form.children().size(), children);
    }

    // A screen reader walks the tree by index: every child is found again at its own index, and
    // knows its parent.
    void everyChildIsFoundAtItsIndex()
    {
        MainWindowHarness game;
        game.startGame(kScrambled);
        QTRY_VERIFY(News(game.form).startsWith(QStringLiteral("New game.")));
        std::vector<QAccessibleInterface*> parents{Interface(&game.form)};
        CollectTree(parents.front(), parents);
        for (QAccessibleInterface* parent : parents) {
            for (int i = 0; i < parent->childCount(); ++i) {
                QAccessibleInterface* child = parent->child(i);
                QVERIFY(child);
                QCOMPARE(parent->indexOfChild(child), i);
                QCOMPARE(child->parent(), parent);
            }
        }
    }

    void thePictureWindowsAreWindowsCarryingTheirWords_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("win window") << false << "You Win !!" << "Well done";
        QTest::newRow("About window") << true << "About Tilvar" << "Tilvar. Version 1.0. Dorvane 2002";
    }

    void thePictureWindowsAreWindowsCarryingTheirWords()
    {
        QFETCH(bool, about);
        QFETCH(QString, name);
        QFETCH(QString, description);
        MainWindowHarness game;
        QWidget* window = game.openSideWindow(about);
        QVERIFY(window);
        QAccessibleInterface* accessible = Interface(window);
        QCOMPARE(accessible->role(), QAccessible::Window);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description);
        window->close();
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
