// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Little-endian bytes written front to back: the mirror of ByteReader, for
// the files we write and for the fixtures that tests build inline.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace zt::bytes {

class ByteWriter {
public:
    ByteWriter& U8(std::uint8_t v) { return Append(&v, 1); }
    ByteWriter& I8(std::int8_t v) { return U8(static_cast<std::uint8_t>(v)); }
    ByteWriter& U16(std::uint16_t v) { return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8)); }
    ByteWriter& I16(std::int16_t v) { return U16(static_cast<std::uint16_t>(v)); }
    ByteWriter& U32(std::uint32_t v) {
        return U16(static_cast<std::uint16_t>(v)).U16(static_cast<std::uint16_t>(v >> 16));
    }
    ByteWriter& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
    ByteWriter& Raw(std::string_view s) { return Append(s.data(), s.size()); }
    ByteWriter& Raw(std::span<const std::uint8_t> s) { return Append(s.data(), s.size()); }
    ByteWriter& Raw(std::initializer_list<std::uint8_t> s) { return Append(s.begin(), s.size()); }
    ByteWriter& Fill(std::size_t n, std::uint8_t v = 0) {
        if (n != 0) std::memset(Grow(n), v, n);
        return *this;
    }
    // A length byte, then the text.
    ByteWriter& ShortString(std::string_view s) {
        if (s.size() > 255) throw std::length_error("short string longer than 255 bytes");
        return U8(static_cast<std::uint8_t>(s.size())).Raw(s);
    }
    // Overwrites four bytes written earlier, for lengths known only later.
    void PatchU32(std::size_t at, std::uint32_t v) {
        for (std::size_t i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
    }

    std::size_t Size() const { return bytes.size(); }

private:
    // Every write goes through resize and memcpy: GCC 12 at -O3 reports
    // false -Wstringop-overflow and -Warray-bounds on vector's push_back and
    // insert at the end once the capacity is used up exactly.
    std::uint8_t* Grow(std::size_t n) {
        const std::size_t at = bytes.size();
        bytes.resize(at + n);
        return bytes.data() + at;
    }
    ByteWriter& Append(const void* p, std::size_t n) {
        if (n != 0) std::memcpy(Grow(n), p, n);
        return *this;
    }

public:
    // The bytes so far; open, so that a test can cut or patch them.
    std::vector<std::uint8_t> bytes;
};

}  // namespace zt::bytes
