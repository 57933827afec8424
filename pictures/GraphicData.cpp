// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/GraphicData.h"

#include <string>
#include <string_view>

#include "pictures/BitmapReader.h"
#include "pictures/DibImage.h"
#include "pictures/Errors.h"
#include "pictures/IconReader.h"
#include "pictures/Metafile.h"

namespace zt::pictures {

// Turns a picture data block into a graphic: it reads a length-prefixed class name and hands the
// same reader, now standing just behind the name, to that class's decoder. An empty block, a
// cut-off name and an unknown name all give null, while a name length over 63 throws.
std::unique_ptr<Graphic> ReadGraphicData(const ByteBlock& block) {
    bytes::ByteReader reader(block.Bytes);
    if (reader.AtEnd()) return nullptr;
    const std::uint8_t nameLength = reader.U8();
    // Class names have at most 63 characters; a longer length means the
    // block is not picture data at all.
    if (nameLength > kMaxClassNameLength) {
        throw ReadError("Picture class name is too long (" + std::to_string(nameLength) + ")");
    }
    if (reader.Remaining() < nameLength) return nullptr;
    const auto nameBytes = reader.Bytes(nameLength);
    const std::string_view name(reinterpret_cast<const char*>(nameBytes.data()), nameBytes.size());

    // Case matters here. The metafile reader gets no owner, so it has nothing to keep the block
    // alive with.
    if (name == "TDIB") return ReadDib(reader, block.Owner);
    if (name == "TBitmap") return ReadBitmap(reader, block.Owner);
    if (name == "TIcon") return ReadIcon(reader, block.Owner);
    if (name == "TMetafile") return ReadMetafile(reader);
    return nullptr;
}

}  // namespace zt::pictures
