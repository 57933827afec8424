// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/surface/PixelColor.h"

#include "ui/surface/SystemColors.h"

namespace zt::ui {

// Turns a colour value into an opaque pixel, through the desktop palette when the top bit is set
// and otherwise by moving its three channels.
Pixel PixelColor(pictures::TColor color) {
    const auto value = static_cast<std::uint32_t>(color);
    if ((value & 0x80000000u) != 0) {
        const std::uint32_t n = value - 0x80000000u;
        if (n >= static_cast<std::uint32_t>(pictures::kSystemColorCount)) return kOpaque;
        return kOpaque | (SystemColor(static_cast<int>(n)).rgb() & 0xFFFFFFu);
    }
    const std::uint32_t r = value & 0xFF;
    const std::uint32_t g = (value >> 8) & 0xFF;
    const std::uint32_t b = (value >> 16) & 0xFF;
    // Pure red, 0x0000FF, gives r = 0xFF and so kOpaque | 0xFF0000.
    return kOpaque | r << 16 | g << 8 | b;
}

}  // namespace zt::ui
