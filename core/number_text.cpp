// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle.h"

namespace tilvar {

std::string NumberText(std::int64_t value) { return std::to_string(value); }

std::string TwoDigits(std::int64_t value)
{
    return value < 10 ? "0" + NumberText(value) : NumberText(value);
}

}  // namespace tilvar
