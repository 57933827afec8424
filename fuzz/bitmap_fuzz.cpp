// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap reader alone: the input is a BMP file, the target adds the
// length in front as the picture stream stores it. Whatever decodes must
// stay within the size limits, keep its rows inside the input, and give the
// same pixels when read from a copy that is gone before they are drawn.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "bytes/ByteReader.h"
#include "pictures/BitmapReader.h"
#include "pictures/Errors.h"

namespace {

using namespace zt::pictures;

using Cursor = zt::bytes::ByteReader;

std::vector<std::uint8_t> WithLength(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> block(4 + size);
    const auto n = static_cast<std::uint32_t>(size);
    for (int i = 0; i < 4; ++i) block[i] = static_cast<std::uint8_t>(n >> (8 * i));
    if (size != 0) std::memcpy(block.data() + 4, data, size);
    return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> block = WithLength(data, size);
    // The block is exactly as long as its bytes, so a read past it is caught.
    const std::shared_ptr<const void> owner(block.data(), [](const void*) {});
    Cursor reader{std::span<const std::uint8_t>(block)};
    std::unique_ptr<TBitmap> bitmap;
    try {
        bitmap = ReadBitmap(reader, owner);
    } catch (const ReadError&) {
        return 0;
    }
    if (!bitmap) std::abort();
    // The length said where the bitmap ends.
    if (!reader.AtEnd()) std::abort();
    if (bitmap->Empty()) return 0;

    const DibPixels& px = bitmap->Pixels();
    const std::int64_t w = bitmap->Width();
    const std::int64_t h = bitmap->Height();
    if (w > kMaxPictureSide || h > kMaxPictureSide) std::abort();
    if (px.Stride() != DibStride(static_cast<std::uint64_t>(w), static_cast<unsigned>(px.BitCount()))) std::abort();
    if (px.Stride() * static_cast<std::uint64_t>(h) > kMaxPictureBytes) std::abort();
    if (px.Compression() == DibCompression::None) {
        // Stored rows are a view into the input: every row lies inside it.
        if (!px.SharesBytes()) std::abort();
        const std::uint8_t* begin = block.data();
        const std::uint8_t* end = block.data() + block.size();
        for (const int y : {0, static_cast<int>(h) - 1}) {
            const std::uint8_t* row = px.ScanLine(y);
            if (row < begin || row + px.Stride() > end) std::abort();
        }
    }

    // Run-length pictures expand whole on first use; a few bytes may ask for
    // 64 MiB, which is allowed but makes fuzzing crawl.
    if (w * h > (std::int64_t{1} << 20)) return 0;
    const int cw = static_cast<int>(std::min<std::int64_t>(w, 256));
    const int ch = static_cast<int>(std::min<std::int64_t>(h, 256));
    std::vector<std::uint32_t> viewed(static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch));
    bitmap->ToArgb32(0, 0, cw, ch, viewed.data(), cw);
    // Only 16 and 32 bits have an alpha channel.
    if (px.Alpha().Width == 0 || (px.BitCount() != 16 && px.BitCount() != 32)) {
        for (const std::uint32_t p : viewed) {
            if ((p >> 24) != 0xFF) std::abort();
        }
    }

    // Without an owner the reader must copy what it keeps: the copy it read
    // from is freed before the pixels are drawn.
    std::unique_ptr<TBitmap> copied;
    {
        const std::vector<std::uint8_t> scratch = block;
        Cursor again{std::span<const std::uint8_t>(scratch)};
        copied = ReadBitmap(again, nullptr);
    }
    if (copied->Width() != w || copied->Height() != h) std::abort();
    std::vector<std::uint32_t> fromCopy(viewed.size());
    copied->ToArgb32(0, 0, cw, ch, fromCopy.data(), cw);
    if (fromCopy != viewed) std::abort();
    return 0;
}
