// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game starts no thread to paint: not for its first frame, the tool buttons' panels among it,
// nor for anything a player's keys and pointer bring on screen, in the environment and style the
// game gives Qt.

#include <QTest>

#include "game_app.h"
#include "main_window_harness.h"
#include "process_threads.h"

namespace {

QToolButton* Button(MainWindowHarness& game, int i)
{
    return game.control<QToolButton>(QStringLiteral("Command%1").arg(i));
}

}  // namespace

class PaintingThreadsTest : public QObject {
    Q_OBJECT

    // Pooled threads idle 30 s before they end, so any started are still here at the count.
    int threadsAtStart_ = 0;

private slots:
    // Counted once QtTest has started its watchdog thread.
    void initTestCase() { threadsAtStart_ = ThreadsOfThisProcess(); }

    void showingTheWindowStartsNoThread()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        game.form.repaint();
        QCOMPARE(ThreadsOfThisProcess(), threadsAtStart_);
    }

    // Every focus frame, every button under the pointer and pressed, the About window and the
    // win window.
    void aWholeGameStartsNoThread()
    {
        MainWindowHarness game;
        QVERIFY(game.exposed());
        for (int stop = 0; stop < 12; ++stop) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            game.form.repaint();
        }
        for (int i = 1; i <= 3; ++i) {
            QTest::mouseMove(Button(game, i));
            QTest::mousePress(Button(game, i), Qt::LeftButton);
            Button(game, i)->repaint();
            QTest::mouseRelease(Button(game, i), Qt::LeftButton, {}, QPoint(-5, -5));
        }
        QWidget* about = game.pressAbout();
        QVERIFY(about && QTest::qWaitForWindowExposed(about));
        about->close();
        QWidget* win = game.win();
        QVERIFY(win && QTest::qWaitForWindowExposed(win));
        QCOMPARE(ThreadsOfThisProcess(), threadsAtStart_);
        win->close();
    }
};

int main(int argc, char* argv[])
{
    PrepareQtEnvironment();
    QApplication app(argc, argv);
    StyleApplication();
    PaintingThreadsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "painting_threads_test.moc"
