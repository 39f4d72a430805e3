// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the game through Qt's accessibility: the windows' roles, names
// and descriptions, one named object per cell with the highlighted block in its name, and the
// news of each deal, turn and newly highlighted block as a notification of the game window. The
// offscreen platform has no accessibility bridge, so Qt sends no accessibility events here: the
// count of name changes is checked on the bus by tests/e2e/accessibility.sh, and what Orca says
// by tests/e2e/orca.sh.

#include <QAccessible>

#include <vector>

#include "main_window_harness.h"

namespace {

QAccessibleInterface* Interface(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString Name(QObject* object) { return Interface(object)->text(QAccessible::Name); }

// The text of the game window's latest notification, or "" when it has none.
QString News(QWidget& window)
{
    QAccessibleInterface* accessible = Interface(&window);
    QAccessibleInterface* last = accessible->child(accessible->childCount() - 1);
    return last && last->role() == QAccessible::Notification ? last->text(QAccessible::Name) : QString();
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
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tilvar 1.0"));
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
        game.startGame("6 5 1 / 4 7 8 / 3 2 9");
        QAccessibleInterface* box = Interface(game.cell(6)->parent());
        QTRY_COMPARE(box->text(QAccessible::Name), QStringLiteral("Row 2, column 3: 8"));
        QCOMPARE(box->childCount(), 0);
        QCOMPARE(box->text(QAccessible::Description), QStringLiteral("Click me to rotate the number"));
        std::vector<QAccessibleInterface*> tree;
        CollectTree(Interface(&game.form), tree);
        for (QAccessibleInterface* object : tree)
            QVERIFY2(!qobject_cast<CellLabel*>(object->object()), "a cell label is in the tree");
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
        game.startGame("6 5 1 / 4 7 8 / 3 2 9");
        if (hovered)
            game.hover(hovered);
        for (int i = 1; i <= 9; ++i)
            QTRY_COMPARE(Name(game.cell(i)->parent()), cells[i - 1]);
    }

    void theSidePanelReadsItsValues()
    {
        MainWindowHarness game;
        game.startGame("6 5 1 / 4 7 8 / 3 2 9");
        game.tick();
        QTRY_COMPARE(Name(game.label("correctlbl")), QStringLiteral("Correct position: 2"));
        QCOMPARE(Name(game.label("timelbl")), QStringLiteral("Time: 00:00:01"));
        QCOMPARE(Name(game.control(QStringLiteral("Command1"))), QStringLiteral("Start Game"));
        QCOMPARE(Name(game.control(QStringLiteral("Command2"))), QStringLiteral("About"));
        QCOMPARE(Name(game.control(QStringLiteral("Command3"))), QStringLiteral("Exit Game"));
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

    // The deal is 6 5 1 / 4 7 8 / 3 2 9, by Alt+S with the focus on cell 1, or by a click on
    // Start Game, which takes the focus.
    void eachDealTurnAndNewBlockIsNews_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<QList<int>>("hovers");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("news");
        const QString in = QStringLiteral(", in the highlighted block");
        QTest::newRow("a deal by Alt+S") << true << QList<int>{} << 0
                                         << "New game. Correct position: 2. Row 1, column 1: 6" + in;
        QTest::newRow("a deal by a click") << false << QList<int>{} << 0 << "New game. Correct position: 2";
        QTest::newRow("onto block 4") << false << QList<int>{9} << 0 << "Block 4 highlighted: cells 5, 6, 8, 9";
        QTest::newRow("onto block 2, then within it")
            << false << QList<int>{3, 6} << 0 << "Block 2 highlighted: cells 2, 3, 5, 6";
        // 6 5 / 4 7 turn into 4 6 / 7 5: cells 5 and 9 in place; the click focuses cell 1.
        QTest::newRow("a turn") << false << QList<int>{1} << 1 << "Correct position: 2. Row 1, column 1: 4" + in;
        // 7 8 / 2 9 turn into 2 7 / 9 8: only cell 4 in place; the click focuses cell 9.
        QTest::newRow("a turn of block 4") << true << QList<int>{9} << 9
                                           << "Correct position: 1. Row 3, column 3: 8" + in;
    }

    void eachDealTurnAndNewBlockIsNews()
    {
        QFETCH(bool, byKeys);
        QFETCH(QList<int>, hovers);
        QFETCH(int, clicked);
        QFETCH(QString, news);
        MainWindowHarness game;
        game.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.form));
        QCOMPARE(News(game.form), QString());
        if (byKeys) {
            game.dealNext("6 5 1 / 4 7 8 / 3 2 9");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        } else {
            game.startGame("6 5 1 / 4 7 8 / 3 2 9");
        }
        QTRY_VERIFY(News(game.form).startsWith(QStringLiteral("New game.")));  // Alt+S clicks a moment later
        for (int cell : hovers)
            game.hover(cell);
        if (clicked)
            game.click(clicked);
        QTRY_COMPARE(News(game.form), news);
        QTest::qWait(50);  // nothing follows
        QCOMPARE(News(game.form), news);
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
        if (about) {
            QTest::mouseClick(game.control<QToolButton>(QStringLiteral("Command2")), Qt::LeftButton);
        } else {
            game.startGame("1 2 3 / 4 6 9 / 7 5 8");
            game.hover(9);
            game.click(9);
        }
        QWidget* window = about ? static_cast<QWidget*>(MainWindowHarness::visibleWindow<frmAbout>())
                                : MainWindowHarness::visibleWindow<Form2>();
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
