// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Metafiles (class TMetafile): placeable Windows metafiles and enhanced
// metafiles. There is no record renderer, so a metafile is an empty picture
// whose physical size is still known.
#include <cstdint>
#include <memory>

#include "bytes/ByteReader.h"
#include "pictures/Graphic.h"

namespace zt::pictures {

inline constexpr const char* kMetafileInvalid = "Metafile is not valid";

class TMetafile : public Graphic {
public:
    TMetafile(bool enhanced, std::int64_t mmWidth, std::int64_t mmHeight)
        : enhanced_(enhanced), mmWidth_(mmWidth), mmHeight_(mmHeight) {}

    GraphicKind Kind() const override { return GraphicKind::Metafile; }
    // Not rendered, so nothing to draw: the picture is empty.
    int Width() const override { return 0; }
    int Height() const override { return 0; }
    void ToArgb32(int, int, int, int, std::uint32_t*, std::ptrdiff_t) const override {}

    bool Enhanced() const { return enhanced_; }
    // Size in 0.01 mm.
    std::int64_t MmWidth() const { return mmWidth_; }
    std::int64_t MmHeight() const { return mmHeight_; }

private:
    bool enhanced_;
    std::int64_t mmWidth_;
    std::int64_t mmHeight_;
};

// Reads TMetafile data: a 32-bit length, then the metafile.
std::unique_ptr<TMetafile> ReadMetafile(bytes::ByteReader& reader);

}  // namespace zt::pictures
