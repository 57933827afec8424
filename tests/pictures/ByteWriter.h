/*
 * Appends bytes to one growing public vector through calls that return the writer itself, so a
 * fixture reads as one chained expression. The wider integers are split into halves down to U8,
 * which puts the low byte first whatever the host's byte order.
 */
#pragma once
// Builds little-endian byte fixtures inline in tests.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace zt::testing {

class ByteWriter {
public:
    ByteWriter& U8(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    // U16(0x1234) appends 0x34, then 0x12. The high half needs no mask, since v holds just 16
    // bits.
    ByteWriter& U16(std::uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
    ByteWriter& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    ByteWriter& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
    ByteWriter& Raw(std::string_view s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    ByteWriter& Raw(std::span<const std::uint8_t> s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    ByteWriter& Raw(std::initializer_list<std::uint8_t> s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    ByteWriter& Fill(std::size_t n, std::uint8_t v = 0) {
        bytes.insert(bytes.end(), n, v);
        return *this;
    }
    // A length byte, then the text.
    ByteWriter& ShortString(std::string_view s) { return U8(static_cast<std::uint8_t>(s.size())).Raw(s); }

    std::size_t Size() const { return bytes.size(); }
    std::vector<std::uint8_t> bytes;
};

}  // namespace zt::testing
