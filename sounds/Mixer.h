// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Effects that overlap are summed: a pair found while the second tile's flick
// still sounds plays both. The output thread asks for blocks while Busy().
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "sounds/Effects.h"

namespace zt::sounds {

class Mixer {
public:
    Mixer();

    // From the start of the next block.
    void Start(Effect effect);
    // Stops everything that sounds.
    void Silence() { voices_.clear(); }
    bool Busy() const { return !voices_.empty(); }
    // Fills out with what sounds, silence after it ends.
    void Mix(std::span<std::int16_t> out);

private:
    struct Voice {
        const std::vector<std::int16_t>* Samples;
        std::size_t Position;
    };
    std::array<std::vector<std::int16_t>, kEffectCount> rendered_;
    std::vector<Voice> voices_;
};

}  // namespace zt::sounds
