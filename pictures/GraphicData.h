// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include "bytes/ByteReader.h"
#include "pictures/Graphic.h"

namespace zt::pictures {

using bytes::ByteBlock;

inline constexpr int kMaxClassNameLength = 63;

// Decodes a picture data block (class name, then that class's data).
// Returns the graphic, nullptr when the class name is not one we know, or
// throws ReadError with the message the user sees. When block.Owner is set
// the graphic may keep pointing into block.Bytes (and keeps the owner);
// without an owner it copies what it needs.
std::unique_ptr<Graphic> ReadGraphicData(const ByteBlock& block);

}  // namespace zt::pictures
