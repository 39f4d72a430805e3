// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_source.h"

#include <chrono>

namespace tilvar {

void ClockSeededRandom::SeedFromClock()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    const auto bits = static_cast<std::uint64_t>(ticks);
    std::seed_seq seed{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
    engine_.seed(seed);
}

double ClockSeededRandom::Next()
{
    // The top 53 bits scaled by 2^-53 give every double in [0, 1) on an even grid and can never
    // round up to 1, which std::generate_canonical does not promise.
    constexpr double kScale = 1.0 / static_cast<double>(std::uint64_t{1} << 53);
    return static_cast<double>(engine_() >> 11) * kScale;
}

}  // namespace tilvar
