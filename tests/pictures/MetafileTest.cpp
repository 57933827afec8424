// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/Metafile.h"
#include "tests/pictures/PictureFixtures.h"

namespace zt::pictures {
namespace {

using testing::ByteWriter;
using testing::Decode;
using testing::ErrorOf;

// Builds small placeable and enhanced metafile blocks byte by byte and checks what Decode makes of
// them: a size in hundredths of a millimetre, the enhanced flag, or an error text. Placeable holds
// the header fields a test may bend, WmfRecords supplies a valid body, and WmfBlock joins the two
// behind a class name and a length; EmfBlock does the same for the enhanced kind. Failure cases
// such as the bad key change one value of a block that otherwise decodes.
struct Placeable {
    std::uint32_t key = 0x9AC6CDD7;
    std::int16_t right = 960, bottom = 480;
    std::uint16_t unitsPerInch = 96;
    int checksumDelta = 0;
};

// Metafile records: the 18-byte header, then the end record.
ByteWriter WmfRecords() {
    ByteWriter w;
    // Sizes count 16-bit words: 9 for this 18-byte header, 12 for all 24 bytes, 3 for the end
    // record.
    w.U16(1).U16(9).U16(0x0300).U32(12).U16(0).U32(3).U16(0);
    return w.U32(3).U16(0);
}

std::vector<std::uint8_t> WmfBlock(const Placeable& p, const ByteWriter& records, int lengthDelta = 0) {
    ByteWriter h;
    h.U32(p.key)
        .U16(0)
        .U16(0)
        .U16(0)
        .U16(static_cast<std::uint16_t>(p.right))
        .U16(static_cast<std::uint16_t>(p.bottom));
    h.U16(p.unitsPerInch).U32(0);
    std::uint16_t sum = 0;
    // XOR of the ten little-endian words before the checksum, so it follows whatever field a test
    // changes; checksumDelta is added afterwards to spoil it.
    for (std::size_t i = 0; i < 20; i += 2) sum ^= static_cast<std::uint16_t>(h.bytes[i] | (h.bytes[i + 1] << 8));
    h.U16(static_cast<std::uint16_t>(sum + p.checksumDelta));
    ByteWriter w;
    // 26 is the 22-byte placeable header plus 4, the size of the length field itself.
    w.ShortString("TMetafile").U32(static_cast<std::uint32_t>(26 + records.Size() + lengthDelta));
    return w.Raw(h.bytes).Raw(records.bytes).bytes;
}

// The header takes 100 bytes and the end record 20, so 120 is the consistent total. The length
// written here is the size of those bytes alone, without the extra 4 of WmfBlock.
std::vector<std::uint8_t> EmfBlock(std::uint32_t total, std::uint32_t eofSize = 20) {
    ByteWriter e;
    e.U32(1).U32(100).Fill(16).I32(-100).I32(0).I32(1900).I32(1000).U32(0x464D4520).Fill(4).U32(total).Fill(48);
    e.U32(14).U32(eofSize).U32(0).U32(16).U32(20);
    ByteWriter w;
    return w.ShortString("TMetafile").U32(static_cast<std::uint32_t>(e.Size())).Raw(e.bytes).bytes;
}

TEST(Metafile, PlaceableSizeInHundredthsOfAMillimetre) {
    auto g = Decode(WmfBlock({}, WmfRecords()));
    ASSERT_NE(g, nullptr);
    const auto& m = static_cast<const TMetafile&>(*g);
    EXPECT_EQ(m.Kind(), GraphicKind::Metafile);
    EXPECT_FALSE(m.Enhanced());
    EXPECT_TRUE(m.Empty());  // no renderer: nothing to draw
    // 960 units at 96 per inch are 10 inches of 2540 each.
    EXPECT_EQ(m.MmWidth(), 25400);
    EXPECT_EQ(m.MmHeight(), 12700);
    // Zero units per inch must give the size that 96 would: one inch here.
    auto zeroUnits = Decode(WmfBlock({.right = 96, .bottom = 48, .unitsPerInch = 0}, WmfRecords()));
    EXPECT_EQ(static_cast<const TMetafile&>(*zeroUnits).MmWidth(), 2540);
}

TEST(Metafile, EnhancedSizeIsItsFrame) {
    auto g = Decode(EmfBlock(120));
    ASSERT_NE(g, nullptr);
    const auto& m = static_cast<const TMetafile&>(*g);
    EXPECT_TRUE(m.Enhanced());
    // The frame runs from -100 to 1900, so the left edge counts too.
    EXPECT_EQ(m.MmWidth(), 2000);
    EXPECT_EQ(m.MmHeight(), 1000);
}

TEST(Metafile, MalformedFailsWithItsMessage) {
    ByteWriter noEnd;
    noEnd.U16(1).U16(9).U16(0x0300).U32(12).U16(0).U32(3).U16(0).U32(5).U16(0x0102).U16(1);
    ByteWriter badHeader = WmfRecords();
    badHeader.bytes[2] = 8;
    ByteWriter hugeRecord = WmfRecords();
    // The end record now claims 255 words, 510 bytes, where 6 remain.
    hugeRecord.bytes[18] = 0xFF;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> block;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"length cut", ByteWriter().ShortString("TMetafile").U16(1).bytes, "Stream read error"},
        {"bad key", WmfBlock({.key = 0x9AC6CDD6}, WmfRecords()), "Metafile is not valid"},
        {"bad checksum", WmfBlock({.checksumDelta = 1}, WmfRecords()), "Metafile is not valid"},
        {"records without an end", WmfBlock({}, noEnd), "Metafile is not valid"},
        {"records with a bad header", WmfBlock({}, badHeader), "Metafile is not valid"},
        {"record larger than the data", WmfBlock({}, hugeRecord), "Metafile is not valid"},
        {"length below the header", WmfBlock({}, WmfRecords(), -static_cast<int>(WmfRecords().Size()) - 1),
         "Metafile is not valid"},
        {"records cut", WmfBlock({}, WmfRecords(), 4), "Stream read error"},
        {"header cut", ByteWriter().ShortString("TMetafile").U32(26).U32(0x9AC6CDD7).Fill(10).bytes,
         "Stream read error"},
        {"enhanced size beyond the block", EmfBlock(121), "Stream read error"},
        {"enhanced size below its header", EmfBlock(99), "Metafile is not valid"},
        {"enhanced record of odd size", EmfBlock(120, 19), "Metafile is not valid"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.block), c.message) << c.what;
}

}  // namespace
}  // namespace zt::pictures
