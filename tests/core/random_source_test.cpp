// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <set>

#include "puzzle_fixture.h"

TEST(ClockSeededRandom, DrawsFromZeroUpToButNotIncludingOneAcrossTheWholeRange)
{
    tilvar::ClockSeededRandom random;
    random.SeedFromClock();
    std::array<int, 9> ninths{};
    for (int i = 0; i < 90000; ++i) {
        const double u = random.Next();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        ++ninths[static_cast<int>(9 * u)];
    }
    for (int hits : ninths)
        EXPECT_GT(hits, 9000) << "each ninth of the range should get about 10000 draws";
}

TEST(ClockSeededRandom, SeedingAgainALittleLaterGivesAnotherSequence)
{
    tilvar::ClockSeededRandom random;
    random.SeedFromClock();
    const std::array<double, 3> first{random.Next(), random.Next(), random.Next()};
    random.SeedFromClock();
    const std::array<double, 3> second{random.Next(), random.Next(), random.Next()};
    EXPECT_NE(first, second);
}

// Real deals, straight after one another as fast presses would make them.
TEST(RealDeals, AreArrangementsOfOneToNineWithTheirCountOfCellsInPlaceShown)
{
    RecordingView view;
    tilvar::ClockSeededRandom random;
    tilvar::Puzzle puzzle(view, random);
    puzzle.SetUp();
    std::set<std::string> deals;
    for (int game = 0; game < 2000; ++game) {
        puzzle.NewGame();
        const auto& state = puzzle.state();
        SCOPED_TRACE(BoardText(state));
        ASSERT_NO_FATAL_FAILURE(CheckBoardHoldsOneToNineAsShown(state, view));
        deals.insert(BoardText(state));
    }
    EXPECT_GT(deals.size(), 1000u) << "back-to-back deals should rarely repeat";
}
