// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the picture decoder tests: block builders and decoding.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bytes/ByteReader.h"
#include "bytes/ByteWriter.h"
#include "pictures/BmpInfo.h"
#include "pictures/Errors.h"
#include "pictures/Graphic.h"
#include "pictures/GraphicData.h"

namespace zt::testing {

using bytes::ByteWriter;

struct InfoHeader {
    std::int32_t Width = 1;
    std::int32_t Height = 1;
    std::uint16_t BitCount = 8;
    std::uint32_t Compression = pictures::BI_RGB;
    std::uint32_t ImageSize = 0;
    std::uint32_t ColorsUsed = 0;
    std::uint16_t Planes = 1;
};

// The 40-byte header.
inline ByteWriter& WriteInfoHeader(ByteWriter& w, const InfoHeader& h) {
    return w.U32(40)
        .I32(h.Width)
        .I32(h.Height)
        .U16(h.Planes)
        .U16(h.BitCount)
        .U32(h.Compression)
        .U32(h.ImageSize)
        .U32(0)
        .U32(0)
        .U32(h.ColorsUsed)
        .U32(0);
}

// A block naming TDIB, with the 40-byte header.
inline ByteWriter DibBlock(const InfoHeader& h) {
    ByteWriter w;
    w.ShortString("TDIB");
    WriteInfoHeader(w, h);
    return w;
}

// Decodes with an owner, as the library reader hands blocks over.
inline std::unique_ptr<pictures::Graphic> Decode(const std::vector<std::uint8_t>& bytes) {
    auto owner = std::make_shared<std::vector<std::uint8_t>>(bytes);
    return pictures::ReadGraphicData({*owner, owner});
}

// The failure message, or "" when decoding succeeds.
inline std::string ErrorOf(const std::vector<std::uint8_t>& bytes) {
    try {
        Decode(bytes);
    } catch (const pictures::ReadError& e) {
        return e.what();
    }
    return "";
}

inline std::vector<std::uint32_t> Argb(const pictures::Graphic& g) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(g.Width()) * static_cast<std::size_t>(g.Height()),
                                   0xDEADBEEF);
    g.ToArgb32(0, 0, g.Width(), g.Height(), out.data(), g.Width());
    return out;
}

// Palette entries as 0xRRGGBB, written blue, green, red, 0.
inline ByteWriter& Palette(ByteWriter& w, std::initializer_list<std::uint32_t> colors) {
    for (std::uint32_t c : colors) w.U8(c & 0xFF).U8((c >> 8) & 0xFF).U8((c >> 16) & 0xFF).U8(0);
    return w;
}
inline ByteWriter Palette(ByteWriter&& w, std::initializer_list<std::uint32_t> colors) {
    Palette(w, colors);
    return std::move(w);
}

}  // namespace zt::testing
