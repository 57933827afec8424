// SPDX-License-Identifier: GPL-3.0-or-later
#include "sounds/Mixer.h"

#include <algorithm>
#include <limits>

namespace zt::sounds {

// Rendered once: a few hundred kilobytes at most, and no work at a press.
Mixer::Mixer() {
    for (int i = 0; i < kEffectCount; ++i)
        rendered_[static_cast<std::size_t>(i)] = Render(static_cast<Effect>(i));
}

void Mixer::Start(Effect effect) {
    // A held key or a frantic player: more than a few at once is only louder.
    constexpr std::size_t kMostVoices = 8;
    if (voices_.size() == kMostVoices) voices_.erase(voices_.begin());
    voices_.push_back({&rendered_[static_cast<std::size_t>(effect)], 0});
}

void Mixer::Mix(std::span<std::int16_t> out) {
    std::vector<std::int32_t> sum(out.size(), 0);
    for (Voice& voice : voices_) {
        const std::size_t n = std::min(out.size(), voice.Samples->size() - voice.Position);
        for (std::size_t i = 0; i < n; ++i) sum[i] += (*voice.Samples)[voice.Position + i];
        voice.Position += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.Position == v.Samples->size(); });
    static constexpr std::int32_t lo = std::numeric_limits<std::int16_t>::min();
    static constexpr std::int32_t hi = std::numeric_limits<std::int16_t>::max();
    std::transform(sum.begin(), sum.end(), out.begin(),
                   [](std::int32_t v) { return static_cast<std::int16_t>(std::clamp(v, lo, hi)); });
}

}  // namespace zt::sounds
