// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bytes/ByteReader.h"
#include "bytes/ByteWriter.h"
#include "bytes/ReadError.h"

namespace zt::bytes {
namespace {

// The largest count there is. Added to a position of 3 it wraps round to 2, which is why the
// bounds checks are tried with it and its neighbours.
constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();

// Runs read and says how it failed: the kind and text of its ReadError, or
// "no error".
std::string Failure(const std::function<void()>& read) {
    // Only a ReadError is turned into text; an exception of another type passes through and fails
    // the test that called this.
    try {
        read();
    } catch (const ReadError& e) {
        // The kind goes in front of the message, so one string comparison checks both.
        return std::string(e.Kind() == ReadErrorKind::Truncated ? "Truncated: " : "other kind: ") + e.what();
    }
    return "no error";
}

const std::string kTruncated = std::string("Truncated: ") + kStreamReadError;

struct ShortRead {
    const char* what;
    std::size_t available;  // bytes left when the read is tried
    std::function<void(ByteReader&)> read;
};

// gtest finds this by argument lookup and shows the case's name in its messages; without it the
// struct would be printed as raw bytes.
void PrintTo(const ShortRead& c, std::ostream* os) { *os << c.what; }

class ReadsPastTheEnd : public ::testing::TestWithParam<ShortRead> {};

// Every read that wants more than is left fails the same way, whatever the
// reader had already read, and a count too large is never added to the
// position.
TEST_P(ReadsPastTheEnd, FailAsTruncated) {
    const ShortRead& c = GetParam();
    // The three extra bytes give the reader a position above zero. At position 0 even kMax would
    // not wrap, and the wrapping cases would prove nothing.
    const std::vector<std::uint8_t> data(3 + c.available, 0xAB);
    ByteReader reader(data);
    reader.Skip(3);
    EXPECT_EQ(Failure([&] { c.read(reader); }), kTruncated);
    // A failed read consumes nothing: the position and the count left are as they were before the
    // call.
    EXPECT_EQ(reader.Position(), 3u);
    EXPECT_EQ(reader.Remaining(), c.available);
}

// The plain cases ask for exactly one byte more than is left, such as 6 of 5. From position 3 the
// wrapping counts kMax, kMax - 1 and kMax - 2 give sums of 2, 1 and 0, all below the 8 bytes of
// data.
INSTANTIATE_TEST_SUITE_P(Bytes, ReadsPastTheEnd,
                         ::testing::Values(ShortRead{"U8", 0, [](ByteReader& r) { r.U8(); }},
                                           ShortRead{"Peek", 0, [](ByteReader& r) { r.Peek(); }},
                                           ShortRead{"U16", 1, [](ByteReader& r) { r.U16(); }},
                                           ShortRead{"I16", 1, [](ByteReader& r) { r.I16(); }},
                                           ShortRead{"U32", 3, [](ByteReader& r) { r.U32(); }},
                                           ShortRead{"I32", 3, [](ByteReader& r) { r.I32(); }},
                                           ShortRead{"Bytes", 5, [](ByteReader& r) { r.Bytes(6); }},
                                           ShortRead{"Skip", 5, [](ByteReader& r) { r.Skip(6); }},
                                           // Counts whose sum with the position wraps round to
                                           // less than the size: a check of position + n would pass them.
                                           ShortRead{"Bytes wrapping", 5, [](ByteReader& r) { r.Bytes(kMax); }},
                                           ShortRead{"Skip wrapping", 5, [](ByteReader& r) { r.Skip(kMax - 1); }},
                                           ShortRead{"Bytes wrapping to zero", 5,
                                                     [](ByteReader& r) { r.Bytes(kMax - 2); }}),
                         [](const ::testing::TestParamInfo<ShortRead>& param) {
                             // gtest takes no spaces in a test name, so "Skip wrapping" becomes
                             // "Skipwrapping". The names must still differ once the spaces are
                             // gone.
                             std::string name;
                             for (const char* p = param.param.what; *p != 0; ++p)
                                 if (*p != ' ') name += *p;
                             return name;
                         });

TEST(ByteReader, ReadsToTheLastByteAndTakesCopiesUpToWhatIsLeft) {
    const std::vector<std::uint8_t> data = {1, 2, 3, 4, 5};
    ByteReader reader(data);
    // Peek does not move the reader, so U16 still starts at the 1 and puts the bytes 1, 2 together
    // as 0x0201, low byte first.
    EXPECT_EQ(reader.Peek(), 1);
    EXPECT_EQ(reader.U16(), 0x0201);
    EXPECT_EQ(reader.Rest().size(), 3u);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.Rest().size(), 0u) << "nothing left is not an error";
    EXPECT_EQ(reader.Bytes(0).size(), 0u);

    ByteReader partial(data);
    partial.Skip(3);
    std::uint8_t out[8] = {};
    // The count is cut to the 2 bytes left before anything is copied, so even kMax stays within
    // the 8-byte buffer. The zero in out[2] shows that the copy stopped there.
    EXPECT_EQ(partial.ReadUpTo(out, kMax), 2u);
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(out[1], 5);
    EXPECT_EQ(out[2], 0);
    EXPECT_TRUE(partial.AtEnd());
    // At the end ReadUpTo returns 0, where Bytes with the same count would throw.
    EXPECT_EQ(partial.ReadUpTo(out, 4), 0u);
}

TEST(ByteReader, TakesStdByteSpansAsTheyAre) {
    const std::byte data[] = {std::byte{0xFE}, std::byte{0xFF}, std::byte{0x80}};
    // The braces matter: with parentheses this line would declare a function taking a span
    // parameter called data.
    ByteReader reader{std::span<const std::byte>(data)};
    // FE FF is 0xFFFE, which as a signed 16-bit value is 65534 - 65536 = -2; 0x80 alone is -128.
    EXPECT_EQ(reader.I16(), -2);
    EXPECT_EQ(reader.I8(), -128);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ByteWriter, WritesLittleEndian) {
    ByteWriter w;
    w.U32(0x11223344u).U16(0xA1B2).I8(-1).I16(-2).I32(-3);
    // Negative values go out in two's complement, low byte first: -2 is FE FF and -3 is FD FF FF
    // FF. The widths 4 + 2 + 1 + 2 + 4 make 13 bytes.
    EXPECT_EQ(w.bytes, (std::vector<std::uint8_t>{0x44, 0x33, 0x22, 0x11, 0xB2, 0xA1, 0xFF, 0xFE, 0xFF, 0xFD, 0xFF,
                                                  0xFF, 0xFF}));
}

// What the writer writes, the reader reads back: the extremes of every width,
// strings with their length bytes, fills and a length patched in afterwards.
TEST(ByteWriter, RoundTripsThroughTheReader) {
    ByteWriter w;
    w.U8(0).U8(255).I8(-128).I8(127);
    w.U16(0).U16(0xFFFF).I16(-32768).I16(32767);
    w.U32(0)
        .U32(0xFFFFFFFFu)
        .I32(std::numeric_limits<std::int32_t>::min())
        .I32(std::numeric_limits<std::int32_t>::max());
    // Must be taken before the placeholder is written, as it is the placeholder's offset: 4 + 8 +
    // 16 = 28.
    const std::size_t lengthAt = w.Size();
    w.U32(0);
    // ShortString puts one length byte before the text, so 255 is the longest it can hold and ""
    // is a lone zero byte. Raw writes its bytes with no length.
    w.ShortString("").ShortString(std::string(255, 'x')).Raw("TPF0").Raw({7, 8}).Fill(3, 0x5A);
    // Overwrites the four placeholder bytes where they stand; the size and all that follows stay
    // as they are.
    w.PatchU32(lengthAt, 0xCAFEF00Du);

    ByteReader r(w.bytes);
    EXPECT_EQ(r.U8(), 0);
    EXPECT_EQ(r.U8(), 255);
    EXPECT_EQ(r.I8(), -128);
    EXPECT_EQ(r.I8(), 127);
    EXPECT_EQ(r.U16(), 0);
    EXPECT_EQ(r.U16(), 0xFFFF);
    EXPECT_EQ(r.I16(), -32768);
    EXPECT_EQ(r.I16(), 32767);
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_EQ(r.U32(), 0xFFFFFFFFu);
    EXPECT_EQ(r.I32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(r.I32(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(r.U32(), 0xCAFEF00Du);
    EXPECT_EQ(r.U8(), 0);
    EXPECT_EQ(r.U8(), 255);
    const auto text = r.Bytes(255);
    EXPECT_EQ(std::string(text.begin(), text.end()), std::string(255, 'x'));
    const auto tag = r.Bytes(4);
    EXPECT_EQ(std::string(tag.begin(), tag.end()), "TPF0");
    EXPECT_EQ(r.U8(), 7);
    EXPECT_EQ(r.U8(), 8);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.U8(), 0x5A);
    // Reading every value back must use up exactly what was written, so a stray or missing byte
    // shows here even if the values matched.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(r.Position(), w.Size());
}

TEST(ByteWriter, RefusesWhatItCannotWriteAndLeavesTheBytes) {
    ByteWriter w;
    w.U32(1);
    const std::vector<std::uint8_t> before = w.bytes;
    // 256 does not fit in the single length byte. The refusal comes before that byte is written,
    // as the last check needs.
    EXPECT_THROW(w.ShortString(std::string(256, 'x')), std::length_error);
    // With 4 bytes written only offset 0 has room for a patch. Offset 4 is the first past the end,
    // and kMax - 1 and kMax wrap to 2 and 3 when 4 is added.
    for (const std::size_t at : {std::size_t{4}, std::size_t{100}, kMax - 1, kMax}) {
        EXPECT_THROW(w.PatchU32(at, 0xFFFFFFFFu), std::out_of_range) << at;
    }
    EXPECT_EQ(w.bytes, before);
}

}  // namespace
}  // namespace zt::bytes
