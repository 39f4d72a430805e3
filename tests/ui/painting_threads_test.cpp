// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Showing the main window starts no thread: its first frame, the tool buttons' panels among it,
// is painted on the thread that paints, in the environment the game gives Qt.

#include <QApplication>
#include <QDir>
#include <QTest>

#include "form1.h"
#include "game_app.h"
#include "scripted_random.h"

namespace {

int ThreadsOfThisProcess()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

}  // namespace

class PaintingThreadsTest : public QObject {
    Q_OBJECT

private slots:
    void showingTheWindowStartsNoThread()
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QSKIP("Qt 6.4 splits large fills over its global thread pool and has no switch to keep them "
              "on the painting thread");
#endif
        ScriptedRandom random;
        Form1 form(random);
        const int before = ThreadsOfThisProcess();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.repaint();
        // Pooled threads idle 30 s before they end, so any started by the paint are still here.
        QCOMPARE(ThreadsOfThisProcess(), before);
    }
};

int main(int argc, char* argv[])
{
    PrepareQtEnvironment();
    QApplication app(argc, argv);
    PaintingThreadsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "painting_threads_test.moc"
