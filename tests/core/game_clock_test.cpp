// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle_fixture.h"

struct TickRow {
    std::string name;
    int ticks;
    std::string text;
    std::int32_t hours;
    int minutes;
    int seconds;
};

class ClockAfter : public PuzzleTableTest<TickRow> {};

TEST_P(ClockAfter, ShowsHoursMinutesSeconds)
{
    StartGameDealing("2 1 3 / 4 5 6 / 7 8 9");
    Tick(GetParam().ticks - 1);
    EXPECT_EQ(puzzle.TickClock(), GetParam().text);
    EXPECT_EQ(puzzle.state().hours, GetParam().hours);
    EXPECT_EQ(puzzle.state().minutes, GetParam().minutes);
    EXPECT_EQ(puzzle.state().seconds, GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(, ClockAfter,
    ::testing::Values(TickRow{"TheFirstTick", 1, "00:00:01", 0, 0, 1},
        TickRow{"FiftyNineSeconds", 59, "00:00:59", 0, 0, 59},
        TickRow{"OneMinute", 60, "00:01:00", 0, 1, 0},
        TickRow{"FiftyNineMinutesFiftyNine", 3599, "00:59:59", 0, 59, 59},
        TickRow{"OneHour", 3600, "01:00:00", 1, 0, 0},
        TickRow{"TenHours", 36000, "10:00:00", 10, 0, 0},
        TickRow{"AHundredHoursGrowsAThirdDigit", 360000, "100:00:00", 100, 0, 0}),
    RowName());

struct DigitsRow {
    std::string name;
    std::int64_t value;
    std::string text;
};

class TwoDigits : public ::testing::TestWithParam<DigitsRow> {};

TEST_P(TwoDigits, PadsOnlySingleDigits)
{
    EXPECT_EQ(tilvar::TwoDigits(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(, TwoDigits,
    ::testing::Values(DigitsRow{"Zero", 0, "00"}, DigitsRow{"Nine", 9, "09"}, DigitsRow{"Ten", 10, "10"},
        DigitsRow{"FiftyNine", 59, "59"}, DigitsRow{"AHundred", 100, "100"}),
    RowName());

TEST(NumberText, IsTheBareDigits)
{
    EXPECT_EQ(tilvar::NumberText(0), "0");
    EXPECT_EQ(tilvar::NumberText(7), "7");
    EXPECT_EQ(tilvar::NumberText(12345), "12345");
}
