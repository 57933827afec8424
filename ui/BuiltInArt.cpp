// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BuiltInArt.h"

#include <QByteArray>
#include <QResource>
#include <QString>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "pictures/Graphic.h"
#include "ui/LanguageArt.h"

namespace zt::ui {
namespace {

// The stem the resource paths are built from: Title leads to :/art/title.dxg,
// :/art/plain/title.difference and a language's title.patch.
QString LibraryName(BuiltInArt which) {
    switch (which) {
        case BuiltInArt::Title: return QStringLiteral("title");
        case BuiltInArt::GameOver: return QStringLiteral("over");
        case BuiltInArt::TitleTwice: return QStringLiteral("title@2x");
        // Leaves the switch so that the last return names it and every path returns a value; an
        // enumerator added without a case of its own would also read as over@2x.
        case BuiltInArt::GameOverTwice: break;
    }
    return QStringLiteral("over@2x");
}

pictures::ByteBlock Whole(std::shared_ptr<QByteArray> bytes) {
    // Taken before the move below. Moving the shared pointer leaves the array and its buffer where
    // they are, so the view holds as long as the block keeps its owner and nobody resizes the
    // array.
    const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                                             static_cast<std::size_t>(bytes->size()));
    return {view, std::move(bytes)};
}

// In place when stored as it is; decoded into memory of its own otherwise.
// Empty when the program carries no such resource.
pictures::ByteBlock ResourceBytes(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid()) return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        // The resource lives as long as the program: an owner that frees nothing.
        return {{resource.data(), static_cast<std::size_t>(resource.size())},
                std::shared_ptr<const void>(resource.data(), [](const void*) {})};
    }
    return Whole(std::make_shared<QByteArray>(resource.uncompressedData()));
}

// The Russian bytes xor the difference stored at path, or empty when the
// program carries none there.
pictures::ByteBlock Differing(const pictures::ByteBlock& russian, const QString& path) {
    const QResource difference(path);
    if (!difference.isValid()) return {};
    auto bytes = std::make_shared<QByteArray>(difference.uncompressedData());
    const std::span<const std::uint8_t> base = russian.Bytes;
    // The xor pairs the two byte for byte, so a longer difference would be left partly undone and
    // a shorter one written past its end. One that fails to decompress comes out empty and is
    // refused here too.
    if (static_cast<std::size_t>(bytes->size()) != base.size())
        throw std::runtime_error("The built-in pictures are damaged: " + path.toStdString());
    char* out = bytes->data();
    std::size_t i = 0;
    // Eight bytes at a time, through memcpy because neither buffer is promised to be aligned for
    // 64-bit access. With 20 bytes this runs at 0 and 8 and stops at 16, leaving 16 to 19 to the
    // loop below. A bound written as i <= size - 8 would wrap round for sizes under 8.
    for (; i + 8 <= base.size(); i += 8) {
        std::uint64_t a = 0, b = 0;
        std::memcpy(&a, out + i, 8);
        std::memcpy(&b, base.data() + i, 8);
        a ^= b;
        std::memcpy(out + i, &a, 8);
    }
    for (; i < base.size(); ++i) out[i] = static_cast<char>(out[i] ^ static_cast<char>(base[i]));
    return Whole(std::move(bytes));
}

pictures::ByteBlock RussianLibrary(BuiltInArt which) {
    return ResourceBytes(QStringLiteral(":/art/%1.dxg").arg(LibraryName(which)));
}

// The picture without words, which the other languages draw theirs onto.
pictures::ByteBlock PlainLibrary(BuiltInArt which) {
    const pictures::ByteBlock russian = RussianLibrary(which);
    // Returned before Differing, which throws when a stored difference meets an empty base.
    if (russian.Bytes.empty()) return russian;
    pictures::ByteBlock plain = Differing(russian, QStringLiteral(":/art/plain/%1.difference").arg(LibraryName(which)));
    return plain.Bytes.empty() ? russian : plain;
}

// The Russian picture with another language's words: its pixels as they
// lie in the program, the rectangles where the words differ from the patch
// (artgen --patch: "ZTPATCH1", width, height, count, then each rectangle's
// left, top, width, height and pixels; little-endian, 16-bit numbers).
class PatchedGraphic final : public pictures::Graphic {
public:
    // Checks the whole patch once, so that ToArgb32 can copy from it without checks of its own.
    // base must not be null, and the body reads patch_ because the parameter has been moved from.
    PatchedGraphic(std::unique_ptr<pictures::Graphic> base, QByteArray patch, const std::string& name)
        : base_(std::move(base)), patch_(std::move(patch)) {
        const auto fail = [&name] { return std::runtime_error("The built-in pictures are damaged: " + name); };
        const auto* bytes = reinterpret_cast<const unsigned char*>(patch_.constData());
        const std::size_t size = static_cast<std::size_t>(patch_.size());
        std::size_t at = 8;
        const auto u16 = [&] {
            if (at + 2 > size) throw fail();
            // Unsigned bytes, so neither half is sign-extended: 0x80 0x02 gives 128 + 512 = 640.
            const int v = bytes[at] | (bytes[at + 1] << 8);
            at += 2;
            return v;
        };
        // The length is tested first, or memcmp could read past the end of a short patch.
        if (size < 8 || std::memcmp(bytes, "ZTPATCH1", 8) != 0) throw fail();
        if (u16() != base_->Width() || u16() != base_->Height()) throw fail();
        const int count = u16();
        for (int i = 0; i < count; ++i) {
            // Braces evaluate their items from left to right, which is what puts the four reads
            // into X, Y, W and H in the order of the patch.
            Rect r{u16(), u16(), u16(), u16(), 0};
            if (r.X + r.W > Width() || r.Y + r.H > Height()) throw fail();
            r.Pixels = at;
            // Steps over the pixels, four bytes each: a rectangle of 10 by 3 takes 120 bytes.
            // Ending exactly at size is right for the last one.
            at += std::size_t(r.W) * std::size_t(r.H) * 4;
            if (at > size) throw fail();
            rects_.push_back(r);
        }
        // Bytes left over mean that the count and the contents disagree.
        if (at != size) throw fail();
    }
    pictures::GraphicKind Kind() const override { return base_->Kind(); }
    int Width() const override { return base_->Width(); }
    int Height() const override { return base_->Height(); }
    std::uint64_t MemoryBytes() const override { return base_->MemoryBytes() + std::uint64_t(patch_.size()); }
    // The base fills the whole request first, then the patch replaces pixels without blending;
    // where rectangles overlap, the later one wins. dst begins at the picture's (x, y), and
    // dstStride counts pixels, not bytes.
    void ToArgb32(int x, int y, int w, int h, std::uint32_t* dst, std::ptrdiff_t dstStride) const override {
        base_->ToArgb32(x, y, w, h, dst, dstStride);
        for (const Rect& r : rects_) {
            // The part of the rectangle inside the request, right and bottom excluded. For x =
            // 100, w = 50 and a rectangle at 120 of width 60, left is 120 and right 150: 30
            // pixels, written from column 20 of dst.
            const int left = std::max(x, r.X), right = std::min(x + w, r.X + r.W);
            const int top = std::max(y, r.Y), bottom = std::min(y + h, r.Y + r.H);
            if (left >= right || top >= bottom) continue;
            for (int row = top; row < bottom; ++row) {
                const char* from = patch_.constData() + r.Pixels +
                                   (std::size_t(row - r.Y) * std::size_t(r.W) + std::size_t(left - r.X)) * 4;
                // Copied as bytes since the pixels need not be aligned: those of the first
                // rectangle begin at byte 22, after 14 bytes of header and 8 of its own.
                std::memcpy(dst + std::ptrdiff_t(row - y) * dstStride + (left - x), from,
                            std::size_t(right - left) * 4);
            }
        }
    }

private:
    struct Rect {
        int X, Y, W, H;
        std::size_t Pixels;  // where its pixels begin in the patch
    };
    std::unique_ptr<pictures::Graphic> base_;
    // Must stay unchanged after construction: rects_ holds offsets into it.
    QByteArray patch_;
    std::vector<Rect> rects_;
};

// list read as drawn in language, when the program carries it so: the
// Russian ones and the title of every language, which the first frame
// draws. False when it does not.
bool ReadDrawn(BuiltInArt which, Language language, pictures::TPictureCollection& list) {
    const pictures::ByteBlock russian = RussianLibrary(which);
    if (russian.Bytes.empty()) return false;
    if (language == Language::Russian) {
        list.LoadFromLibraryBytes(russian);
        return true;
    }
    const std::string_view code = LanguageCode(language);
    const QString path = QStringLiteral(":/art/%1/%2.patch")
                             .arg(QString::fromLatin1(code.data(), qsizetype(code.size())), LibraryName(which));
    const QResource patch(path);
    // Tested before anything is loaded, so that a false return leaves list untouched for the
    // caller to fill another way.
    if (!patch.isValid()) return false;
    list.LoadFromLibraryBytes(russian);
    // A patch describes a single picture, and PatchedGraphic needs one to wrap.
    if (list.Count() != 1 || !list.Item(0).Picture) throw std::runtime_error("The built-in pictures are damaged");
    pictures::TPictureCollectionItem& item = list.Item(0);
    // The old picture moves into the new one, which owns it from then on. If the patch is refused,
    // the exception leaves the item without a picture.
    item.Picture =
        std::make_unique<PatchedGraphic>(std::move(item.Picture), patch.uncompressedData(), path.toStdString());
    return true;
}

}  // namespace

void ReadBuiltInArt(BuiltInArt which, Language language, pictures::TPictureCollection& list) {
    const bool twice = which == BuiltInArt::TitleTwice || which == BuiltInArt::GameOverTwice;
    if (twice && language != Language::Russian) {
        // Made from the Russian one and the one without words of its own size.
        const BuiltInArt single = which == BuiltInArt::TitleTwice ? BuiltInArt::Title : BuiltInArt::GameOver;
        const pictures::ByteBlock bytes = RussianLibrary(which);
        if (bytes.Bytes.empty()) return;
        list.LoadFromLibraryBytes(bytes);
        // Both at single size; list alone holds the picture at twice the pixels. The words must be
        // gone from it before DrawLanguageWords adds the new ones.
        pictures::TPictureCollection russian, plain;
        russian.LoadFromLibraryBytes(RussianLibrary(single));
        plain.LoadFromLibraryBytes(PlainLibrary(single));
        WordlessTwice(list, russian, plain);
        DrawLanguageWords(list, language);
        return;
    }
    // Russian gets past this only when its library is missing; PlainLibrary is then empty as well,
    // so words are drawn for the other languages alone.
    if (ReadDrawn(which, language, list)) return;
    const pictures::ByteBlock bytes = PlainLibrary(which);
    if (bytes.Bytes.empty()) return;
    list.LoadFromLibraryBytes(bytes);
    DrawLanguageWords(list, language);
}

void AddBuiltInArt(BuiltInArt which, Language language, pictures::TPictureCollection& list) {
    // Read into a collection of its own, so that list is unchanged if reading throws.
    pictures::TPictureCollection read;
    ReadBuiltInArt(which, language, read);
    AddBuiltInArt(read, list);
}

// read and list must be two different collections: with one passed as both, each Add would raise
// the Count the loop runs to, and it would not end.
void AddBuiltInArt(pictures::TPictureCollection& read, pictures::TPictureCollection& list) {
    for (int i = 0; i < read.Count(); ++i) {
        pictures::TPictureCollectionItem& from = read.Item(i);
        pictures::TPictureCollectionItem& to = list.Add();
        to.SetName(from.Name());
        to.PatternHeight = from.PatternHeight;
        to.PatternWidth = from.PatternWidth;
        // Moved, not copied, so the item in read has no picture afterwards; the Clear below drops
        // these emptied items. The other properties are copied one by one, and one not listed here
        // would be lost.
        to.Picture = std::move(from.Picture);
        to.SkipHeight = from.SkipHeight;
        to.SkipWidth = from.SkipWidth;
        to.SystemMemory = from.SystemMemory;
        to.Transparent = from.Transparent;
        to.TransparentColor = from.TransparentColor;
    }
    read.Clear();
}

}  // namespace zt::ui
