// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/DibImage.h"
#include "tests/pictures/PictureFixtures.h"

namespace zt::pictures {
namespace {

using testing::ByteWriter;
using testing::Decode;
using testing::DibBlock;
using testing::ErrorOf;
using testing::InfoHeader;
using testing::Palette;
using Pixels = std::vector<std::uint32_t>;

// Builds picture data byte by byte, decodes it and checks either the 0xAARRGGBB pixels, top row
// first, or the error raised. A block is a length byte and class name, then header, optional
// masks, colour table and pixel rows, so the order of the writer calls is the stored layout.
// BadDibs feeds a table of broken blocks to one test, and the run-length tests go through
// RleIndexes, which turns colours back into palette indexes. The reference from AsDib lives only
// as long as the picture its argument holds, so callers keep that pointer in a local.
const TDIBImage& AsDib(const std::unique_ptr<Graphic>& g) {
    EXPECT_NE(g, nullptr);
    EXPECT_EQ(g->Kind(), GraphicKind::Dib);
    return static_cast<const TDIBImage&>(*g);
}

TEST(GraphicData, BlocksWithoutAPicture) {
    EXPECT_EQ(Decode({}), nullptr);
    // Names are matched with their case, so "tdib" is an unknown class and gives null, not an
    // error, even with a header size behind it.
    EXPECT_EQ(Decode(ByteWriter().ShortString("tdib").U32(40).bytes), nullptr);
    EXPECT_EQ(Decode(ByteWriter().ShortString("TJpegImage").Fill(50).bytes), nullptr);
    EXPECT_EQ(Decode(ByteWriter().U8(10).Raw("TDIB").bytes), nullptr);  // too short to hold its name
}

// The length byte is checked against 63 before the name is looked up: 64 raises an error although
// all 64 characters are there, while 63 is merely an unknown name and gives null.
TEST(GraphicData, ClassNameAbove63IsRejected) {
    EXPECT_EQ(ErrorOf(ByteWriter().U8(64).Fill(64, 'A').bytes), "Picture class name is too long (64)");
    EXPECT_EQ(Decode(ByteWriter().U8(63).Fill(63, 'A').bytes), nullptr);
}

// Nothing at all after the name means an empty picture. One to three bytes there are already an
// error, as the first cases of BadDibs show.
TEST(Dib, NameOnlyGivesAnEmptyPicture) {
    auto g = Decode(ByteWriter().ShortString("TDIB").bytes);
    const TDIBImage& dib = AsDib(g);
    EXPECT_EQ(dib.Width(), 0);
    EXPECT_EQ(dib.Height(), 0);
    EXPECT_TRUE(dib.Empty());
}

// One block that must fail, with the exact message expected; what only labels the case in the test
// output.
struct BadDib {
    const char* what;
    std::vector<std::uint8_t> block;
    std::string message;
};

// Takes the writer by value, so the three masks are added to a copy and callers must use the
// result. The masks stand right after the header, red first.
ByteWriter Masks(ByteWriter w, std::uint32_t r, std::uint32_t g, std::uint32_t b) { return w.U32(r).U32(g).U32(b); }

// The filler lengths matter: a block must be long enough to reach the check it is meant for, or it
// would stop earlier with "Stream read error".
std::vector<BadDib> BadDibs() {
    std::vector<BadDib> cases;
    for (int n = 1; n <= 3; ++n) {
        cases.push_back({"short header size", ByteWriter().ShortString("TDIB").Fill(n, 40).bytes, "DIB is invalid"});
    }
    // The other tests decode headers of 12 and 40 bytes. Other sizes are refused for the number
    // itself, since 200 bytes follow and nothing is cut.
    cases.push_back({"header 108", ByteWriter().ShortString("TDIB").U32(108).Fill(200).bytes, "DIB is invalid"});
    cases.push_back({"header 41", ByteWriter().ShortString("TDIB").U32(41).Fill(200).bytes, "DIB is invalid"});
    // The header size counts its own four bytes: 40 needs 36 more and gets 20, and 12 in the next
    // case needs 8 more and gets 7.
    cases.push_back({"header cut", ByteWriter().ShortString("TDIB").U32(40).Fill(20).bytes, "Stream read error"});
    cases.push_back({"core header cut", ByteWriter().ShortString("TDIB").U32(12).Fill(7).bytes, "Stream read error"});
    // The checks run in order: the colour table is read, then the bit count
    // is checked, then the compression.
    cases.push_back({"bit count 7 before compression 5",
                     DibBlock({.BitCount = 7, .Compression = BI_PNG}).Fill(128 * 4).Fill(4).bytes,
                     "Bitcount in invalid (7)"});
    // Seven bits call for 1 << 7 = 128 table entries. One entry is missing here, so the read fails
    // before the bit count is looked at.
    cases.push_back({"bit count 7 with its table cut",
                     DibBlock({.BitCount = 7, .Compression = BI_PNG}).Fill(127 * 4).bytes, "Stream read error"});
    cases.push_back({"bit count 0", DibBlock({.BitCount = 0}).Fill(4).bytes, "Bitcount in invalid (0)"});
    // Core header tables have three-byte entries, so 2 bits need 4 * 3 = 12 bytes; the last 4
    // bytes are the row.
    cases.push_back({"bit count 2 core header",
                     ByteWriter().ShortString("TDIB").U32(12).U16(1).U16(1).U16(1).U16(2).Fill(4 * 3 + 4).bytes,
                     "Bitcount in invalid (2)"});
    // Masks are judged by their widths together with the bit count: 8-8-8 with 32 bits and 5-6-5
    // with 16 bits decode in the tests further down, and these four combinations do not.
    cases.push_back({"32 bits, masks 10-10-10",
                     Masks(DibBlock({.BitCount = 32, .Compression = BI_BITFIELDS}), 0x3FF00000, 0x000FFC00, 0x000003FF)
                         .Fill(4)
                         .bytes,
                     "PixelFormat in invalid"});
    cases.push_back(
        {"16 bits, masks 8-8-8",
         Masks(DibBlock({.BitCount = 16, .Compression = BI_BITFIELDS}), 0xFF0000, 0xFF00, 0xFF).Fill(4).bytes,
         "PixelFormat in invalid"});
    // The widths add up to 16, but the sixth bit belongs to red instead of green, so the order of
    // the widths counts too.
    cases.push_back(
        {"16 bits, masks 6-5-5",
         Masks(DibBlock({.BitCount = 16, .Compression = BI_BITFIELDS}), 0xFC00, 0x03E0, 0x001F).Fill(4).bytes,
         "PixelFormat in invalid"});
    // These masks are good for 16 bits; it is the 24-bit pixel that does not go with them.
    cases.push_back(
        {"24 bits, masks 5-6-5",
         Masks(DibBlock({.BitCount = 24, .Compression = BI_BITFIELDS}), 0xF800, 0x07E0, 0x001F).Fill(4).bytes,
         "PixelFormat in invalid"});
    cases.push_back({"masks cut", DibBlock({.BitCount = 16, .Compression = BI_BITFIELDS}).U32(0xF800).U32(0x07E0).bytes,
                     "Stream read error"});
    // The full table of 1024 bytes and a row are present, so only the compression can be the
    // reason for the failure.
    cases.push_back(
        {"compression 4", DibBlock({.BitCount = 8, .Compression = BI_JPEG}).Fill(1024 + 4).bytes, "DIB is invalid"});
    // Each run-length scheme is tied to its own bit count. This case and the next swap them, with
    // tables of 256 * 4 and 16 * 4 bytes.
    cases.push_back({"RLE4 codes with 8 bits",
                     DibBlock({.BitCount = 8, .Compression = BI_RLE4, .ImageSize = 2}).Fill(1024 + 2).bytes,
                     "DIB is invalid"});
    cases.push_back({"RLE8 codes with 4 bits",
                     DibBlock({.BitCount = 4, .Compression = BI_RLE8, .ImageSize = 2}).Fill(64 + 2).bytes,
                     "DIB is invalid"});
    // Two rows of 4 * 3 = 12 bytes need 24; one byte is missing.
    cases.push_back(
        {"rows cut", DibBlock({.Width = 4, .Height = 2, .BitCount = 24}).Fill(23).bytes, "Stream read error"});
    cases.push_back({"RLE codes cut",
                     DibBlock({.BitCount = 8, .Compression = BI_RLE8, .ImageSize = 100}).Fill(1024).Fill(99).bytes,
                     "Stream read error"});
    // Added to a position in 32 bits, this size would wrap to a small number and seem to fit. It
    // must count as more data than the block has.
    cases.push_back(
        {"RLE image size near 4 GiB",
         DibBlock({.BitCount = 8, .Compression = BI_RLE8, .ImageSize = 0xFFFFFFFF}).Fill(1024).Fill(8).bytes,
         "Stream read error"});
    // Only the height may be negative, where the sign gives the row order.
    cases.push_back({"negative width", DibBlock({.Width = -1, .BitCount = 24}).Fill(4).bytes, "DIB is invalid"});
    // No pixel bytes follow, so the size has to be refused before any row is read; otherwise this
    // would be a read error.
    cases.push_back(
        {"wider than 16384", DibBlock({.Width = 16385, .BitCount = 24}).bytes, "Picture is too large (16385 x 1)"});
    // The limit applies to the height without its sign, and the message shows it that way.
    cases.push_back({"taller than 16384 (top-down)", DibBlock({.Width = 1, .Height = -16385, .BitCount = 24}).bytes,
                     "Picture is too large (1 x 16385)"});
    // INT32_MIN has no positive counterpart in 32 bits, so the height must be widened before its
    // sign is dropped; the message shows 2147483648.
    cases.push_back({"height -2^31", DibBlock({.Width = 1, .Height = INT32_MIN, .BitCount = 24}).bytes,
                     "Picture is too large (1 x 2147483648)"});
    // Each side is exactly at the limit of 16384, so it is the area that is refused: 16384 * 16384
    // = 268435456 pixels of one byte.
    cases.push_back({"256 MiB of pixels", DibBlock({.Width = 16384, .Height = 16384, .BitCount = 8}).Fill(1024).bytes,
                     "Picture is too large (16384 x 16384)"});
    // Two bytes of codes are enough to claim the same area, so the limit must count the decoded
    // pixels and not the stored bytes.
    cases.push_back({"256 MiB of RLE pixels",
                     DibBlock({.Width = 16384, .Height = 16384, .BitCount = 8, .Compression = BI_RLE8, .ImageSize = 2})
                         .Fill(1024)
                         .Raw({0, 1})
                         .bytes,
                     "Picture is too large (16384 x 16384)"});
    return cases;
}

TEST(Dib, MalformedDataFailsWithItsMessage) {
    for (const BadDib& c : BadDibs()) {
        EXPECT_EQ(ErrorOf(c.block), c.message) << c.what;
    }
}

TEST(Dib, EightBit640x480KeepsRowsInTheBlock) {
    ByteWriter w = DibBlock({.Width = 640, .Height = 480, .BitCount = 8, .ImageSize = 307200});
    // Table entries are stored blue, green, red and an unused byte, so F6 F6 EA 00 reads as
    // 0xFFEAF6F6. The other 255 entries are black.
    w.Raw({0xF6, 0xF6, 0xEA, 0x00}).Fill(255 * 4);
    for (int y = 0; y < 480; ++y) w.Fill(640, static_cast<std::uint8_t>(y == 0 ? 0 : 7));
    // 5 bytes of name, 40 of header, 1024 of table and 640 * 480 = 307200 of pixels. The pointer
    // check below relies on this layout.
    ASSERT_EQ(w.Size(), 308269u);
    auto owner = std::make_shared<std::vector<std::uint8_t>>(w.bytes);
    // Passing the shared owner along with the bytes is what allows the picture to refer to them
    // instead of copying; the next test passes null and gets a copy.
    auto g = ReadGraphicData({*owner, owner});
    const TDIBImage& dib = AsDib(g);
    EXPECT_EQ(dib.Width(), 640);
    EXPECT_EQ(dib.Height(), 480);
    EXPECT_EQ(dib.Pixels().BitCount(), 8);
    // No copy: the bottom row is the block's first row of pixels.
    EXPECT_TRUE(dib.Pixels().SharesBytes());
    EXPECT_EQ(dib.Pixels().ScanLine(479), owner->data() + 5 + 40 + 1024);
    std::uint32_t px[2];
    dib.ToArgb32(0, 479, 1, 1, px, 1);
    dib.ToArgb32(0, 478, 1, 1, px + 1, 1);
    EXPECT_EQ(px[0], 0xFFEAF6F6u);
    EXPECT_EQ(px[1], 0xFF000000u);  // index 7: a black entry of the table
}

TEST(Dib, WithoutAnOwnerTheRowsAreCopied) {
    std::vector<std::uint8_t> bytes =
        Palette(DibBlock({.Width = 1, .Height = 1, .BitCount = 8, .ColorsUsed = 1}), {0x123456}).Fill(4).bytes;
    auto g = ReadGraphicData({bytes, nullptr});
    // Overwrites the source after decoding. A picture still reading from it would now find index
    // 255 instead of 0 and miss the expected colour.
    bytes.assign(bytes.size(), 0xFF);
    const TDIBImage& dib = AsDib(g);
    EXPECT_FALSE(dib.Pixels().SharesBytes());
    EXPECT_EQ(testing::Argb(dib), Pixels{0xFF123456});
}

TEST(Dib, PaletteIndexesAndColoursUsed) {
    // Colours used 16: entries 16 to 255 are black.
    ByteWriter w = DibBlock({.Width = 4, .Height = 1, .BitCount = 8, .ColorsUsed = 16});
    // Entry i is 0x101010 * i + 1, so entry 15 is 0xF0F0F1. The added 1 keeps entry 0 apart from
    // the black of the entries that are not stored.
    for (int i = 0; i < 16; ++i) Palette(w, {static_cast<std::uint32_t>(0x101010 * i + 0x000001)});
    w.Raw({0, 15, 16, 255});
    EXPECT_EQ(testing::Argb(*Decode(w.bytes)), (Pixels{0xFF000001, 0xFFF0F0F1, 0xFF000000, 0xFF000000}));
}

// Callers decide by kind, never by message text.
TEST(Dib, FailuresCarryTheirKind) {
    const auto kindOf = [](const std::vector<std::uint8_t>& bytes) {
        try {
            Decode(bytes);
        } catch (const ReadError& e) {
            return e.Kind();
        }
        // Reached only when nothing was thrown. The failure is already recorded here, and the
        // value returned is a kind that none of the checks below expect.
        ADD_FAILURE() << "decoded";
        return ReadErrorKind::CannotOpen;
    };
    EXPECT_EQ(kindOf(ByteWriter().ShortString("TDIB").U32(40).Fill(20).bytes), ReadErrorKind::Truncated);
    EXPECT_EQ(kindOf(ByteWriter().ShortString("TDIB").U32(41).Fill(200).bytes), ReadErrorKind::Malformed);
    // The 600 bytes cover the 512-byte table of a 7-bit picture; with fewer than 512 the kind
    // would be Truncated.
    EXPECT_EQ(kindOf(DibBlock({.BitCount = 7}).Fill(600).bytes), ReadErrorKind::Malformed);
    EXPECT_EQ(kindOf(DibBlock({.Width = 16385, .BitCount = 24}).bytes), ReadErrorKind::TooLarge);
}

TEST(Dib, MoreThan256ColoursReadOnly256AndThePixelsFollowThem) {
    // A BMP file with this count is refused; TDIB data takes 256 entries and
    // its pixels right after them, so what would be entry 256 is a pixel row.
    ByteWriter w = DibBlock({.Width = 1, .Height = 1, .BitCount = 8, .ColorsUsed = 300});
    Palette(w, {0x0000FF});
    // Completes 256 entries. The block ends four bytes later, so a reader that took all 300
    // entries, 1200 bytes, would run out of data.
    w.Fill(255 * 4);
    w.Raw({0, 0xAA, 0xBB, 0xCC});  // the row: index 0
    EXPECT_EQ(testing::Argb(*Decode(w.bytes)), Pixels{0xFF0000FF});
}

TEST(Dib, OneAndFourBitPixelOrder) {
    // 1 bit, 1 pixel wide: rows of 4 bytes; the highest bit is the left pixel.
    ByteWriter one = Palette(DibBlock({.Width = 1, .Height = 2, .BitCount = 1}), {0x000000, 0xFFFFFF});
    // The bottom row comes first: 0x80 has its highest bit set and gives index 1, white. 0x7F has
    // every bit set but that one, so the top pixel is black only if the unused bits are ignored.
    one.Raw({0x80, 0, 0, 0}).Raw({0x7F, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(testing::Argb(*Decode(one.bytes)), (Pixels{0xFF000000, 0xFFFFFFFF}));
    // The padding of the last row is required too: with one byte less the picture is refused,
    // although the pixel itself is there.
    one.bytes.pop_back();
    EXPECT_EQ(ErrorOf(one.bytes), "Stream read error");

    ByteWriter four = DibBlock({.Width = 3, .Height = 1, .BitCount = 4, .ColorsUsed = 3});
    // The high half of a byte is the left pixel: 0x21 0x00 gives indexes 2, 1, 0. Three pixels
    // take 12 bits, filled up to a row of 4 bytes.
    Palette(four, {0x0000AA, 0x00BB00, 0xCC0000}).Raw({0x21, 0x00, 0, 0});
    EXPECT_EQ(testing::Argb(*Decode(four.bytes)), (Pixels{0xFFCC0000, 0xFF00BB00, 0xFF0000AA}));
}

TEST(Dib, TwentyFourBitRowsArePadded) {
    // 3 pixels: 9 bytes rounded up to 12 per row.
    ByteWriter w = DibBlock({.Width = 3, .Height = 2, .BitCount = 24});
    // This is the bottom row, so its pixels come last in the result. Bytes 1, 2, 3 are blue,
    // green, red and make 0xFF030201; an 0xEE in the output would mean that padding was taken for
    // pixels.
    w.Raw({1, 2, 3, 4, 5, 6, 7, 8, 9}).Fill(3, 0xEE);
    w.Raw({10, 11, 12, 13, 14, 15, 16, 17, 18}).Fill(3, 0xEE);
    EXPECT_EQ(testing::Argb(*Decode(w.bytes)),
              (Pixels{0xFF0C0B0A, 0xFF0F0E0D, 0xFF121110, 0xFF030201, 0xFF060504, 0xFF090807}));
}

TEST(Dib, TwentyFourBitSpansOfEveryStartAndWidth) {
    // Rows of 4 (no padding, so the row ends the data) and 9 pixels; pixel i
    // is bytes 3i+1, 3i+2, 3i+3 (blue, green, red).
    for (const int width : {4, 9}) {
        ByteWriter w = DibBlock({.Width = width, .Height = 1, .BitCount = 24});
        std::vector<std::uint8_t> row;
        for (int b = 1; b <= 3 * width; ++b) row.push_back(static_cast<std::uint8_t>(b));
        while (row.size() % 4 != 0) row.push_back(0xEE);
        for (std::uint8_t b : row) w.U8(b);
        const auto g = Decode(w.bytes);
        // Tries each span that fits, 10 for width 4 and 45 for width 9. Fetching four bytes for
        // the last three-byte pixel of the narrow row would go beyond the data, so the end of a
        // span needs its own care.
        for (int x = 0; x < width; ++x)
            for (int n = 1; x + n <= width; ++n) {
                Pixels got(static_cast<std::size_t>(n));
                g->ToArgb32(x, 0, n, 1, got.data(), n);
                Pixels want;
                for (int i = x; i < x + n; ++i)
                    want.push_back(0xFF000000u | static_cast<std::uint32_t>(3 * i + 3) << 16 |
                                   static_cast<std::uint32_t>(3 * i + 2) << 8 | static_cast<std::uint32_t>(3 * i + 1));
                EXPECT_EQ(got, want) << "width " << width << ", from " << x << ", " << n << " pixels";
            }
    }
}

TEST(Dib, NegativeHeightStoresTheTopRowFirst) {
    auto rows = [](std::int32_t height) {
        // The same eight bytes are decoded with both signs, so only the sign of the height can
        // account for the different order.
        ByteWriter w = DibBlock({.Width = 1, .Height = height, .BitCount = 32});
        w.U32(0xAAAAAA).U32(0xBBBBBB);  // A, then B
        return testing::Argb(*Decode(w.bytes));
    };
    EXPECT_EQ(rows(-2), (Pixels{0xFFAAAAAA, 0xFFBBBBBB}));
    EXPECT_EQ(rows(2), (Pixels{0xFFBBBBBB, 0xFFAAAAAA}));
}

TEST(Dib, CoreHeaderHasThreeBytePaletteEntries) {
    ByteWriter w;
    // The core header holds its size, then width, height, planes and bit count in 16 bits each: 2
    // x 1 pixels of 1 bit.
    w.ShortString("TDIB").U32(12).U16(2).U16(1).U16(1).U16(1);
    // Two entries of three bytes, blue first. 0x40 is binary 01000000, so the left pixel has index
    // 0 and the right one index 1.
    w.Raw({0x01, 0x02, 0x03, 0x04, 0x05, 0x06}).Raw({0x40, 0, 0, 0});
    EXPECT_EQ(testing::Argb(*Decode(w.bytes)), (Pixels{0xFF030201, 0xFF060504}));
}

TEST(Dib, SixteenBitLayouts) {
    // An odd number of 16-bit pixels is filled up to the 4-byte row. Red 16 of 31 in the last
    // pixel below becomes 16 * 255 / 31, about 132 or 0x84.
    auto decode = [](ByteWriter w, std::initializer_list<std::uint16_t> px) {
        for (auto p : px) w.U16(p);
        if (px.size() % 2 != 0) w.U16(0);
        return testing::Argb(*Decode(w.bytes));
    };
    // No masks: 5-5-5, the top bit unused. 5-bit values are scaled to 0..255.
    EXPECT_EQ(decode(DibBlock({.Width = 4, .BitCount = 16}), {0x7C00, 0x03E0, 0x001F, 0x8000 | (16 << 10)}),
              (Pixels{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF840000}));
    // 5-6-5 with the usual masks, and with the masks' positions swapped: only
    // the widths count and red stays in the high bits.
    for (auto masks : {std::array<std::uint32_t, 3>{0xF800, 0x07E0, 0x001F}, {0x001F, 0x07E0, 0xF800}}) {
        // Green has six bits here: 32 of 63 becomes 0x82, or 130.
        EXPECT_EQ(decode(Masks(DibBlock({.Width = 4, .BitCount = 16, .Compression = BI_BITFIELDS}), masks[0], masks[1],
                               masks[2]),
                         {0xF800, 0x07E0, 0x001F, 32 << 5}),
                  (Pixels{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF008200}));
    }
}

TEST(Dib, ThirtyTwoBitsIgnoreTheFourthByte) {
    ByteWriter w = DibBlock({.Width = 2, .BitCount = 32});
    w.Raw({1, 2, 3, 0x00}).Raw({4, 5, 6, 0x7F});
    EXPECT_EQ(testing::Argb(*Decode(w.bytes)), (Pixels{0xFF030201, 0xFF060504}));
    // Masks of width 8 anywhere: still 8-8-8 packed from bit 0.
    ByteWriter m = Masks(DibBlock({.Width = 1, .BitCount = 32, .Compression = BI_BITFIELDS}), 0xFF, 0xFF00, 0xFF000000);
    // Following these masks literally would take red from the first byte and blue from the fourth,
    // giving 0xFF010204. The expected 0xFF030201 keeps blue in the first byte and drops the
    // fourth.
    m.Raw({1, 2, 3, 4});
    EXPECT_EQ(testing::Argb(*Decode(m.bytes)), Pixels{0xFF030201});
}

TEST(Dib, SubRectangleAndStride) {
    std::uint32_t out[6] = {};
    // Entry i is colour i, so the output shows the indexes.
    ByteWriter p = DibBlock({.Width = 4, .Height = 2, .BitCount = 8, .ColorsUsed = 8});
    for (std::uint32_t i = 0; i < 8; ++i) Palette(p, {i});
    p.Raw({0, 1, 2, 3}).Raw({4, 5, 6, 7});  // bottom row, then top
    auto pg = Decode(p.bytes);
    // The stride counts pixels, not bytes: two are written and one skipped for each row. The top
    // row holds 4 to 7, so columns 1 and 2 give 5 and 6, then 1 and 2 from the row below.
    pg->ToArgb32(1, 0, 2, 2, out, 3);
    EXPECT_EQ(out[0], 0xFF000005u);
    EXPECT_EQ(out[1], 0xFF000006u);
    EXPECT_EQ(out[2], 0u);  // stride gap untouched
    EXPECT_EQ(out[3], 0xFF000001u);
    EXPECT_EQ(out[4], 0xFF000002u);
}

// RLE: the picture's pixels as palette indexes, top row first.
std::vector<int> RleIndexes(int width, int height, int bits, std::initializer_list<std::uint8_t> codes) {
    // ImageSize is the exact number of code bytes, since it alone tells the reader where the codes
    // end.
    ByteWriter w = DibBlock({.Width = width,
                             .Height = height,
                             .BitCount = static_cast<std::uint16_t>(bits),
                             .Compression = bits == 8 ? BI_RLE8 : BI_RLE4,
                             .ImageSize = static_cast<std::uint32_t>(codes.size())});
    const int colors = 1 << bits;
    // Entry i has colour i, so the low byte of a decoded pixel is its palette index.
    for (int i = 0; i < colors; ++i) Palette(w, {static_cast<std::uint32_t>(i)});
    w.Raw(codes).Fill(8, 0x55);  // bytes after the codes are not codes
    auto g = Decode(w.bytes);
    const auto& dib = AsDib(g);
    // Decoding is put off until pixels are asked for: the codes are still held here, and reading
    // the colours below replaces them with plain rows.
    EXPECT_TRUE(dib.Pixels().Encoded());
    std::vector<int> out;
    for (std::uint32_t p : testing::Argb(dib)) out.push_back(static_cast<int>(p & 0xFF));
    EXPECT_FALSE(dib.Pixels().Encoded());
    return out;
}

TEST(DibRle, EndOfLineDeltaAndEndOfPicture) {
    // Two pixels on row 0, then a move of (5, 1): the next pixel is x = 7 on row 1.
    EXPECT_EQ(RleIndexes(8, 2, 8, {0x02, 0x05, 0x00, 0x02, 0x05, 0x01, 0x01, 0x09, 0x00, 0x01}),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 9,  //
                                5, 5, 0, 0, 0, 0, 0, 0}));
    // The pair 00 00 moves to the start of the next row up. The codes fill 1, then 2 2, then 3 3 3
    // from the bottom, and places that no code reaches stay index 0.
    EXPECT_EQ(RleIndexes(3, 3, 8, {0x01, 0x01, 0x00, 0x00, 0x02, 0x02, 0x00, 0x00, 0x03, 0x03, 0x00, 0x01, 0x01, 0x04}),
              (std::vector<int>{3, 3, 3, 2, 2, 0, 1, 0, 0}));
}

// The pair 00 n with n of 3 or more stores n pixels one by one, as 0, 1 and 2 are the escapes.
// Without skipping the padding, 0xEE would be read as a run of 238 pixels of index 2.
TEST(DibRle, AbsoluteRunsArePaddedToEvenBytes) {
    // Three stored pixels take three bytes and one byte of padding.
    EXPECT_EQ(RleIndexes(6, 1, 8, {0x00, 0x03, 0x07, 0x08, 0x09, 0xEE, 0x02, 0x04, 0x00, 0x01}),
              (std::vector<int>{7, 8, 9, 4, 4, 0}));
    // Four pixels take four bytes, no padding.
    EXPECT_EQ(RleIndexes(5, 1, 8, {0x00, 0x04, 0x01, 0x02, 0x03, 0x04, 0x01, 0x06, 0x00, 0x01}),
              (std::vector<int>{1, 2, 3, 4, 6}));
}

TEST(DibRle, FourBitRunsAlternateHalves) {
    // A run repeats the two halves of its byte in turn, high half first: five pixels of 0xAB are
    // 10, 11, 10, 11, 10.
    EXPECT_EQ(RleIndexes(6, 1, 4, {0x05, 0xAB, 0x00, 0x01}), (std::vector<int>{10, 11, 10, 11, 10, 0}));
    // Absolute: three pixels in two bytes, high half first, then padding to even.
    EXPECT_EQ(RleIndexes(6, 1, 4, {0x00, 0x03, 0x12, 0x3F, 0x02, 0x44, 0x00, 0x01}),
              (std::vector<int>{1, 2, 3, 4, 4, 0}));
    // Five pixels take three bytes, where the last low half, F, is unused, and 0xEE pads them to
    // four.
    EXPECT_EQ(RleIndexes(6, 1, 4, {0x00, 0x05, 0x12, 0x34, 0x5F, 0xEE, 0x01, 0x66, 0x00, 0x01}),
              (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(DibRle, CodesOutsideThePictureAreDropped) {
    // A run past the row end does not wrap; a line end past the top row ends the
    // work, and so does a move above it.
    EXPECT_EQ(
        RleIndexes(2, 2, 8,
                   {0x05, 0x01, 0x00, 0x00, 0x00, 0x05, 1, 2, 3, 4, 5, 0x00, 0x00, 0x00, 0x02, 0x00, 0x05, 0x01, 0x07}),
        (std::vector<int>{1, 2, 1, 1}));
    // The move (2, 7) leaves a picture of one row, so the run 09 11 after it must not draw any
    // index 1.
    EXPECT_EQ(RleIndexes(4, 1, 4, {0x00, 0x02, 0x02, 0x07, 0x03, 0x00, 0x09, 0x11}), (std::vector<int>{0, 0, 0, 0}));
    // Codes that stop halfway: a lone byte, a cut move, a cut absolute run.
    EXPECT_EQ(RleIndexes(4, 1, 8, {0x02, 0x03, 0x00}), (std::vector<int>{3, 3, 0, 0}));
    EXPECT_EQ(RleIndexes(4, 1, 8, {0x02, 0x03, 0x00, 0x02, 0x01}), (std::vector<int>{3, 3, 0, 0}));
    // The part of a cut run that is present is still drawn. RleIndexes puts 0x55 bytes behind the
    // codes, so reading on would show as index 85 here and as 5 in the 4-bit case below.
    EXPECT_EQ(RleIndexes(4, 1, 8, {0x00, 0x04, 0x05, 0x06}), (std::vector<int>{5, 6, 0, 0}));
    EXPECT_EQ(RleIndexes(4, 1, 4, {0x00, 0x07, 0x56}), (std::vector<int>{5, 6, 0, 0}));
}

// An empty code stream is not an error. Entry 0 is 0x010203 and not black, which shows that the
// pixels go through the table.
TEST(DibRle, NoCodesGiveIndexZero) {
    ByteWriter w =
        DibBlock({.Width = 2, .Height = 1, .BitCount = 8, .Compression = BI_RLE8, .ImageSize = 0, .ColorsUsed = 1});
    Palette(w, {0x010203});
    EXPECT_EQ(testing::Argb(*Decode(w.bytes)), (Pixels{0xFF010203, 0xFF010203}));
}

}  // namespace
}  // namespace zt::pictures
