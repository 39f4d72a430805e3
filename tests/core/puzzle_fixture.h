// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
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

// The board holds each of 1 to 9 once, and the view shows every cell's number and the count of
// cells in place. Call it under ASSERT_NO_FATAL_FAILURE.
inline void CheckBoardHoldsOneToNineAsShown(const tilvar::PuzzleState& state, const RecordingView& view)
{
    std::array<int, 9> numbers{};
    int inPlace = 0;
    for (int cell = 1; cell <= 9; ++cell) {
        numbers[cell - 1] = state.board[cell];
        inPlace += state.board[cell] == cell;
        ASSERT_EQ(view.cells[cell - 1], std::to_string(state.board[cell]));
    }
    std::sort(numbers.begin(), numbers.end());
    ASSERT_EQ(numbers, (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_EQ(view.count, std::to_string(inPlace));
}

// Table rows print as their name, or their sentence, in test listings and failures.
template <typename Row>
    requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

template <typename Row>
    requires requires(const Row& row) { row.sentence; }
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.sentence;
}

// Gives parameterised tests the row's own name, so a failure reads as a sentence.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const { return info.param.name; }
};

// Names a parameterised test by its row's sentence run together: "cell 2 picks block 1" gives
// Cell2PicksBlock1.
struct SentenceName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        std::string name;
        bool wordStart = true;
        for (const char ch : info.param.sentence) {
            if (ch != ' ')
                name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
            wordStart = ch == ' ';
        }
        return name;
    }
};
