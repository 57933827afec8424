// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound effects, made from a few tones each: short, soft and in one key,
// so that a fast player's presses do not turn into noise.
#include <cstdint>
#include <vector>

namespace zt::sounds {

inline constexpr int kSampleRate = 48000;  // mono, signed 16-bit

enum class Effect : std::uint8_t { TileTurn, PairFound, PairTurnedBack, Win };
inline constexpr int kEffectCount = 4;

// The samples of one effect; the same every time.
std::vector<std::int16_t> Render(Effect effect);

}  // namespace zt::sounds
