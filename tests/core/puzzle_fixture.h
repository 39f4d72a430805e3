// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "board_grid.h"
#include "puzzle.h"
#include "recording_view.h"
#include "scripted_random.h"

// A puzzle set up as the window does at load, drawing on scripted deals and a recording view.
class PuzzleTest : public ::testing::Test {
protected:
    PuzzleTest() { puzzle.SetUp(); }

    // Starts a game dealt as `rows` and forgets the view calls the deal made.
    void StartGameDealing(std::string_view rows)
    {
        random.Script(ScriptedRandom::DrawsPicking(PicksDealing(rows)));
        puzzle.NewGame();
        view.TakeCalls();
    }

    void Tick(int times)
    {
        for (int i = 0; i < times; ++i)
            puzzle.TickClock();
    }

    RecordingView view;
    ScriptedRandom random;
    tilvar::Puzzle puzzle{view, random};
};

template <typename Row>
class PuzzleTableTest : public PuzzleTest, public ::testing::WithParamInterface<Row> {};

// The view calls of one rescore: all nine captions in order, then the count.
inline std::vector<std::string> RescoreCalls(std::string_view rows, int count)
{
    std::vector<std::string> calls;
    const Grid grid = ParseGrid(rows);
    for (int cell = 1; cell <= 9; ++cell)
        calls.push_back("cell " + std::to_string(cell) + " '" + std::to_string(grid[cell - 1]) + "'");
    calls.push_back("count '" + std::to_string(count) + "'");
    return calls;
}

// Table rows print as their name in test listings and failures.
template <typename Row>
    requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

// Gives parameterised tests the row's own name, so a failure reads as a sentence.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const { return info.param.name; }
};
