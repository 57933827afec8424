// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pictures/BitmapReader.h"
#include "tests/pictures/PictureFixtures.h"

namespace zt::pictures {
namespace {

using testing::ByteWriter;
using testing::Decode;
using testing::ErrorOf;
using testing::InfoHeader;
using testing::Palette;
using testing::WriteInfoHeader;
using Pixels = std::vector<std::uint32_t>;

// A TBitmap block around a BMP file whose body (header onwards) is given.
std::vector<std::uint8_t> BitmapBlock(const ByteWriter& body, const char* magic = "BM") {
    ByteWriter w;
    // The 14 bytes are the BMP file header: two of magic, four of size and two unused fields of
    // four. The block's length and the file's own size field both count them.
    w.ShortString("TBitmap").U32(static_cast<std::uint32_t>(14 + body.Size()));
    w.Raw(magic).U32(static_cast<std::uint32_t>(14 + body.Size())).U32(0).U32(0);  // offset not used
    return w.Raw(body.bytes).bytes;
}

ByteWriter Info(const InfoHeader& h) {
    // The writer is returned rather than its bytes, so a case can chain its masks, colours and
    // rows straight after the header.
    ByteWriter w;
    WriteInfoHeader(w, h);
    return w;
}

// A 108- or 124-byte header with its masks.
ByteWriter InfoV4(const InfoHeader& h, std::uint32_t size, std::array<std::uint32_t, 4> masks) {
    // Info writes 40 bytes. The four masks bring that to 56, and the fill supplies the rest: 52
    // bytes for a 108-byte header, 68 for one of 124.
    ByteWriter w = Info(h);
    // Patching one byte is enough because the size is stored low byte first and the sizes used
    // here are below 256.
    w.bytes[0] = static_cast<std::uint8_t>(size);
    for (auto m : masks) w.U32(m);
    return w.Fill(size - 56);
}

TEST(Bitmap, ZeroLengthIsAnEmptyBitmap) {
    // The length is the last thing in the block, with not even a file header after it, and this
    // counts as an empty picture, not as a cut file.
    auto g = Decode(ByteWriter().ShortString("TBitmap").U32(0).bytes);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Kind(), GraphicKind::Bitmap);
    EXPECT_TRUE(g->Empty());
}

TEST(Bitmap, MalformedFilesFailWithTheirMessage) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> block;
        std::string message;
    };
    const InfoHeader one8{.Width = 1, .Height = 1, .BitCount = 8, .ColorsUsed = 1};
    // Data that ends inside a header or colour table gives the stream's error: 16 colours need 64
    // bytes and 60 are there. Missing rows give the bitmap's own: 2 x 2 at 24 bits takes two rows
    // of 8 bytes, and 15 are there. The mask 0xF400 has its hole at bit 11. The too wide case has
    // no rows at all, so its message also shows that the size is checked before the rows are
    // looked for.
    const std::vector<Case> cases = {
        {"length beyond the block", ByteWriter().ShortString("TBitmap").U32(100).Fill(99).bytes, "Stream read error"},
        {"file header cut", ByteWriter().ShortString("TBitmap").U32(10).Raw("BM").Fill(8).bytes, "Stream read error"},
        {"not BM", BitmapBlock(Palette(Info(one8), {0}).Fill(4), "MB"), "Bitmap image is not valid"},
        {"info header cut", BitmapBlock(ByteWriter().U32(40).Fill(20)), "Stream read error"},
        {"planes 2", BitmapBlock(Palette(Info({.BitCount = 8, .ColorsUsed = 1, .Planes = 2}), {0}).Fill(4)),
         "Bitmap image is not valid"},
        {"bit count 2", BitmapBlock(Info({.BitCount = 2}).Fill(16 + 4)), "Bitmap image is not valid"},
        {"JPEG inside", BitmapBlock(Info({.BitCount = 0, .Compression = BI_JPEG}).Fill(16)),
         "Bitmap image is not valid"},
        {"PNG inside", BitmapBlock(Info({.BitCount = 0, .Compression = BI_PNG}).Fill(16)), "Bitmap image is not valid"},
        {"RLE8 with 4 bits", BitmapBlock(Info({.BitCount = 4, .Compression = BI_RLE8}).Fill(64 + 2)),
         "Bitmap image is not valid"},
        {"bit fields with 24 bits", BitmapBlock(Info({.BitCount = 24, .Compression = BI_BITFIELDS}).Fill(12 + 4)),
         "Bitmap image is not valid"},
        {"257 colours", BitmapBlock(Info({.BitCount = 8, .ColorsUsed = 257}).Fill(257 * 4 + 4)),
         "Bitmap image is not valid"},
        {"colour table cut", BitmapBlock(Info({.BitCount = 8, .ColorsUsed = 16}).Fill(15 * 4)), "Stream read error"},
        {"rows cut", BitmapBlock(Info({.Width = 2, .Height = 2, .BitCount = 24}).Fill(15)),
         "Bitmap image is not valid"},
        {"mask outside 16 bits",
         BitmapBlock(Info({.BitCount = 16, .Compression = BI_BITFIELDS}).U32(0x1F0000).U32(0x3E0).U32(0x1F).Fill(4)),
         "Bitmap image is not valid"},
        {"mask with a hole",
         BitmapBlock(Info({.BitCount = 16, .Compression = BI_BITFIELDS}).U32(0xF400).U32(0x3E0).U32(0x1F).Fill(4)),
         "Bitmap image is not valid"},
        {"top-down RLE",
         BitmapBlock(Palette(Info({.Height = -1, .BitCount = 8, .Compression = BI_RLE8, .ColorsUsed = 1}), {0})
                         .Raw({1, 0, 0, 1})),
         "Bitmap image is not valid"},
        {"negative width", BitmapBlock(Info({.Width = -2, .BitCount = 24}).Fill(8)), "Bitmap image is not valid"},
        {"too wide", BitmapBlock(Info({.Width = 20000, .BitCount = 24})), "Picture is too large (20000 x 1)"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.block), c.message) << c.what;
}

TEST(Bitmap, PaletteAndTopDownRows) {
    ByteWriter body = Palette(Info({.Width = 2, .Height = -2, .BitCount = 8, .ColorsUsed = 2}), {0x112233, 0x445566});
    // Two one-byte pixels are padded to a row of four. With a negative height the first row stored
    // is the top one, so the colours come out in the order written.
    body.Raw({0, 1, 0, 0}).Raw({1, 1, 0, 0});
    auto g = Decode(BitmapBlock(body));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Kind(), GraphicKind::Bitmap);
    EXPECT_EQ(testing::Argb(*g), (Pixels{0xFF112233, 0xFF445566, 0xFF445566, 0xFF445566}));
    EXPECT_TRUE(static_cast<const TBitmap&>(*g).Pixels().SharesBytes());
}

TEST(Bitmap, BitFieldsKeepTheirPositions) {
    // Unlike TDIB data, a BMP file's masks say where each channel is: red in
    // the low bits here.
    ByteWriter body = Info({.Width = 2, .BitCount = 16, .Compression = BI_BITFIELDS});
    // The first pixel fills the red mask and the second the blue one; five set bits widen to 0xFF.
    // Two 16-bit pixels make a full row of four bytes, so no padding follows.
    body.U32(0x001F).U32(0x07E0).U32(0xF800).U16(0x001F).U16(0xF800);
    EXPECT_EQ(testing::Argb(*Decode(BitmapBlock(body))), (Pixels{0xFFFF0000, 0xFF0000FF}));
}

TEST(Bitmap, LargerHeadersAndAlpha) {
    // A 108-byte header with an alpha mask: alpha is real.
    ByteWriter v4 = InfoV4({.Width = 2, .BitCount = 32, .Compression = BI_BITFIELDS}, 108,
                           {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000});
    // Bytes lie blue, green, red, alpha, so 1, 2, 3, 0x40 reads as 0x40030201: the colour is not
    // scaled by its alpha.
    v4.Raw({1, 2, 3, 0x40, 4, 5, 6, 0xFF});
    EXPECT_EQ(testing::Argb(*Decode(BitmapBlock(v4))), (Pixels{0x40030201, 0xFF060504}));
    // 124 bytes, plain 32 bits: the fourth byte is not alpha.
    ByteWriter v5 = InfoV4({.Width = 1, .BitCount = 32}, 124, {0, 0, 0, 0});
    // The fourth byte is 0 on purpose: taken for alpha it would make the pixel clear, while the
    // expected value is opaque.
    v5.Raw({1, 2, 3, 0x00});
    EXPECT_EQ(testing::Argb(*Decode(BitmapBlock(v5))), Pixels{0xFF030201});
    // 52 bytes: masks in the header, no alpha.
    ByteWriter v2 = Info({.Width = 1, .BitCount = 16, .Compression = BI_BITFIELDS});
    // The 40 bytes and the three masks written next add up to 52, so the masks now count as part
    // of the header. The last U16 pads the row to four bytes.
    v2.bytes[0] = 52;
    v2.U32(0xF800).U32(0x07E0).U32(0x001F).U16(0x07E0).U16(0);
    EXPECT_EQ(testing::Argb(*Decode(BitmapBlock(v2))), Pixels{0xFF00FF00});
}

// The 40-byte header's fields cut or padded to size bytes; padding is 0xEE.
ByteWriter SizedInfo(std::uint32_t size, const InfoHeader& h) {
    ByteWriter w = Info(h);
    // The whole field is patched here, since sizes such as 300 and 1000 do not fit in one byte.
    w.PatchU32(0, size);
    // A size of 16 keeps just the size, width, height, planes and bit count. Sizes below 4 still
    // leave the four bytes that state them.
    if (size < 40) w.bytes.resize(std::max<std::size_t>(size, 4));  // the size field stays
    return w.Fill(size > 40 ? size - 40 : 0, 0xEE);
}

TEST(Bitmap, HeaderFormsBySize) {
    struct Case {
        std::uint32_t size;
        InfoHeader header;
        std::string message;      // "" when the 1 x 1 picture loads
        std::size_t written = 0;  // bytes of the header really there; 0: all
    };
    const InfoHeader rgb{.BitCount = 24};
    // The 64-byte case fails on its compression: the same value loads with headers of 52 and 108
    // bytes in LargerHeadersAndAlpha, so the header's size decides what it means.
    const std::vector<Case> cases = {
        {16, rgb, ""},              // OS/2 2.x, shortest: size, width, height, planes, bit count
        {16, {.BitCount = 1}, ""},  // colours used lacking: 2^1 entries
        {24, rgb, ""},
        {36, rgb, ""},
        {41, rgb, ""},
        {64, rgb, ""},  // OS/2 2.x, whole: its own fields are not used
        {52, rgb, ""},
        {56, rgb, ""},
        {80, rgb, ""},  // any larger form that fits
        {108, rgb, ""},
        {124, rgb, ""},
        {300, rgb, ""},
        {0, rgb, "Bitmap image is not valid"},
        {11, rgb, "Bitmap image is not valid"},
        {15, rgb, "Bitmap image is not valid"},
        {64, {.BitCount = 16, .Compression = BI_BITFIELDS}, "Bitmap image is not valid"},  // OS/2 Huffman 1D
        {1000, rgb, "Stream read error", 40},                                              // more than the data holds
    };
    for (const Case& c : cases) {
        ByteWriter body = SizedInfo(c.size, c.header);
        // Only the 1000-byte case is cut, to 40 bytes; the pixel bytes added below still leave far
        // less than the size it claims.
        if (c.written != 0) body.bytes.resize(c.written);
        // The top bit of 0x80 picks entry 1, blue. The 24-bit row needs four bytes, and the eight
        // after it show that spare data does no harm.
        if (c.header.BitCount == 1)
            Palette(body, {0x000000, 0x0000FF}).Raw({0x80, 0, 0, 0});
        else
            body.Raw({1, 2, 3, 0}).Fill(8);
        const std::string what = "header size " + std::to_string(c.size);
        // A wrong message ends the test here, before the picture is decoded again and
        // dereferenced.
        ASSERT_EQ(ErrorOf(BitmapBlock(body)), c.message) << what;
        if (!c.message.empty()) continue;
        const Pixels expected{c.header.BitCount == 1 ? 0xFF0000FFu : 0xFF030201u};
        EXPECT_EQ(testing::Argb(*Decode(BitmapBlock(body))), expected) << what;
    }
}

TEST(Bitmap, CoreHeaderAndRle) {
    ByteWriter core;
    // The 12-byte header has 16-bit width and height and stops after the bit count, so compression
    // and colours used have to be assumed.
    core.U32(12).U16(1).U16(1).U16(1).U16(24).Raw({1, 2, 3, 0});
    EXPECT_EQ(testing::Argb(*Decode(BitmapBlock(core))), Pixels{0xFF030201});

    // Image size 0: the codes are the rest of the file.
    ByteWriter rle = Palette(Info({.Width = 3, .Height = 1, .BitCount = 4, .Compression = BI_RLE4, .ColorsUsed = 2}),
                             {0x000000, 0xFFFFFF});
    // The run 0x03, 0x10 gives three pixels that alternate between the two halves of the second
    // byte: 1, 0, 1, or white, black, white. The pair 0x00, 0x01 ends the picture.
    rle.Raw({0x03, 0x10, 0x00, 0x01});
    EXPECT_EQ(testing::Argb(*Decode(BitmapBlock(rle))), (Pixels{0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}));
}

}  // namespace
}  // namespace zt::pictures
