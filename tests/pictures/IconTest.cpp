// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "pictures/IconReader.h"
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

// Builds icon files in memory, decodes them and checks the chosen image, its alpha or the error
// message. Png and BmpImage each make one image, and IconBlock puts a directory in front of them
// and the class name before that. The BMP form stores colour rows followed by a one-bit mask,
// while the PNG form carries its own alpha. Crc32 is the checksum of PNG chunks, worked out bit by
// bit from the low end; Png uses it to seal its chunks, and a test uses it again after changing a
// header by hand.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::uint8_t b : bytes) {
        crc ^= b;
        // 0u - (crc & 1) is all ones when the bit shifted out is 1 and zero otherwise, so the
        // polynomial is applied only for a 1 bit.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// PNG stores numbers with the highest byte first, unlike BMP and icon data. Appends to the writer
// passed in and returns it.
ByteWriter& BigEndian(ByteWriter& w, std::uint32_t v) {
    return w.U8(static_cast<std::uint8_t>(v >> 24))
        .U8(static_cast<std::uint8_t>(v >> 16))
        .U8(static_cast<std::uint8_t>(v >> 8))
        .U8(static_cast<std::uint8_t>(v));
}

// An 8-bit RGBA PNG with its image data in one stored (uncompressed) deflate block.
std::vector<std::uint8_t> Png(int width, int height, const Pixels& argb) {
    ByteWriter raw;
    for (int y = 0; y < height; ++y) {
        raw.U8(0);  // no filter
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = argb[static_cast<std::size_t>(y * width + x)];
            raw.U8(static_cast<std::uint8_t>(p >> 16))
                .U8(static_cast<std::uint8_t>(p >> 8))
                .U8(static_cast<std::uint8_t>(p))
                .U8(static_cast<std::uint8_t>(p >> 24));
        }
    }
    // Adler-32 of the uncompressed rows, filter bytes included, as the zlib format wants it at the
    // end of the stream.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t c : raw.bytes) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    ByteWriter z;
    // Two bytes of zlib header, a byte marking the last block as stored, then the length and its
    // complement. The length has 16 bits, so the rows must come to less than 65536 bytes.
    z.U8(0x78)
        .U8(0x01)
        .U8(0x01)
        .U16(static_cast<std::uint16_t>(raw.Size()))
        .U16(static_cast<std::uint16_t>(~raw.Size()));
    z.Raw(raw.bytes);
    BigEndian(z, (b << 16) | a);

    ByteWriter png;
    png.Raw({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
    // The length in front of a chunk counts the data only, but the checksum covers the type and
    // the data.
    auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        BigEndian(png, static_cast<std::uint32_t>(data.size()));
        ByteWriter body;
        body.Raw(std::string_view(type, 4)).Raw(data);
        png.Raw(body.bytes);
        BigEndian(png, Crc32(body.bytes));
    };
    ByteWriter ihdr;
    BigEndian(ihdr, static_cast<std::uint32_t>(width));
    BigEndian(ihdr, static_cast<std::uint32_t>(height));
    // 8 bits a channel, colour type 6 (RGBA), and the standard compression, filter and no
    // interlacing.
    ihdr.Raw({8, 6, 0, 0, 0});
    chunk("IHDR", ihdr.bytes);
    chunk("IDAT", z.bytes);
    chunk("IEND", {});
    return png.bytes;
}

// An icon block holding the images given.
std::vector<std::uint8_t> IconBlock(const std::vector<std::vector<std::uint8_t>>& images, std::uint16_t type = 1) {
    ByteWriter w;
    w.ShortString("TIcon").U16(0).U16(type).U16(static_cast<std::uint16_t>(images.size()));
    // Offsets count from the icon header, not from the class name: 6 bytes of header and 16 for
    // each entry, so a single image starts at 22.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const auto& image : images) {
        w.Fill(8).U32(static_cast<std::uint32_t>(image.size())).U32(offset);  // size fields left 0 on purpose
        offset += static_cast<std::uint32_t>(image.size());
    }
    for (const auto& image : images) w.Raw(image);
    return w.bytes;
}

// A 2x2 BMP image: XOR rows then the AND mask, both bottom row first.
std::vector<std::uint8_t> BmpImage(int bits, const std::vector<std::uint8_t>& xorRows, std::uint8_t maskTop,
                                   std::uint8_t maskBottom, int side = 2) {
    ByteWriter w;
    // The header's height covers the colour rows and the mask rows together, so it is twice the
    // side.
    WriteInfoHeader(w, {.Width = side,
                        .Height = 2 * side,
                        .BitCount = static_cast<std::uint16_t>(bits),
                        .ColorsUsed = bits <= 8 ? 2u : 0u});
    if (bits <= 8) Palette(w, {0x0000FF, 0x00FF00});
    w.Raw(xorRows);
    w.U8(maskBottom).Fill(3);
    // The first mask row stored is the bottom one; the rows above it all get maskTop. One byte and
    // three of padding make a row, enough for the small sides used here.
    for (int y = 1; y < side; ++y) w.U8(maskTop).Fill(3);
    return w.bytes;
}

TEST(Icon, EmptyDataIsAnEmptyIcon) {
    auto g = Decode(ByteWriter().ShortString("TIcon").bytes);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Kind(), GraphicKind::Icon);
    EXPECT_TRUE(g->Empty());
}

TEST(Icon, MalformedFailsWithItsMessage) {
    const auto eight = BmpImage(8, {0, 1, 0, 0, 1, 0, 0, 0}, 0, 0);
    auto beyond = IconBlock({eight});
    beyond[5 + 6 + 12] = 0xFF;  // offset far past the file
    auto sizeWraps = IconBlock({eight});
    sizeWraps[5 + 6 + 8] = sizeWraps[5 + 6 + 9] = sizeWraps[5 + 6 + 10] = sizeWraps[5 + 6 + 11] = 0xFF;
    auto badPng = Png(1, 1, {0xFF000000});
    // The file ends with the Adler-32, the chunk's checksum and the 12-byte IEND chunk, so 20
    // bytes from the end is the first byte of the Adler-32.
    badPng[badPng.size() - 20] ^= 0x01;  // damages the image data's checksum
    // A PNG whose header says 20000 pixels wide: refused for its size, which
    // the icon passes on instead of calling the icon damaged.
    auto widePng = Png(1, 1, {0xFF000000});
    // The width is at bytes 16 to 19, after the signature, chunk length and type. 20000 is 78 *
    // 256 + 32, so the two low bytes are enough.
    widePng[18] = 20000 >> 8;
    widePng[19] = 20000 & 0xFF;
    ByteWriter ihdrCrc;
    // The checksum covers 4 bytes of type and 13 of header data from byte 12, and is itself at 29.
    // Left as it was, it would no longer match the new width and the size check might not be
    // reached.
    BigEndian(ihdrCrc, Crc32(std::span(widePng).subspan(12, 17)));
    std::copy(ihdrCrc.bytes.begin(), ihdrCrc.bytes.end(), widePng.begin() + 29);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> block;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"cursor file (type 2)", IconBlock({eight}, 2), "Icon image is not valid"},
        {"no images", IconBlock({}), "Icon image is not valid"},
        {"header cut", ByteWriter().ShortString("TIcon").U16(0).U16(1).bytes, "Stream read error"},
        {"directory cut", ByteWriter().ShortString("TIcon").U16(0).U16(1).U16(2).Fill(20).bytes, "Stream read error"},
        {"image beyond the file", beyond, "Stream read error"},
        {"image size wrapping around", sizeWraps, "Stream read error"},
        {"no readable image", IconBlock({std::vector<std::uint8_t>(30, 0x11)}), "Icon image is not valid"},
        {"damaged PNG", IconBlock({badPng}), "Icon image is not valid"},
        {"PNG too large", IconBlock({widePng}), "Picture is too large (20000 x 1)"},
        {"compressed BMP image", IconBlock({[] {
             // Table, colour row and mask row are all present, so the compression is the only
             // reason to refuse the image.
             ByteWriter w;
             WriteInfoHeader(w, {.Width = 1, .Height = 2, .BitCount = 8, .Compression = BI_RLE8, .ColorsUsed = 1});
             return w.Fill(4 + 8).bytes;
         }()}),
         "Icon image is not valid"},
        {"BMP rows cut", IconBlock({std::vector<std::uint8_t>(eight.begin(), eight.begin() + 40 + 8 + 4)}),
         "Stream read error"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.block), c.message) << c.what;
}

TEST(Icon, AndMaskGivesAlpha) {
    // Palette: 0 blue, 1 green. Mask bit 1 is transparent: the top row's left pixel.
    auto g = Decode(IconBlock({BmpImage(8, {0, 1, 0, 0, 1, 0, 0, 0}, 0x80, 0x00)}));
    ASSERT_NE(g, nullptr);
    // The masked pixel keeps its green and loses only its alpha, giving 0x0000FF00.
    EXPECT_EQ(testing::Argb(*g), (Pixels{0x0000FF00, 0xFF0000FF, 0xFF0000FF, 0xFF00FF00}));
}

TEST(Icon, ThirtyTwoBitAlphaWinsOverTheMask) {
    // The mask 0xC0 marks both pixels of each row as transparent, yet the stored alpha is what
    // comes out. The first eight bytes are the bottom row.
    const std::vector<std::uint8_t> alpha = {1, 2, 3, 0x80, 4, 5, 6, 0xFF, 7, 8, 9, 0x00, 10, 11, 12, 0x10};
    EXPECT_EQ(testing::Argb(*Decode(IconBlock({BmpImage(32, alpha, 0xC0, 0xC0)}))),
              (Pixels{0x00090807, 0x100C0B0A, 0x80030201, 0xFF060504}));
    // No alpha anywhere: the mask decides.
    const std::vector<std::uint8_t> none = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0};
    // Mask 0x40 is the second pixel from the left, so only the top right one becomes transparent,
    // and the others are opaque despite their zero alpha.
    EXPECT_EQ(testing::Argb(*Decode(IconBlock({BmpImage(32, none, 0x40, 0x00)}))),
              (Pixels{0xFF090807, 0x000C0B0A, 0xFF030201, 0xFF060504}));
}

TEST(Icon, LargestThenDeepestImageIsShown) {
    const auto small32 = BmpImage(32, std::vector<std::uint8_t>(16, 0x7F), 0, 0);
    std::vector<std::uint8_t> big8 = BmpImage(8, std::vector<std::uint8_t>(12, 1), 0, 0, 3);
    // Size goes before depth: the 3 x 3 image with 8 bits beats the 2 x 2 one with 32. Depth
    // decides only between equal sizes, as below.
    auto g = Decode(IconBlock({small32, big8}));
    EXPECT_EQ(g->Width(), 3);
    const auto& icon = static_cast<const TIcon&>(*g);
    EXPECT_EQ(icon.BitDepth(), 8);
    const auto same8 = BmpImage(8, std::vector<std::uint8_t>(8, 1), 0, 0);
    auto deeper = Decode(IconBlock({same8, small32}));
    EXPECT_EQ(static_cast<const TIcon&>(*deeper).BitDepth(), 32);
    auto png = Decode(IconBlock({same8, Png(2, 2, {0x80112233, 0xFF445566, 0x00000000, 0x01020304})}));
    EXPECT_TRUE(static_cast<const TIcon&>(*png).IsPng());
}

TEST(Icon, PngImageKeepsItsAlpha) {
    // Covers full, partial and zero alpha. 0x01020304 would lose its colour if the channels were
    // multiplied by alpha, so an exact match shows they are kept as stored.
    const Pixels argb = {0x80112233, 0xFF445566, 0x00000000, 0x01020304, 0xFFFFFFFF, 0x7F000080};
    auto g = Decode(IconBlock({Png(3, 2, argb)}));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Width(), 3);
    EXPECT_EQ(g->Height(), 2);
    EXPECT_EQ(testing::Argb(*g), argb);
}

}  // namespace
}  // namespace zt::pictures
