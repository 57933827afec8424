// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one pseudo-random generator. The window seeds it once from the
// clock and hands it to the game as its RandomSource.
#include <cstdint>
#include <random>

namespace zt::game {

class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // Uniform in 0 .. n-1; 0 when n is not positive.
    int operator()(int n);

private:
    std::mt19937 engine_;
};

}  // namespace zt::game
