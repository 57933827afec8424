// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Icons (class TIcon): an icon file with BMP or PNG images; the largest,
// deepest image is the picture.
#include <cstdint>
#include <memory>
#include <span>

#include "bytes/ByteReader.h"
#include "pictures/DibImage.h"
#include "pictures/Graphic.h"
#include "pictures/Png.h"

namespace zt::pictures {

inline constexpr const char* kIconInvalid = "Icon image is not valid";

class TIcon : public Graphic {
public:
    GraphicKind Kind() const override { return GraphicKind::Icon; }
    int Width() const override;
    int Height() const override;
    // Real alpha: the image's own alpha channel, else its AND mask.
    void ToArgb32(int x, int y, int w, int h, std::uint32_t* dst, std::ptrdiff_t dstStride) const override;

    // Bit depth of the chosen image (PNG: bits per sample times samples).
    int BitDepth() const { return depth_; }
    bool IsPng() const { return png_.Width > 0; }

private:
    friend std::unique_ptr<TIcon> ReadIcon(bytes::ByteReader&, const std::shared_ptr<const void>&);
    std::unique_ptr<DibPixels> dib_;
    std::span<const std::uint8_t> mask_;  // AND mask rows, bottom row first; empty: opaque
    std::vector<std::uint8_t> ownedMask_;
    std::shared_ptr<const void> keepAlive_;
    std::size_t maskStride_ = 0;
    RgbaImage png_;
    int depth_ = 0;
};

// Reads TIcon data: the rest of the block is an icon file. No bytes at all
// give an empty icon.
std::unique_ptr<TIcon> ReadIcon(bytes::ByteReader& reader, const std::shared_ptr<const void>& owner);

}  // namespace zt::pictures
