// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "named_deals.h"
#include "puzzle_fixture.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <cstdint>
#include <queue>
#include <random>
#include <unordered_set>

namespace {

std::uint32_t Encode(const tilvar::OneBased<std::int16_t, 9>& board)
{
    std::uint32_t code = 0;
    for (int cell = 1; cell <= 9; ++cell)
        code = code * 10 + static_cast<std::uint32_t>(board[cell]);
    return code;
}

// Deals one clockwise turn of block 1, 2, 3 or 4 away from a win, so random play wins now and then.
constexpr std::array<std::string_view, 4> kOneTurnOfEachBlockFromSolved{
    "2 5 3 / 1 4 6 / 7 8 9", "1 3 6 / 4 2 5 / 7 8 9", "1 2 3 / 5 8 6 / 4 7 9", kOneTurnOfBlock4FromSolved};

}  // namespace

// Every arrangement can be dealt, so every arrangement must be solvable.
TEST(Reachability, TheFourTurnsReachEveryArrangementOfOneToNine)
{
    tilvar::OneBased<std::int16_t, 9> solved;
    for (int cell = 1; cell <= 9; ++cell)
        solved[cell] = static_cast<std::int16_t>(cell);
    std::unordered_set<std::uint32_t> seen{Encode(solved)};
    std::queue<tilvar::OneBased<std::int16_t, 9>> frontier;
    frontier.push(solved);
    while (!frontier.empty()) {
        const auto board = frontier.front();
        frontier.pop();
        for (int corner : {1, 2, 4, 5}) {
            auto next = board;
            tilvar::TurnClockwise(next, corner);
            if (seen.insert(Encode(next)).second)
                frontier.push(next);
        }
    }
    EXPECT_EQ(seen.size(), 362880u);
}

// Random sessions of hovering, clicking, dealing and ticking, checked after every step against
// what the screen must show.
TEST_F(PuzzleTest, RandomPlayKeepsBoardScreenAndCountInStep)
{
    std::mt19937 chooser(20021);
    std::uniform_int_distribution<int> action(0, 99);
    std::uniform_int_distribution<int> cell(1, 9);
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    int wins = 0;
    for (int step = 0; step < 50000; ++step) {
        const int roll = action(chooser);
        if (roll < 1) {
            random.Script({draw(chooser), draw(chooser), draw(chooser), draw(chooser), draw(chooser),
                draw(chooser), draw(chooser), draw(chooser), draw(chooser)});
            puzzle.NewGame();
        } else if (roll < 2) {
            random.Script(ScriptedRandom::DrawsPicking(PicksDealing(kOneTurnOfEachBlockFromSolved[cell(chooser) % 4])));
            puzzle.NewGame();
        } else if (roll < 45) {
            puzzle.HoverCell(static_cast<std::int16_t>(cell(chooser)));
        } else if (roll < 90) {
            puzzle.RotateBlock();
        } else if (view.clockRunning) {
            puzzle.TickClock();
        }
        const auto& state = puzzle.state();
        if (state.selected == 0)
            continue;  // no game dealt yet
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_NO_FATAL_FAILURE(CheckBoardHoldsOneToNineAsShown(state, view));
        ASSERT_EQ(view.count, std::to_string(state.correct));  // so the state counts the cells in place
        ASSERT_EQ(std::count(view.markers.begin(), view.markers.end(), true), 1);
        ASSERT_TRUE(view.markers[state.selected - 1]);
        ASSERT_EQ(view.clockRunning, state.stopped == 0);
        if (state.stopped != 0) {
            ASSERT_EQ(state.correct, 9) << "only a win closes a dealt board";
        }
        wins = view.wins;
    }
    EXPECT_GT(wins, 0) << "the session should have stumbled on at least one win";
}
