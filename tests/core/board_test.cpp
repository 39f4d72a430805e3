// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cell_blocks.h"
#include "named_deals.h"
#include "puzzle_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tilvar::kTrue;

TEST_F(PuzzleTest, SetUpFillsTheBlockTableClosesTheBoardAndWritesNothing)
{
    const auto& state = puzzle.state();
    EXPECT_EQ(state.corner[1], 1);
    EXPECT_EQ(state.corner[2], 2);
    EXPECT_EQ(state.corner[3], 4);
    EXPECT_EQ(state.corner[4], 5);
    EXPECT_EQ(state.stopped, kTrue);
    EXPECT_EQ(state.selected, 0);
    EXPECT_EQ(BoardText(state), "0 0 0 / 0 0 0 / 0 0 0");
    EXPECT_THAT(view.TakeCalls(), IsEmpty());
}

struct ClosedBoardRow {
    std::string name;
    bool playAWinFirst;
};

class ClosedBoard : public PuzzleTableTest<ClosedBoardRow> {};

TEST_P(ClosedBoard, IgnoresEveryHoverAndClick)
{
    if (GetParam().playAWinFirst) {
        StartGameDealing(kOneTurnOfBlock4FromSolved);
        puzzle.HoverCell(9);
        puzzle.RotateBlock();
        ASSERT_EQ(view.wins, 1);
        view.TakeCalls();
    }
    const tilvar::PuzzleState before = puzzle.state();
    for (std::int16_t cell = 9; cell >= 1; --cell) {
        puzzle.HoverCell(cell);
        puzzle.RotateBlock();
    }
    EXPECT_EQ(puzzle.state(), before);
    EXPECT_THAT(view.TakeCalls(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ClosedBoard,
    ::testing::Values(ClosedBoardRow{"BeforeTheFirstGame", false}, ClosedBoardRow{"AfterAWin", true}),
    RowName());

class HoverFromBlock1 : public PuzzleTableTest<CellSelecting> {};

TEST_P(HoverFromBlock1, SelectsTheFirstBlockHoldingTheCell)
{
    StartGameDealing(kSolved);
    EXPECT_EQ(puzzle.BlockHolding(GetParam().cell), GetParam().block);
    puzzle.HoverCell(static_cast<std::int16_t>(GetParam().cell));
    EXPECT_EQ(puzzle.state().selected, GetParam().block);
    if (GetParam().block == 1)
        EXPECT_THAT(view.TakeCalls(), IsEmpty());
    else
        EXPECT_THAT(view.TakeCalls(), ElementsAre("marker 1 off", "marker " + std::to_string(GetParam().block) + " on"));
}

INSTANTIATE_TEST_SUITE_P(, HoverFromBlock1, ::testing::ValuesIn(kBlockEachCellSelects), SentenceName());

struct BlockCellsRow {
    std::string name;
    int block;
    std::array<int, 4> cells;
};

class BlockCells : public PuzzleTableTest<BlockCellsRow> {};

TEST_P(BlockCells, AreTheFourAroundItsCornerInReadingOrder)
{
    EXPECT_EQ(puzzle.CellsOf(GetParam().block), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(, BlockCells,
    ::testing::Values(BlockCellsRow{"Block1IsTheTopLeftSquare", 1, {1, 2, 4, 5}},
        BlockCellsRow{"Block2IsTheTopRightSquare", 2, {2, 3, 5, 6}},
        BlockCellsRow{"Block3IsTheBottomLeftSquare", 3, {4, 5, 7, 8}},
        BlockCellsRow{"Block4IsTheBottomRightSquare", 4, {5, 6, 8, 9}}),
    RowName());

TEST_F(PuzzleTest, MovingFromCell3OntoCell5GoesBackToBlock1)
{
    StartGameDealing(kSolved);
    puzzle.HoverCell(3);
    puzzle.HoverCell(5);
    EXPECT_EQ(puzzle.state().selected, 1);
    EXPECT_THAT(view.TakeCalls(), ElementsAre("marker 1 off", "marker 2 on", "marker 2 off", "marker 1 on"));
}

TEST_F(PuzzleTest, MovingWithinTheSelectedBlockWritesNoMarker)
{
    StartGameDealing(kSolved);
    puzzle.HoverCell(7);
    view.TakeCalls();
    puzzle.HoverCell(8);
    puzzle.HoverCell(7);
    EXPECT_EQ(puzzle.state().selected, 3);
    EXPECT_THAT(view.TakeCalls(), IsEmpty());
}

struct TurnRow {
    std::string name;
    std::string_view deal;
    std::int16_t hoveredCell;
    std::string_view after;
    int count;
};

class OneTurn : public PuzzleTableTest<TurnRow> {};

TEST_P(OneTurn, MovesTheBlockClockwiseAndRewritesEveryCaption)
{
    StartGameDealing(GetParam().deal);
    puzzle.HoverCell(GetParam().hoveredCell);
    view.TakeCalls();
    puzzle.RotateBlock();
    EXPECT_EQ(BoardText(puzzle.state()), GetParam().after);
    EXPECT_EQ(puzzle.state().correct, GetParam().count);
    EXPECT_EQ(view.TakeCalls(), RescoreCalls(GetParam().after, GetParam().count));
}

INSTANTIATE_TEST_SUITE_P(, OneTurn,
    ::testing::Values(
        TurnRow{"SolvedBoardBlock1", kSolved, 1, "4 1 3 / 5 2 6 / 7 8 9", 5},
        TurnRow{"SolvedBoardBlock2", kSolved, 3, "1 5 2 / 4 6 3 / 7 8 9", 5},
        TurnRow{"SolvedBoardBlock3", kSolved, 7, "1 2 3 / 7 4 6 / 8 5 9", 5},
        TurnRow{"SolvedBoardBlock4", kSolved, 9, "1 2 3 / 4 8 5 / 7 9 6", 5},
        TurnRow{"ReversedBoardBlock4", "9 8 7 / 6 5 4 / 3 2 1", 9, "9 8 7 / 6 2 5 / 3 1 4", 0},
        TurnRow{"ShuffledBoardBlock1ChosenThroughTheCentre", "3 1 2 / 6 4 5 / 9 7 8", 5, "6 3 2 / 4 1 5 / 9 7 8", 1}),
    RowName());

struct HoverRow {
    std::string name;
    std::int16_t cell;
    int block;
};

class FourTurns : public PuzzleTableTest<HoverRow> {};

TEST_P(FourTurns, BringBoardAndCountBack)
{
    constexpr std::string_view deal = "5 9 1 / 4 2 8 / 3 6 7";
    StartGameDealing(deal);
    puzzle.HoverCell(GetParam().cell);
    for (int turn = 0; turn < 4; ++turn)
        puzzle.RotateBlock();
    EXPECT_EQ(puzzle.state().selected, GetParam().block);
    EXPECT_EQ(BoardText(puzzle.state()), deal);
    EXPECT_EQ(view.count, "1");
}

INSTANTIATE_TEST_SUITE_P(, FourTurns,
    ::testing::Values(HoverRow{"OfBlock1", 1, 1}, HoverRow{"OfBlock2", 3, 2}, HoverRow{"OfBlock3", 7, 3},
        HoverRow{"OfBlock4", 9, 4}),
    RowName());

TEST_F(PuzzleTest, TheTurnThatSolvesTheBoardStopsTheClockClosesTheBoardAndAnnouncesTheWin)
{
    StartGameDealing(kOneTurnOfBlock4FromSolved);
    puzzle.HoverCell(9);
    view.TakeCalls();
    puzzle.RotateBlock();
    auto expected = RescoreCalls(kSolved, 9);
    expected.insert(expected.end(), {"clock off", "won"});
    EXPECT_EQ(view.TakeCalls(), expected);
    EXPECT_EQ(puzzle.state().stopped, kTrue);
    EXPECT_TRUE(view.markers[3]) << "the last selected block stays marked";
}

TEST_F(PuzzleTest, ASolvedDealIsNoWinUntilATurnSolvesItAgain)
{
    StartGameDealing(kSolved);
    EXPECT_EQ(view.count, "9");
    EXPECT_EQ(puzzle.state().stopped, 0);
    puzzle.RotateBlock();
    EXPECT_EQ(view.count, "5");
    puzzle.RotateBlock();
    puzzle.RotateBlock();
    EXPECT_EQ(view.wins, 0);
    puzzle.RotateBlock();
    EXPECT_EQ(view.count, "9");
    EXPECT_EQ(view.wins, 1);
}
