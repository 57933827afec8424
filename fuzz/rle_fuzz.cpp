// SPDX-License-Identifier: GPL-3.0-or-later
// The run-length walk alone. The first three bytes choose RLE8 or RLE4, the
// width and the height; the target builds the TDIB header and a palette
// around the rest, so every mutation lands in the codes (width up to 63,
// height up to 31). What must hold:
// - every pixel is a palette index the format can name (palette entry i is
//   the colour i, so the pixel shows its index);
// - the walk does not depend on the picture's size: the same codes in a
//   wider and taller picture give the same pixels in the rows and columns
//   both have (rows count from the bottom), so no code writes into the
//   wrong row or past a row's end;
// - codes only move right and up, so no pixel is written twice: the first
//   half of the codes sets a subset of the pixels, to the same values
//   (the rest stay index 0), however it cuts a code or an absolute run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "pictures/Errors.h"
#include "pictures/GraphicData.h"

namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A TDIB block of the codes, ending exactly where the codes end.
std::vector<std::uint8_t> DibBlock(int width, int height, bool rle4, const std::uint8_t* codes, std::size_t n) {
    const int colors = rle4 ? 16 : 256;
    std::vector<std::uint8_t> head;
    head.push_back(4);
    head.insert(head.end(), {'T', 'D', 'I', 'B'});
    Put32(head, 40);
    Put32(head, static_cast<std::uint32_t>(width));
    Put32(head, static_cast<std::uint32_t>(height));
    Put16(head, 1);
    Put16(head, rle4 ? 4 : 8);
    Put32(head, rle4 ? 2 : 1);
    Put32(head, static_cast<std::uint32_t>(n));
    Put32(head, 0);
    Put32(head, 0);
    Put32(head, static_cast<std::uint32_t>(colors));
    Put32(head, 0);
    for (int i = 0; i < colors; ++i) Put32(head, static_cast<std::uint32_t>(i));
    std::vector<std::uint8_t> block(head.size() + n);
    std::memcpy(block.data(), head.data(), head.size());
    if (n != 0) std::memcpy(block.data() + head.size(), codes, n);
    return block;
}

// Pixels top row first, or an empty vector for an empty picture.
std::vector<std::uint32_t> Decode(int width, int height, bool rle4, const std::uint8_t* codes, std::size_t n) {
    using namespace zt::pictures;
    const std::vector<std::uint8_t> block = DibBlock(width, height, rle4, codes, n);
    const ByteBlock bytes{block, std::shared_ptr<const void>(block.data(), [](const void*) {})};
    const std::unique_ptr<Graphic> picture = ReadGraphicData(bytes);  // a header we built must read
    if (!picture || picture->Width() != width || picture->Height() != height) std::abort();
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (!out.empty()) picture->ToArgb32(0, 0, width, height, out.data(), width);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const bool rle4 = (data[0] & 1) != 0;
    // Small pictures keep each run quick; runs and deltas still reach far
    // past the edges, which is where the walk has to be careful.
    const int width = data[1] & 63;
    const int height = data[2] & 31;
    const std::uint8_t* codes = data + 3;
    const std::size_t n = size - 3;

    const std::vector<std::uint32_t> small = Decode(width, height, rle4, codes, n);
    const std::uint32_t top = rle4 ? 15 : 255;
    for (const std::uint32_t p : small) {
        if ((p & 0xFFFFFF00u) != 0xFF000000u || (p & 0xFF) > top) std::abort();
    }

    const std::vector<std::uint32_t> half = Decode(width, height, rle4, codes, n / 2);
    for (std::size_t i = 0; i < half.size(); ++i) {
        if (half[i] != 0xFF000000u && half[i] != small[i]) std::abort();
    }

    // An odd step in width moves the RLE4 halves of a byte; the height
    // step puts the extra rows on top.
    const int bigWidth = width + 7;
    const int bigHeight = height + 5;
    const std::vector<std::uint32_t> big = Decode(bigWidth, bigHeight, rle4, codes, n);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* a = small.data() + static_cast<std::size_t>(y) * width;
        const std::uint32_t* b = big.data() + static_cast<std::size_t>(y + bigHeight - height) * bigWidth;
        if (!std::equal(a, a + width, b)) std::abort();
    }
    return 0;
}
