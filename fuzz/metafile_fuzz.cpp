// SPDX-License-Identifier: GPL-3.0-or-later
// The metafile reader alone: the input is a placeable or enhanced metafile,
// the target adds the length in front as the picture stream stores it (the
// file's size plus four). A metafile is never drawn, so what must hold is
// that it reads no further than its length says and stays empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "bytes/ByteReader.h"
#include "pictures/Errors.h"
#include "pictures/Metafile.h"

using Cursor = zt::bytes::ByteReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::pictures;
    // Exactly as long as its bytes, so a read past it is caught.
    std::vector<std::uint8_t> block(4 + size);
    const auto length = static_cast<std::uint32_t>(size + 4);
    for (int i = 0; i < 4; ++i) block[i] = static_cast<std::uint8_t>(length >> (8 * i));
    if (size != 0) std::memcpy(block.data() + 4, data, size);

    Cursor reader{std::span<const std::uint8_t>(block)};
    std::unique_ptr<TMetafile> meta;
    try {
        meta = ReadMetafile(reader);
    } catch (const ReadError&) {
        return 0;
    }
    if (!meta || !meta->Empty()) std::abort();
    // A placeable metafile is read to the end of its length; an enhanced one
    // to the size its header gives, which lies inside the input.
    if (!meta->Enhanced() && !reader.AtEnd()) std::abort();
    if (meta->Enhanced() && reader.Position() < 4 + 100) std::abort();
    // Drawing a metafile does nothing, and must touch nothing.
    std::uint32_t pixel = 0x12345678;
    meta->ToArgb32(0, 0, 1, 1, &pixel, 1);
    if (pixel != 0x12345678) std::abort();
    return 0;
}
