// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens and closes each side window a thousand times through the game window, as a player's
// clicks would, and prints the resident memory before and after: a leak shows as growth.
// Run it on an X server (bench/run does).

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <fstream>
#include <string>

#include "board_grid.h"
#include "cell_label.h"
#include "form1.h"
#include "form2.h"
#include "frm_about.h"
#include "named_deals.h"
#include "scripted_random.h"

namespace {

constexpr int kCycles = 1000;

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = -1;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            break;
        }
        status.ignore(4096, '\n');
    }
    return value;
}

template <typename Window>
Window* Shown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Waits until the closed window has really been destroyed.
void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

template <typename Window>
bool CloseByClick()
{
    Window* window = Shown<Window>();
    if (!window)
        return false;
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(10, 10));
    Settle();
    return Shown<Window>() == nullptr;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ScriptedRandom random(ScriptedRandom::DrawsPicking(PicksDealing(kOneTurnOfBlock4FromSolved)));
    Form1 form(random);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the game window was never shown\n");
        return 1;
    }
    auto* start = form.findChild<QToolButton*>(QStringLiteral("Command1"));
    auto* about = form.findChild<QToolButton*>(QStringLiteral("Command2"));
    auto* cell9 = form.findChild<CellLabel*>(QStringLiteral("angka9"));
    Settle();
    const long shown = ResidentKilobytes();

    for (int i = 0; i < kCycles; ++i) {
        QTest::mouseClick(about, Qt::LeftButton);
        if (!CloseByClick<frmAbout>()) {
            std::fprintf(stderr, "About window %d did not open and close\n", i);
            return 1;
        }
    }
    const long afterAbout = ResidentKilobytes();

    for (int i = 0; i < kCycles; ++i) {
        QTest::mouseClick(start, Qt::LeftButton);
        // Qt merges the two moves and drops one to where the pointer already was, so each
        // cycle aims at a slightly different spot.
        QTest::mouseMove(&form, QPoint(1, 1));
        QTest::mouseMove(cell9, QPoint(30 + i % 2, 30));
        // The X server reports the pointer's arrival a little later: wait for block 4's marker.
        if (!QTest::qWaitFor([&] { return form.shapes()[4]->visible; })) {
            std::fprintf(stderr, "the pointer over cell 9 did not mark block 4\n");
            return 1;
        }
        QTest::mouseClick(cell9, Qt::LeftButton);
        if (!CloseByClick<Form2>()) {
            std::fprintf(stderr, "win window %d did not open and close\n", i);
            return 1;
        }
    }
    const long afterWins = ResidentKilobytes();
    std::printf("%ld %ld %ld\n", shown, afterAbout, afterWins);
    return 0;
}
