// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "sounds/Effects.h"
#include "sounds/Mixer.h"

namespace zt::sounds {
namespace {

// Renders the listed effects to 16-bit samples and checks their length, loudness and quiet edges,
// then checks that a mixer adds up overlapping voices. The mixer test uses Render's output as its
// reference, so it relies on Render giving equal samples on repeated calls, which the first test
// asserts.
constexpr std::array kEffects{Effect::TileTurn, Effect::PairFound, Effect::PairTurnedBack, Effect::Win};

// Samples are widened to int first, so -32768 gives 32768 instead of overflowing. An empty range
// gives 0.
int Peak(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::abs(int{s[i]}));
    return peak;
}

TEST(EffectsTest, EachIsShortAudibleWithHeadroomAndStartsAndEndsWithoutAClick) {
    for (Effect effect : kEffects) {
        SCOPED_TRACE(static_cast<int>(effect));
        const std::vector<std::int16_t> s = Render(effect);
        EXPECT_GT(s.size(), std::size_t{kSampleRate / 50});       // longer than 20 ms
        EXPECT_LT(s.size(), std::size_t{kSampleRate * 12 / 10});  // under 1.2 s
        // The peak has to lie between 4095 and 19660, both excluded.
        EXPECT_GT(Peak(s, 0, s.size()), 32767 / 8);
        EXPECT_LT(Peak(s, 0, s.size()), 32767 * 6 / 10);  // room for a few at once
        // The first and last 0.5 ms rise from and fall to near silence.
        EXPECT_LT(Peak(s, 0, 24), 1200);
        EXPECT_LT(Peak(s, s.size() - 24, s.size()), 1200);
        EXPECT_EQ(s, Render(effect));
    }
    EXPECT_NE(Render(Effect::PairFound), Render(Effect::PairTurnedBack));
}

TEST(MixerTest, OverlappingEffectsAreSummedAndClampedThenTheMixerFallsIdle) {
    Mixer mixer;
    EXPECT_FALSE(mixer.Busy());
    // The 7s show that an idle mixer overwrites the block with silence rather than adding to it.
    std::vector<std::int16_t> block(256, 7);
    mixer.Mix(block);
    EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](std::int16_t v) { return v == 0; }));

    const std::vector<std::int16_t> one = Render(Effect::Win);
    mixer.Start(Effect::Win);
    mixer.Start(Effect::Win);
    EXPECT_TRUE(mixer.Busy());
    // The 100 extra samples must come out silent, and mixing past the end is what retires both
    // voices.
    std::vector<std::int16_t> mixed(one.size() + 100);
    mixer.Mix(mixed);
    // A sample of 18000 doubles to 36000 and is held at 32767.
    for (std::size_t i = 0; i < one.size(); i += 97) ASSERT_EQ(mixed[i], std::clamp(2 * one[i], -32768, 32767)) << i;
    EXPECT_TRUE(std::all_of(mixed.begin() + static_cast<std::ptrdiff_t>(one.size()), mixed.end(),
                            [](std::int16_t v) { return v == 0; }));
    EXPECT_FALSE(mixer.Busy());

    // Eight at the very most: a held key does not pile up voices.
    for (int i = 0; i < 100; ++i) mixer.Start(Effect::Win);
    std::vector<std::int16_t> crowd(one.size());
    mixer.Mix(crowd);
    for (std::size_t i = 0; i < one.size(); i += 97) ASSERT_EQ(crowd[i], std::clamp(8 * one[i], -32768, 32767)) << i;
}

}  // namespace
}  // namespace zt::sounds
