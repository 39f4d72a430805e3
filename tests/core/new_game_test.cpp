// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "named_deals.h"
#include "puzzle_fixture.h"

using ::testing::ElementsAre;
using tilvar::kFalse;

TEST_F(PuzzleTest, NewGameClearsSelectsBlock1DealsThenStartsTheClock)
{
    constexpr std::string_view deal = "3 1 2 / 4 9 6 / 8 7 5";
    random.Script(ScriptedRandom::DrawsPicking(PicksDealing(deal)));
    puzzle.NewGame();

    std::vector<std::string> expected;
    for (int cell = 1; cell <= 9; ++cell)
        expected.push_back("cell " + std::to_string(cell) + " ''");
    expected.insert(expected.end(), {"marker 1 off", "marker 2 off", "marker 3 off", "marker 4 off", "marker 1 on"});
    const auto deal_calls = RescoreCalls(deal, 2);
    expected.insert(expected.end(), deal_calls.begin(), deal_calls.end());
    expected.push_back("clock on");
    EXPECT_EQ(view.TakeCalls(), expected);

    const auto& state = puzzle.state();
    EXPECT_EQ(state.stopped, kFalse);
    EXPECT_EQ(state.selected, 1);
    EXPECT_EQ(state.correct, 2);
    EXPECT_EQ(BoardText(state), deal);
    EXPECT_EQ(state.hours, 0);
    EXPECT_EQ(state.minutes, 0);
    EXPECT_EQ(state.seconds, 0);
    EXPECT_EQ(random.seedings, 2) << "the deal seeds once before filling the board and once before drawing";
}

struct RestartRow {
    std::string name;
    bool winFirst;
};

class StartGameAgain : public PuzzleTableTest<RestartRow> {};

TEST_P(StartGameAgain, DealsAnewWithBlock1AndTheClockAtZero)
{
    StartGameDealing(kOneTurnOfBlock4FromSolved);
    Tick(3725);
    puzzle.HoverCell(9);
    if (GetParam().winFirst)
        puzzle.RotateBlock();
    StartGameDealing("9 8 7 / 6 5 4 / 3 2 1");

    const auto& state = puzzle.state();
    EXPECT_EQ(state.stopped, kFalse);
    EXPECT_EQ(state.selected, 1);
    EXPECT_EQ(view.markers, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(BoardText(state), "9 8 7 / 6 5 4 / 3 2 1");
    EXPECT_EQ(view.count, "1");
    EXPECT_TRUE(view.clockRunning);
    EXPECT_EQ(puzzle.TickClock(), "00:00:01");
}

INSTANTIATE_TEST_SUITE_P(, StartGameAgain,
    ::testing::Values(RestartRow{"DuringAGame", false}, RestartRow{"AfterAWin", true}), RowName());

struct DrawRow {
    std::string name;
    std::vector<double> draws;
    std::string_view deal;
};

class DealFromDraws : public PuzzleTableTest<DrawRow> {};

TEST_P(DealFromDraws, SwapsEachPositionWithTheDrawnOne)
{
    random.Script(GetParam().draws);
    puzzle.NewGame();
    EXPECT_EQ(BoardText(puzzle.state()), GetParam().deal);
}

INSTANTIATE_TEST_SUITE_P(, DealFromDraws,
    ::testing::Values(
        DrawRow{"EveryDrawPickingItsOwnPositionLeavesTheBoardSolved",
            ScriptedRandom::DrawsPicking({1, 2, 3, 4, 5, 6, 7, 8, 9}), "1 2 3 / 4 5 6 / 7 8 9"},
        DrawRow{"DrawsOfZeroAlwaysPickPosition1", {0.0}, "9 1 2 / 3 4 5 / 6 7 8"},
        DrawRow{"DrawsJustBelowOneAlwaysPickPosition9", {0.9999999999}, "9 1 2 / 3 4 5 / 6 7 8"}),
    RowName());
