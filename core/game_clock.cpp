// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle.h"

namespace tilvar {

namespace {
constexpr int kSixty = 60;
}

// The clock counts ticks, not elapsed time: a late tick is not made up.
std::string Puzzle::TickClock()
{
    ++state_.seconds;
    if (state_.seconds == kSixty) {
        ++state_.minutes;
        state_.seconds = 0;
    }
    if (state_.minutes == kSixty) {
        state_.minutes = 0;
        ++state_.hours;
    }
    return TwoDigits(state_.hours) + ":" + TwoDigits(state_.minutes) + ":" + TwoDigits(state_.seconds);
}

std::string TwoDigits(std::int64_t value)
{
    return value < 10 ? "0" + NumberText(value) : NumberText(value);
}

}  // namespace tilvar
