// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one turn, from the pointer's click on a cell to the repaint being done, counted in
// instructions under callgrind so the figure repeats; and the widgets that repainted for it.
// Run: valgrind --tool=callgrind --instr-atstart=no bench_rotation_cost (bench/run does).

#include <valgrind/callgrind.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <cstdio>

#include "board_grid.h"
#include "cell_label.h"
#include "form1.h"
#include "named_deals.h"
#include "scripted_random.h"

namespace {

// Notes the name of every widget that paints while it is installed.
class PaintRecorder : public QObject {
public:
    QStringList painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted << watched->objectName();
        return false;
    }
};

void FlushPaints()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ScriptedRandom random(ScriptedRandom::DrawsPicking(PicksDealing(kScrambled)));
    Form1 form(random);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::mouseClick(form.findChild<QToolButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    auto* cell = form.findChild<CellLabel*>(QStringLiteral("angka1"));
    QTest::mouseMove(cell, QPoint(30, 30));
    // One turn first, so that caches are warm and the measured turn is a typical one.
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(30, 30));
    FlushPaints();

    PaintRecorder recorder;
    app.installEventFilter(&recorder);
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(30, 30));
    FlushPaints();
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT("one turn");
    app.removeEventFilter(&recorder);

    recorder.painted.sort();
    std::printf("repainted: %s\n", qPrintable(recorder.painted.join(QLatin1Char(' '))));
    return 0;
}
