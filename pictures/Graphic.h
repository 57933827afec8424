// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

namespace zt::pictures {

enum class GraphicKind { Dib, Bitmap, Icon, Metafile };

// A decoded picture. Each keeps its own pixel format; pixels are converted
// only when something is drawn or exported.
class Graphic {
public:
    virtual ~Graphic() = default;
    virtual GraphicKind Kind() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }

    // Writes the rectangle (x, y, w, h), which lies inside the picture, as
    // 0xAARRGGBB pixels, top row first; dstStride counts pixels. Formats
    // without alpha give 255.
    virtual void ToArgb32(int x, int y, int w, int h, std::uint32_t* dst, std::ptrdiff_t dstStride) const = 0;
    // Memory the pixels take, or will take once drawn, beyond the bytes of
    // the file they came from: what a library's budget counts.
    virtual std::uint64_t MemoryBytes() const {
        return Empty() ? 0 : std::uint64_t(Width()) * std::uint64_t(Height()) * 4;
    }
};

}  // namespace zt::pictures
