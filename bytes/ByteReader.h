// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one cursor over untrusted bytes. Every read checks the bytes left first;
// running out is always a Truncated "Stream read error".
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "bytes/ReadError.h"

namespace zt::bytes {

// Bytes plus whatever keeps them alive, so that what is decoded from them can
// keep pointing into a file buffer instead of copying it.
struct ByteBlock {
    std::span<const std::uint8_t> Bytes;
    std::shared_ptr<const void> Owner;
};

// Octets are read as numbers, so the cursor hands out std::uint8_t; a span of
// std::byte is taken as it is.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}
    explicit ByteReader(std::span<const std::byte> data)
        : data_(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()) {}

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ == data_.size(); }
    std::span<const std::uint8_t> Data() const { return data_; }

    // The next byte, left unread.
    std::uint8_t Peek() const {
        Require(1);
        return data_[pos_];
    }

    std::span<const std::uint8_t> Bytes(std::size_t n) {
        Require(n);
        auto out = data_.subspan(pos_, n);
        pos_ += n;
        return out;
    }
    void Skip(std::size_t n) { Bytes(n); }
    std::span<const std::uint8_t> Rest() { return Bytes(Remaining()); }

    // Copies at most n bytes and says how many there were.
    std::size_t ReadUpTo(std::uint8_t* dst, std::size_t n) {
        const std::size_t k = n < Remaining() ? n : Remaining();
        if (k != 0) std::memcpy(dst, data_.data() + pos_, k);
        pos_ += k;
        return k;
    }

    std::uint8_t U8() { return Bytes(1)[0]; }
    std::int8_t I8() { return static_cast<std::int8_t>(U8()); }
    std::uint16_t U16() {
        auto b = Bytes(2);
        return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::uint32_t U32() {
        auto b = Bytes(4);
        return std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
               (std::uint32_t{b[3]} << 24);
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

private:
    void Require(std::size_t n) const {
        if (n > Remaining()) throw ReadError(ReadErrorKind::Truncated, kStreamReadError);
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

}  // namespace zt::bytes
