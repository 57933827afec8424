#pragma once
// Little-endian bytes written front to back: the mirror of ByteReader, for
// the files we write and for the fixtures that tests build inline.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace zt::bytes {

class ByteWriter {
public:
    ByteWriter& U8(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    ByteWriter& I8(std::int8_t v) { return U8(static_cast<std::uint8_t>(v)); }
    ByteWriter& U16(std::uint16_t v) { return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8)); }
    ByteWriter& I16(std::int16_t v) { return U16(static_cast<std::uint16_t>(v)); }
    ByteWriter& U32(std::uint32_t v) {
        return U16(static_cast<std::uint16_t>(v)).U16(static_cast<std::uint16_t>(v >> 16));
    }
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
    ByteWriter& ShortString(std::string_view s) {
        if (s.size() > 255) throw std::length_error("short string longer than 255 bytes");
        return U8(static_cast<std::uint8_t>(s.size())).Raw(s);
    }
    // Overwrites four bytes written earlier, for lengths known only later.
    void PatchU32(std::size_t at, std::uint32_t v) {
        for (std::size_t i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
    }

    std::size_t Size() const { return bytes.size(); }

    // The bytes so far; open, so that a test can cut or patch them.
    std::vector<std::uint8_t> bytes;
};

}  // namespace zt::bytes
