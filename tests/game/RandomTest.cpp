// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "game/Random.h"

namespace zt::game {
namespace {

// Checks that random(n) stays within 0 to n - 1, spreads evenly, and repeats for an equal seed.
TEST(Random, StaysInRangeAndReachesEveryValue) {
    Random random(42);
    for (int n : {1, 2, 3, 7, 101, 256}) {
        std::vector<int> seen(static_cast<std::size_t>(n), 0);
        for (int i = 0; i < 200 * n; ++i) {
            const int r = random(n);
            // A failed ASSERT leaves the test, so a bad value never indexes seen.
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
            ++seen[static_cast<std::size_t>(r)];
        }
        // The spread is about 14 around 200, so 100 is a loose bound.
        for (int count : seen) EXPECT_GT(count, 100) << n;  // about 200 each
    }
    EXPECT_EQ(random(0), 0);
    EXPECT_EQ(random(-5), 0);
}

TEST(Random, SameSeedSameSequence) {
    Random a(7), b(7), c(8);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 50; ++i) {
        sa.push_back(a(1000));
        sb.push_back(b(1000));
        sc.push_back(c(1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
}

}  // namespace
}  // namespace zt::game
