// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace zt::pictures {

// Pixels as 0xAARRGGBB, top row first.
struct RgbaImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

inline constexpr const char* kPngInvalid = "PNG image is not valid";

// Decodes a PNG image (libpng); throws ReadError(kPngInvalid) on damaged
// data, or the picture-size message beyond the decoders' limits.
RgbaImage DecodePng(std::span<const std::uint8_t> data);

}  // namespace zt::pictures
