// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stand-in picture of the tests and benchmarks: a size and pixels known
// in advance, with no stored format to decode.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "pictures/Graphic.h"

namespace zt::testing {

class FakeGraphic : public pictures::Graphic {
public:
    // One colour all over, opaque black unless told; nothing is kept per
    // pixel, so a fake that only needs a size costs nothing however large.
    FakeGraphic(int width, int height, std::uint32_t argb = 0xFF000000u)
        : width_(width), height_(height), fill_(argb) {}
    // 0xAARRGGBB pixels, top row first.
    FakeGraphic(int width, int height, std::vector<std::uint32_t> pixels)
        : width_(width), height_(height), argb_(std::move(pixels)) {}
    FakeGraphic(int width, int height, const std::function<std::uint32_t(int x, int y)>& pixel)
        : width_(width), height_(height), argb_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) argb_[Index(x, y)] = pixel(x, y);
    }

    // One byte a pixel through a table of 256 colours, as the pictures of a
    // packed library are: blocks of 8 x 8 whose colours depend on seed.
    static std::unique_ptr<FakeGraphic> Indexed(int width, int height, std::uint8_t seed) {
        auto g = std::make_unique<FakeGraphic>(width, height);
        g->indices_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                g->indices_[g->Index(x, y)] = static_cast<std::uint8_t>((x / 8 + y / 8 + seed) & 0xFF);
        for (int i = 0; i < 256; ++i)
            g->palette_[static_cast<std::size_t>(i)] =
                0xFF000000u | (static_cast<std::uint32_t>(i * 0x010203 + seed * 0x030201) & 0xFFFFFFu);
        return g;
    }

    pictures::GraphicKind Kind() const override { return pictures::GraphicKind::Dib; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void ToArgb32(int x, int y, int w, int h, std::uint32_t* dst, std::ptrdiff_t dstStride) const override {
        converted_ += static_cast<std::int64_t>(w) * h;
        for (int row = 0; row < h; ++row) {
            std::uint32_t* out = dst + row * dstStride;
            const std::size_t from = Index(x, y + row);
            if (!indices_.empty()) {
                const std::uint8_t* src = indices_.data() + from;
                for (int col = 0; col < w; ++col) out[col] = palette_[src[col]];
            } else if (!argb_.empty()) {
                const std::uint32_t* src = argb_.data() + from;
                for (int col = 0; col < w; ++col) out[col] = src[col];
            } else {
                for (int col = 0; col < w; ++col) out[col] = fill_;
            }
        }
    }

    // Pixels handed out by ToArgb32 so far.
    std::int64_t Converted() const { return converted_; }
    // What the pixels take in memory.
    std::size_t Bytes() const {
        if (!indices_.empty()) return indices_.size() + sizeof(palette_);
        return argb_.size() * sizeof(std::uint32_t);
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::uint32_t fill_ = 0;
    std::vector<std::uint32_t> argb_;
    std::vector<std::uint8_t> indices_;
    std::array<std::uint32_t, 256> palette_{};
    mutable std::int64_t converted_ = 0;
};

}  // namespace zt::testing
