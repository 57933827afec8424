// SPDX-License-Identifier: GPL-3.0-or-later
// The icon reader alone: the input is an icon file, directory, BMP and PNG
// images. Whatever decodes must stay within the size limits, and give the
// same pixels when read from a copy that is gone before they are drawn.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "bytes/ByteReader.h"
#include "pictures/DibImage.h"
#include "pictures/Errors.h"
#include "pictures/IconReader.h"

using Cursor = zt::bytes::ByteReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::pictures;
    // Held by a do-nothing owner where libFuzzer put it, so the images stay
    // views into the input and reads past it are caught.
    const std::shared_ptr<const void> owner(data, [](const void*) {});
    Cursor reader{std::span<const std::uint8_t>(data, size)};
    std::unique_ptr<TIcon> icon;
    try {
        icon = ReadIcon(reader, owner);
    } catch (const ReadError&) {
        return 0;
    }
    if (!icon) std::abort();
    if (!reader.AtEnd()) std::abort();  // the icon is the rest of the block
    if (icon->Empty()) return 0;

    const std::int64_t w = icon->Width();
    const std::int64_t h = icon->Height();
    if (w > kMaxPictureSide || h > kMaxPictureSide) std::abort();
    const int depth = icon->BitDepth();
    if (!icon->IsPng() && depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32) {
        std::abort();
    }

    const int cw = static_cast<int>(std::min<std::int64_t>(w, 256));
    const int ch = static_cast<int>(std::min<std::int64_t>(h, 256));
    std::vector<std::uint32_t> viewed(static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch));
    icon->ToArgb32(0, 0, cw, ch, viewed.data(), cw);
    // Below 32 bits a BMP image has no alpha of its own: the AND mask makes
    // a pixel either opaque or clear.
    if (!icon->IsPng() && depth != 32) {
        for (const std::uint32_t p : viewed) {
            if ((p >> 24) != 0 && (p >> 24) != 0xFF) std::abort();
        }
    }
    // An odd corner, for the packed 1- and 4-bit offsets and the mask bits.
    std::uint32_t corner[64];
    const int x = static_cast<int>(std::min<std::int64_t>(w - 1, 3));
    icon->ToArgb32(x, static_cast<int>(h - 1), static_cast<int>(std::min<std::int64_t>(w - x, 64)), 1, corner, 0);

    // Without an owner the reader must copy what it keeps: the copy it read
    // from is freed before the pixels are drawn.
    std::unique_ptr<TIcon> copied;
    {
        const std::vector<std::uint8_t> scratch(data, data + size);
        Cursor again{std::span<const std::uint8_t>(scratch)};
        copied = ReadIcon(again, nullptr);
    }
    if (copied->Width() != w || copied->Height() != h || copied->BitDepth() != depth) std::abort();
    std::vector<std::uint32_t> fromCopy(viewed.size());
    copied->ToArgb32(0, 0, cw, ch, fromCopy.data(), cw);
    if (fromCopy != viewed) std::abort();
    return 0;
}
