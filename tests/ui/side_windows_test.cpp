// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The win and About windows: their attributes and pictures, one of each at most, how they
// close, and the main window going on beside them.

#include <QPointer>

#include "asset_pictures.h"
#include "main_window_harness.h"
#include "window_shots.h"

// Opens the win and About windows through a MainWindowHarness that each test builds for itself,
// then checks how they look, close and leave the main window working. A closed side window is
// deleted, and Qt puts that deletion off until the event loop runs, so tests that wait for a close
// hold a QPointer and poll until it turns null. Each test closes what it opened on its last lines.
// A failed check returns before reaching them, and cleanup(), which QtTest runs after every test
// function and data row, then removes what remains.
class SideWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // A side window left open would spoil the next test: it is closed here, and the test that
    // left it fails.
    void cleanup()
    {
        int leftOpen = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // A window already closed can still be in the list while its deletion is pending;
            // being hidden, it isn't counted.
            if (qobject_cast<PictureWindow*>(widget) && widget->isVisible()) {
                ++leftOpen;
                delete widget;
            }
        }
        // Compared only after the loop, because a failing QCOMPARE returns at once and would leave
        // further windows open.
        QCOMPARE(leftOpen, 0);
    }

    // The picture fills the window from its top-left corner, unscaled, except for the strips
    // (right, bottom) where the window is larger than the picture and shows its own background.
    void attributesAndUnscaledPicture_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("picture");
        // How far the window exceeds the picture in width and height: the About window's 323 x 302
        // less 3 x 2 leaves 320 x 300 of picture.
        QTest::addColumn<QSize>("strips");
        QTest::newRow("win window: the picture to the very edges")
            << false << "You Win !!" << QSize(448, 268) << "win.gif" << QSize(0, 0);
        QTest::newRow("About window: 3 px strip right, 2 px strip below")
            << true << "About Tilvar" << QSize(323, 302) << "about.gif" << QSize(3, 2);
    }

    void attributesAndUnscaledPicture()
    {
        QFETCH(bool, about);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(QString, picture);
        QFETCH(QSize, strips);
        MainWindowHarness game;
        QWidget* window = game.openSideWindow(about);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->size(), size);
        // An ordinary window, so that the game window can be clicked above it; it is kept off
        // the task bar through the window manager instead (checked end to end).
        QCOMPARE(window->windowFlags() & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        // QWidget::windowIcon() falls back to the application's icon, so null means that neither
        // the window nor the application sets one.
        QVERIFY(window->windowIcon().isNull());
        QVERIFY(!window->parentWidget());

        const QImage shot = Shot(*window);
        // QImage's comparison fails on differing formats, so the picture is brought to RGB32
        // before it is compared.
        const QImage drawn = AssetImage(picture).convertToFormat(QImage::Format_RGB32);
        const QRect shown(QPoint(0, 0), size - strips);
        // QImage::copy() pads whatever lies outside the image, so a picture too small for the area
        // has to be ruled out first. A larger one passes, cut at the right and bottom.
        QVERIFY(drawn.width() >= shown.width() && drawn.height() >= shown.height());
        QCOMPARE(shot.copy(shown), drawn.copy(shown));
        const QColor background = window->palette().color(QPalette::Window);
        // Samples the right strip along the middle row: x from 320 to 322 for the About window,
        // and no pass at all for the win window, whose strip is 0 wide.
        for (int x = shown.width(); x < size.width(); ++x)
            QCOMPARE(shot.pixelColor(x, size.height() / 2), background);
        for (int y = shown.height(); y < size.height(); ++y)
            QCOMPARE(shot.pixelColor(size.width() / 2, y), background);
        window->close();
    }

    void neitherSideWindowKeepsTheProgramAlive()
    {
        MainWindowHarness game;
        game.win();
        game.pressAbout();
        // Both looked for once both are open: the second must leave the first open.
        QWidget* win = MainWindowHarness::visibleWindow<Form2>();
        QWidget* about = MainWindowHarness::visibleWindow<frmAbout>();
        for (QWidget* window : {win, about}) {
            QVERIFY(window);
            QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
            // Qt leaves windows without this attribute out when it decides whether the last window
            // has closed, so one still open doesn't hold up quitting.
            QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
            window->close();
        }
    }

    void pressingAboutAgainKeepsTheOneWindow()
    {
        MainWindowHarness game;
        QPointer<frmAbout> first = game.pressAbout();
        const QPoint placed = first->pos();
        // Moved away from where it opened, so that a later press that placed the window again
        // would show in its position.
        first->move(placed + QPoint(10, 10));
        game.pressAbout();
        game.pressAbout();
        QCOMPARE(MainWindowHarness::openWindows<frmAbout>(), 1);
        QCOMPARE(MainWindowHarness::visibleWindow<frmAbout>(), first.data());
        QCOMPARE(first->pos(), placed + QPoint(10, 10));
        first->close();
    }

    void pressingAboutAgainBringsTheOpenWindowForwardWithTheFocus()
    {
        MainWindowHarness game;
        QPointer<frmAbout> about = game.pressAbout();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        // The focus goes back to the main window first; otherwise the About window would still be
        // active from its opening and the press would prove nothing.
        game.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.form));
        game.pressAbout();
        QTRY_COMPARE(QApplication::activeWindow(), about.data());
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);  // to wherever the focus is
        // Return closes the About window, so its disappearance shows that the key arrived there
        // and not in the main window.
        QTRY_VERIFY(about.isNull());
    }

    void aClickAnywhereClosesAndTheNextOpeningBuildsAfresh_data()
    {
        QTest::addColumn<bool>("about");
        // Positions are in window coordinates from 0, so (447, 267) is the last pixel of the 448 x
        // 268 win window, and x = 322 and y = 301 are the outermost column and row of the About
        // window's strips.
        QTest::addColumn<QPoint>("at");
        QTest::newRow("win window, top left") << false << QPoint(0, 0);
        QTest::newRow("win window, bottom right") << false << QPoint(447, 267);
        QTest::newRow("About window, middle") << true << QPoint(160, 150);
        QTest::newRow("About window, right strip") << true << QPoint(322, 10);
        QTest::newRow("About window, bottom strip") << true << QPoint(10, 301);
    }

    void aClickAnywhereClosesAndTheNextOpeningBuildsAfresh()
    {
        QFETCH(bool, about);
        QFETCH(QPoint, at);
        MainWindowHarness game;
        QPointer<QWidget> first = game.openSideWindow(about);
        QVERIFY(first);
        // A shift of 25 px is well beyond the 4 px allowed below, so a second window that took
        // over this position would fail the check.
        first->move(first->pos() + QPoint(25, 0));
        QTest::mouseClick(first, Qt::LeftButton, {}, at);
        QTRY_VERIFY(first.isNull());
        QWidget* second = game.openSideWindow(about);
        QVERIFY(second);
        const QRect screen = second->screen()->availableGeometry();
        QVERIFY2((second->frameGeometry().center() - screen.center()).manhattanLength() <= 4, "placed afresh");
        second->close();
    }

    void onlyACarriageReturnClosesTheAboutWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r" << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << " " << false;
        QTest::newRow("letter A") << int(Qt::Key_A) << "a" << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t" << false;
        QTest::newRow("Left arrow") << int(Qt::Key_Left) << "" << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << "" << false;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << "" << false;
    }

    void onlyACarriageReturnClosesTheAboutWindow()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, closes);
        MainWindowHarness game;
        QPointer<frmAbout> window = game.pressAbout();
        // sendKeyEvent takes the text from the data row, so each key arrives with exactly the
        // characters listed for it.
        QTest::sendKeyEvent(QTest::Click, window.data(), Qt::Key(key), text, Qt::NoModifier);
        if (closes) {
            QTRY_VERIFY(window.isNull());
        } else {
            // A close would delete the window only once events run; without this wait the check
            // below could pass too early.
            QTest::qWait(50);
            QVERIFY(window && window->isVisible());
            window->close();
        }
    }

    void theWinWindowIgnoresKeys()
    {
        MainWindowHarness game;
        QPointer<Form2> window = game.win();
        QTest::keyClick(window.data(), Qt::Key_Return);
        QTest::keyClick(window.data(), Qt::Key_Escape);
        QTest::keyClick(window.data(), Qt::Key_Space);
        QTest::qWait(50);
        QVERIFY(window && window->isVisible());
        window->close();
    }

    void closingTheWinWindowStartsNoGame()
    {
        MainWindowHarness game;
        Form2* window = game.win();
        QVERIFY(window);
        window->close();
        game.hover(1);
        game.click(1);
        // The board still reads in order after the hover and the click, so neither they nor the
        // close began a game.
        QCOMPARE(game.boardText(), QStringLiteral("1 2 3 / 4 5 6 / 7 8 9"));
        QVERIFY(!game.timer()->isActive());
    }

    void theGameGoesOnBesideTheAboutWindow()
    {
        MainWindowHarness game;
        game.startGame(kScrambled);
        QVERIFY(game.pressAbout());
        QVERIFY(game.timer()->isActive());
        game.tick();
        game.hover(9);
        game.click(9);
        // One tick moves the clock from zero to one second while the About window is open.
        QCOMPARE(game.label("timelbl")->text(), QStringLiteral("00:00:01"));
        QCOMPARE(game.boardText(), QStringLiteral("6 5 1 / 4 2 7 / 3 9 8"));
        MainWindowHarness::visibleWindow<frmAbout>()->close();
    }
};

// The class is declared in this source file, so its moc output is included below to supply the
// meta-object through which QtTest finds the slots.
QTEST_MAIN(SideWindowsTest)
#include "side_windows_test.moc"
