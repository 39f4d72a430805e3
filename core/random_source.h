// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

namespace tilvar {

// Where a deal draws its numbers from. Tests substitute a scripted source to know the deal.
class RandomSource {
public:
    virtual void SeedFromClock() = 0;
    // A number uniformly distributed in [0, 1).
    virtual double Next() = 0;

protected:
    ~RandomSource() = default;
};

// The standard 64-bit Mersenne Twister, seeded from a nanosecond clock so that two deals
// started within the same second still differ.
class ClockSeededRandom final : public RandomSource {
public:
    void SeedFromClock() override;
    double Next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace tilvar
