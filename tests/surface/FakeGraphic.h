// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures with known pixels for the surface's tests and benchmarks.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "pictures/Graphic.h"

namespace zt::ui::testing {

// 0xAARRGGBB pixels, as given.
class FakeGraphic : public pictures::Graphic {
public:
    // The cast widens the width before the multiplication, so the pixel count is computed in
    // size_t and not in int.
    FakeGraphic(int width, int height, std::uint32_t argb = 0xFF000000u)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, argb) {}
    // Delegates to the filling constructor first, so that pixels_ has its full size before At
    // writes into it. The callback runs once for each position, row by row, and is not kept.
    FakeGraphic(int width, int height, const std::function<std::uint32_t(int x, int y)>& pixel)
        : FakeGraphic(width, height) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) At(x, y) = pixel(x, y);
    }

    pictures::GraphicKind Kind() const override { return pictures::GraphicKind::Bitmap; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // Nothing is clipped: the rectangle must lie inside the picture. The stride counts pixels, not
    // bytes, so with a stride of 10, row 2 and column 3 land in dst[23].
    void ToArgb32(int x, int y, int w, int h, std::uint32_t* dst, std::ptrdiff_t dstStride) const override {
        // Adds up over all calls and is not reset here; two calls for 4 x 3 pixels add 24.
        converted += static_cast<std::int64_t>(w) * h;
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) dst[row * dstStride + col] = Pixel(x + col, y + row);
    }

    // No range check: an x equal to the width reaches the first pixel of the next row.
    std::uint32_t& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::uint32_t Pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    mutable std::int64_t converted = 0;  // pixels handed out by ToArgb32

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

// 8 bits a pixel with a 256-colour table, like a palette picture of a library.
class IndexedGraphic : public pictures::Graphic {
public:
    IndexedGraphic(int width, int height, std::uint8_t seed) : width_(width), height_(height) {
        indices_.resize(static_cast<std::size_t>(width) * height);
        // Blocks of 8 x 8 pixels share an index. With seed 3, pixel (17, 9) gets 2 + 1 + 3 = 6;
        // sums above 255 wrap.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                indices_[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>((x / 8 + y / 8 + seed) & 0xFF);
        // Entry 2 with seed 1 is 0x020406 + 0x030201, giving 0xFF050607. The mask is needed
        // because high entries outgrow 24 bits (255 * 0x010203 is 0x010100FD) and would spill into
        // alpha.
        for (int i = 0; i < 256; ++i)
            palette_[static_cast<std::size_t>(i)] = 0xFF000000u | (static_cast<std::uint32_t>(i * 0x010203 + seed * 0x030201) & 0xFFFFFFu);
    }
    pictures::GraphicKind Kind() const override { return pictures::GraphicKind::Dib; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void ToArgb32(int x, int y, int w, int h, std::uint32_t* dst, std::ptrdiff_t dstStride) const override {
        for (int row = 0; row < h; ++row) {
            const std::uint8_t* src = indices_.data() + static_cast<std::size_t>(y + row) * width_ + x;
            for (int col = 0; col < w; ++col) dst[row * dstStride + col] = palette_[src[col]];
        }
    }
    // One byte a pixel plus 1024 for the table: 60 x 40 gives 3424.
    std::size_t Bytes() const { return indices_.size() + sizeof(palette_); }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> indices_;
    std::array<std::uint32_t, 256> palette_{};
};

}  // namespace zt::ui::testing
