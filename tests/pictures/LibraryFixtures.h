// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Library files written byte by byte, so that each test shows exactly what
// the reader is given.
#include <string_view>

#include "bytes/ByteWriter.h"
#include "pictures/StreamTags.h"

namespace zt::testing {

using bytes::ByteWriter;

class LibraryBytes {
public:
    // Resource header named resourceName, "TPF0", then the root's class and
    // name; the root's properties follow.
    explicit LibraryBytes(std::string_view rootName = "", std::string_view rootClass = "TPictureCollectionComponent",
                          std::string_view resourceName = "TPICTURECOLLECTIONCOMPONENT") {
        w.U8(0xFF).U16(10).Raw(resourceName).U8(0).U16(0x1030).U32(0).Raw("TPF0");
        w.ShortString(rootClass).ShortString(rootName);
    }

    LibraryBytes& U8(std::uint8_t v) { return Do(w.U8(v)); }
    LibraryBytes& U32(std::uint32_t v) { return Do(w.U32(v)); }
    LibraryBytes& Raw(std::string_view s) { return Do(w.Raw(s)); }
    LibraryBytes& Raw(std::span<const std::uint8_t> s) { return Do(w.Raw(s)); }
    LibraryBytes& Fill(std::size_t n, std::uint8_t v = 0) { return Do(w.Fill(n, v)); }
    LibraryBytes& ShortString(std::string_view s) { return Do(w.ShortString(s)); }

    // One property each: its name, then tag and payload.
    LibraryBytes& Int8(std::string_view prop, std::int8_t v) {
        return Do(w.ShortString(prop).U8(pictures::fvInt8).I8(v));
    }
    LibraryBytes& Int16(std::string_view prop, std::int16_t v) {
        return Do(w.ShortString(prop).U8(pictures::fvInt16).I16(v));
    }
    LibraryBytes& Int32(std::string_view prop, std::int32_t v) {
        return Do(w.ShortString(prop).U8(pictures::fvInt32).I32(v));
    }
    LibraryBytes& Text(std::string_view prop, std::string_view v) {
        return Do(w.ShortString(prop).U8(pictures::fvString).ShortString(v));
    }
    LibraryBytes& LText(std::string_view prop, std::string_view v) {
        return Do(w.ShortString(prop).U8(pictures::fvLString).U32(static_cast<std::uint32_t>(v.size())).Raw(v));
    }
    LibraryBytes& Ident(std::string_view prop, std::string_view v) {
        return Do(w.ShortString(prop).U8(pictures::fvIdent).ShortString(v));
    }
    LibraryBytes& Bool(std::string_view prop, bool v) {
        return Do(w.ShortString(prop).U8(v ? pictures::fvTrue : pictures::fvFalse));
    }
    LibraryBytes& Binary(std::string_view prop, std::span<const std::uint8_t> v) {
        return Do(w.ShortString(prop).U8(pictures::fvBinary).U32(static_cast<std::uint32_t>(v.size())).Raw(v));
    }
    // Picture.Data holding a block of the named class and nothing else.
    LibraryBytes& PictureOfClass(std::string_view className) {
        return Do(w.ShortString("Picture.Data")
                      .U8(pictures::fvBinary)
                      .U32(static_cast<std::uint32_t>(className.size() + 1))
                      .ShortString(className));
    }

    LibraryBytes& List() { return Do(w.ShortString("List").U8(pictures::fvCollection)); }
    LibraryBytes& Item() { return U8(pictures::fvList); }
    LibraryBytes& End() { return U8(pictures::fvEnd); }
    // Ends the root's properties, then an empty child list.
    LibraryBytes& Finish() { return U8(pictures::fvEnd).U8(pictures::fvEnd); }

    ByteWriter w;

private:
    LibraryBytes& Do(ByteWriter&) { return *this; }
};

}  // namespace zt::testing
