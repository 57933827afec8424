// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Metafile.h"

#include "pictures/Errors.h"

namespace zt::pictures {

namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr std::size_t kEmfHeaderSize = 100;
constexpr std::uint32_t kEmrEof = 14;

std::uint32_t At32(std::span<const std::uint8_t> b, std::size_t offset) {
    bytes::ByteReader r(b);
    r.Skip(offset);
    return r.U32();
}

// An enhanced metafile is a chain of records (type, size), each a multiple
// of four bytes, ending with the end-of-file record.
void CheckEmfRecords(std::span<const std::uint8_t> emf) {
    std::size_t pos = 0;
    while (true) {
        if (emf.size() - pos < 8) throw ReadError(kMetafileInvalid);
        const std::uint32_t type = At32(emf, pos);
        const std::uint32_t size = At32(emf, pos + 4);
        if (size < 8 || size % 4 != 0 || size > emf.size() - pos) throw ReadError(kMetafileInvalid);
        if (pos == 0 && (type != 1 || size < 88)) throw ReadError(kMetafileInvalid);
        pos += size;
        if (type == kEmrEof) return;
    }
}

// A Windows metafile: an 18-byte header of type, header size 9 words and
// version, then records sized in 16-bit words, ending with the record of
// function 0.
void CheckWmfRecords(std::span<const std::uint8_t> wmf) {
    bytes::ByteReader r(wmf);
    if (r.Remaining() < 18) throw ReadError(kMetafileInvalid);
    const std::uint16_t type = r.U16();
    const std::uint16_t headerWords = r.U16();
    const std::uint16_t version = r.U16();
    r.Skip(12);  // size, object count, largest record, unused
    if ((type != 1 && type != 2) || headerWords != 9 || (version != 0x0100 && version != 0x0300)) {
        throw ReadError(kMetafileInvalid);
    }
    while (true) {
        if (r.Remaining() < 6) throw ReadError(kMetafileInvalid);
        const std::uint32_t words = r.U32();
        const std::uint16_t function = r.U16();
        if (words < 3 || (words - 3) > (r.Remaining() / 2)) throw ReadError(kMetafileInvalid);
        r.Skip((words - 3) * std::size_t{2});
        if (function == 0) return;
    }
}

}  // namespace

std::unique_ptr<TMetafile> ReadMetafile(bytes::ByteReader& reader) {
    const std::uint32_t length = reader.U32();
    if (reader.Remaining() > kEmfHeaderSize) {
        const auto rest = reader.Data().subspan(reader.Position());
        if (At32(rest, 0) == 1 && At32(rest, 40) == kEmfSignature) {
            const auto header = reader.Bytes(kEmfHeaderSize);
            const std::uint32_t total = At32(header, 48);
            if (total < kEmfHeaderSize) throw ReadError(kMetafileInvalid);
            reader.Skip(total - kEmfHeaderSize);  // read whole
            CheckEmfRecords(rest.first(total));
            // The frame rectangle, inclusive, in 0.01 mm.
            bytes::ByteReader frame(header.subspan(24, 16));
            const std::int64_t left = frame.I32();
            const std::int64_t top = frame.I32();
            const std::int64_t right = frame.I32();
            const std::int64_t bottom = frame.I32();
            return std::make_unique<TMetafile>(true, right - left, bottom - top);
        }
    }

    const auto header = reader.Bytes(22);
    bytes::ByteReader h(header);
    const std::uint32_t key = h.U32();
    h.Skip(2);  // handle
    const std::int64_t left = h.I16();
    const std::int64_t top = h.I16();
    const std::int64_t right = h.I16();
    const std::int64_t bottom = h.I16();
    std::int64_t unitsPerInch = h.U16();
    h.Skip(4);  // reserved
    const std::uint16_t checksum = h.U16();
    if (key != kPlaceableKey) throw ReadError(kMetafileInvalid);
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < 20; i += 2) sum ^= static_cast<std::uint16_t>(header[i] | (header[i + 1] << 8));
    if (sum != checksum) throw ReadError(kMetafileInvalid);
    // The length counts the placeable header and four bytes more than the
    // records that follow it.
    if (length < 26) throw ReadError(kMetafileInvalid);
    CheckWmfRecords(reader.Bytes(length - 26));
    if (unitsPerInch == 0) unitsPerInch = 96;
    return std::make_unique<TMetafile>(false, (right - left) * 2540 / unitsPerInch,
                                       (bottom - top) * 2540 / unitsPerInch);
}

}  // namespace zt::pictures
