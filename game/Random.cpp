// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Random.h"

namespace zt::game {

// Draws from the seeded engine; an n of 1 or less consumes nothing.
int Random::operator()(int n) {
    if (n <= 1) return 0;
    std::uniform_int_distribution<int> pick(0, n - 1);
    return pick(engine_);
}

}  // namespace zt::game
