// SPDX-License-Identifier: GPL-3.0-or-later
#include "sounds/Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zt::sounds {
namespace {

struct Tone {
    double StartMs;
    double LengthMs;
    double Hz;        // at the start
    double EndHz;     // glides to this
    double Level;     // peak, 0 .. 1
    double DecayMs;   // time to fall to 1/e
    double Overtone;  // level of the octave above, relative
};

// A few milliseconds of rise, an exponential fall and a short fade at the end,
// so no tone starts or stops with a click.
void AddTone(std::vector<double>& out, const Tone& tone) {
    const auto first = static_cast<std::size_t>(tone.StartMs * kSampleRate / 1000.0);
    const auto count = static_cast<std::size_t>(tone.LengthMs * kSampleRate / 1000.0);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    const double attack = 0.003 * kSampleRate;
    const double release = 0.008 * kSampleRate;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double along = static_cast<double>(i) / static_cast<double>(count);
        const double hz = tone.Hz * std::pow(tone.EndHz / tone.Hz, along);
        phase += 2.0 * std::numbers::pi * hz / kSampleRate;
        double envelope = std::exp(-t * 1000.0 / tone.DecayMs);
        envelope *= std::min(1.0, static_cast<double>(i) / attack);
        envelope *= std::min(1.0, static_cast<double>(count - i) / release);
        const double wave = std::sin(phase) + tone.Overtone * std::sin(2.0 * phase);
        out[first + i] += tone.Level * envelope * wave / (1.0 + tone.Overtone);
    }
}

std::vector<Tone> Score(Effect effect) {
    switch (effect) {
        case Effect::TileTurn:  // a soft flick, falling
            return {{0, 45, 1400, 700, 0.22, 14, 0.3}};
        case Effect::PairFound:  // two rising bell notes, C6 then G6
            return {{0, 140, 1046.5, 1046.5, 0.30, 70, 0.4}, {90, 320, 1568.0, 1568.0, 0.30, 110, 0.4}};
        case Effect::PairTurnedBack:  // two low falling notes
            return {{0, 120, 440.0, 415.3, 0.26, 80, 0.2}, {100, 200, 329.6, 311.1, 0.26, 90, 0.2}};
        case Effect::Win:  // C5 E5 G5 C6, the last one held
            return {{0, 160, 523.3, 523.3, 0.28, 110, 0.4},
                    {110, 160, 659.3, 659.3, 0.28, 110, 0.4},
                    {220, 160, 784.0, 784.0, 0.28, 110, 0.4},
                    {330, 700, 1046.5, 1046.5, 0.32, 260, 0.4}};
    }
    return {};
}

}  // namespace

std::vector<std::int16_t> Render(Effect effect) {
    std::vector<double> mix;
    for (const Tone& tone : Score(effect)) AddTone(mix, tone);
    std::vector<std::int16_t> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [](double v) {
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    });
    return samples;
}

}  // namespace zt::sounds
