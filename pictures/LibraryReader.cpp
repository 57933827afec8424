// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/LibraryReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "files/FileNames.h"
#include "files/FileSystem.h"
#include "pictures/Errors.h"
#include "pictures/GraphicData.h"
#include "pictures/LibraryFile.h"
#include "pictures/PictureCollection.h"
#include "pictures/StreamTags.h"
#include "pictures/Types.h"
#include "text/Cp1251.h"

namespace zt::pictures {
namespace {

// Parses a library's component stream and fills a TPictureCollection from it. A load from a path
// opens the file, empties the collection, records the size and mark of the bytes, and then joins
// the load from memory, which finds the stream behind the resource header. From there one cursor
// moves strictly forward: each property name is looked up in a table and its value is applied to
// the list or to the item being read. Failures travel as ReadError, and a memory count kept in the
// collection ends loads that cost too much. A twin takes the same way with what its library left
// of the budget, so the library must be loaded first.
constexpr const char* kInvalidStreamFormat = "Invalid stream format";
constexpr const char* kInvalidPropertyValue = "Invalid property value";
constexpr const char* kPropertyDoesNotExist = "Property does not exist";
constexpr const char* kInvalidPropertyPath = "Invalid property path";
constexpr std::string_view kRootClassName = "TPictureCollectionComponent";
constexpr std::string_view kItemClassName = "TPictureCollectionItem";

struct ColorIdent {
    std::string_view name;
    std::uint32_t value;
};

// Red sits in the lowest byte: clRed is 0x0000FF and clBlue 0xFF0000. Values with the top bit set
// are system colour indexes, not fixed colours. The size must match the rows: a spare element
// would have an empty name and match an empty identifier.
constexpr std::array<ColorIdent, 42> kColorIdents{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", 0x80000000},
    {"clBackground", 0x80000001},
    {"clActiveCaption", 0x80000002},
    {"clInactiveCaption", 0x80000003},
    {"clMenu", 0x80000004},
    {"clWindow", 0x80000005},
    {"clWindowFrame", 0x80000006},
    {"clMenuText", 0x80000007},
    {"clWindowText", 0x80000008},
    {"clCaptionText", 0x80000009},
    {"clActiveBorder", 0x8000000A},
    {"clInactiveBorder", 0x8000000B},
    {"clAppWorkSpace", 0x8000000C},
    {"clHighlight", 0x8000000D},
    {"clHighlightText", 0x8000000E},
    {"clBtnFace", 0x8000000F},
    {"clBtnShadow", 0x80000010},
    {"clGrayText", 0x80000011},
    {"clBtnText", 0x80000012},
    {"clInactiveCaptionText", 0x80000013},
    {"clBtnHighlight", 0x80000014},
    {"cl3DDkShadow", 0x80000015},
    {"cl3DLight", 0x80000016},
    {"clInfoText", 0x80000017},
    {"clInfoBk", 0x80000018},
}};

// Folds only A to Z, whatever the locale; bytes above 127, such as Cyrillic letters in Cp1251,
// must match exactly.
bool SameAsciiNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Digits may follow but not lead: "List1" passes, "1List" does not. Dots, spaces and bytes above
// 127 fail too.
bool IsValidIdent(std::string_view s) {
    if (s.empty()) return false;
    if (!IsAsciiLetter(static_cast<unsigned char>(s[0])) && s[0] != '_') return false;
    for (const char ch : s.substr(1)) {
        const auto c = static_cast<unsigned char>(ch);
        if (!IsAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
    }
    return true;
}

// Component names: empty, or an identifier.
void CheckComponentName(std::string_view name) {
    if (!name.empty() && !IsValidIdent(name))
        // The doubled quotes are kept as the program always showed them.
        throw ReadError("''" + text::Cp1251ToUtf8(name) + "'' is not a valid component name");
}

// The objects a library's properties can reach, and what each property is.
enum class Target { Root, List, Item, Picture };
// Only Binary is ever tested, in ResolvePath. Which value tags a property accepts is decided by
// its Field in ApplyProperty, so changing a kind alone does not change how the value is read.
enum class Kind { Integer, Text, Boolean, Color, Binary, Collection, Object };
// ApplyProperty has one case for each of these and no default, so a new field needs a case there
// that consumes its value.
enum class Field {
    Ignored,
    RootName,
    List,
    ColorTable,
    ItemName,
    PatternHeight,
    PatternWidth,
    Picture,
    PictureData,
    SkipHeight,
    SkipWidth,
    SystemMemory,
    Transparent,
    TransparentColor,
};

struct Property {
    Target owner;
    std::string_view name;
    Kind kind;
    Field field;
    Target object;  // what a path step through an object-valued property reaches
    // When false, object is only filler, and a path that tries to step through the property fails.
    bool isObject;
};

// Name stands here twice, for the root and for an item, so a lookup needs the owner as well. Tag,
// Left and Top have rows although nothing uses them: without one, a file that stores them would
// fail as having an unknown property.
constexpr std::array<Property, 16> kProperties{{
    {Target::Root, "List", Kind::Collection, Field::List, Target::List, true},
    {Target::Root, "Name", Kind::Text, Field::RootName, Target::Root, false},
    {Target::Root, "Tag", Kind::Integer, Field::Ignored, Target::Root, false},
    {Target::Root, "Left", Kind::Integer, Field::Ignored, Target::Root, false},
    {Target::Root, "Top", Kind::Integer, Field::Ignored, Target::Root, false},
    {Target::List, "ColorTable", Kind::Binary, Field::ColorTable, Target::List, false},
    {Target::Item, "Name", Kind::Text, Field::ItemName, Target::Item, false},
    {Target::Item, "PatternHeight", Kind::Integer, Field::PatternHeight, Target::Item, false},
    {Target::Item, "PatternWidth", Kind::Integer, Field::PatternWidth, Target::Item, false},
    {Target::Item, "Picture", Kind::Object, Field::Picture, Target::Picture, true},
    {Target::Item, "SkipHeight", Kind::Integer, Field::SkipHeight, Target::Item, false},
    {Target::Item, "SkipWidth", Kind::Integer, Field::SkipWidth, Target::Item, false},
    {Target::Item, "SystemMemory", Kind::Boolean, Field::SystemMemory, Target::Item, false},
    {Target::Item, "Transparent", Kind::Boolean, Field::Transparent, Target::Item, false},
    {Target::Item, "TransparentColor", Kind::Color, Field::TransparentColor, Target::Item, false},
    {Target::Picture, "Data", Kind::Binary, Field::PictureData, Target::Picture, false},
}};

const Property* FindProperty(Target owner, std::string_view name) {
    for (const Property& p : kProperties)
        if (p.owner == owner && SameAsciiNoCase(p.name, name)) return &p;
    return nullptr;
}

// Binary properties are stored, not published: they end a path, never lead through one.
const Property* ResolvePath(Target start, std::string_view path) {
    // From Item, "Picture.Data" first finds Picture, moves on to Target::Picture and ends at Data.
    // An empty part, as in "List.", matches no row and fails as a missing property.
    Target current = start;
    std::size_t from = 0;
    for (;;) {
        const std::size_t dot = path.find('.', from);
        const std::string_view part =
            path.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from);
        const Property* p = FindProperty(current, part);
        if (dot == std::string_view::npos) {
            if (p == nullptr) throw ReadError(kPropertyDoesNotExist);
            return p;
        }
        // From Root, "List.ColorTable.X" fails here as a missing property, while "Name.X" gets
        // past this test and fails on the next line as an invalid path.
        if (p == nullptr || p->kind == Kind::Binary) throw ReadError(kPropertyDoesNotExist);
        if (!p->isObject) throw ReadError(kInvalidPropertyPath);
        current = p->object;
        from = dot + 1;
    }
}

// The budget's failure: the load ends here, not wrapped with the property
// being read, since no property is at fault but the whole.
class OverBudget : public ReadError {
public:
    explicit OverBudget(const char* message) : ReadError(ReadErrorKind::TooLarge, message) {}
};

// Reads one stream once, from its start. The count of memory spent belongs to the caller and is
// held by reference, so it can still be read after a load that threw.
class LibraryStreamReader {
public:
    LibraryStreamReader(TPictureCollection& list, std::span<const std::uint8_t> stream,
                        std::shared_ptr<const void> owner, std::uint64_t budget, std::uint64_t& spent)
        : list_(list), in_(stream), budget_(budget), spent_(spent), owner_(std::move(owner)) {}

    void ReadRoot() {
        if (!SameBytes(in_.Bytes(4), "TPF0")) throw ReadError(kInvalidStreamFormat);
        SkipPrefix();
        ShortString();  // class name: any class loads the same
        rootName_ = ShortString();
        CheckComponentName(rootName_);
        while (in_.Peek() != fvEnd) ReadProperty(Target::Root, nullptr);
        // Steps over the mark that closed the properties. The child list has an end mark of its
        // own, so a library without children ends with two in a row.
        in_.U8();
        ReadChildren();
    }

private:
    static bool SameBytes(std::span<const std::uint8_t> bytes, std::string_view s) {
        return bytes.size() == s.size() && std::memcmp(bytes.data(), s.data(), s.size()) == 0;
    }

    // One length byte, so at most 255 characters. The bytes stay in Cp1251 and are converted to
    // UTF-8 only for messages.
    std::string ShortString() {
        const auto bytes = in_.Bytes(in_.U8());
        return std::string(bytes.begin(), bytes.end());
    }

    // 32-bit lengths are signed in the stream; a negative one is as broken
    // as one that runs past the end.
    std::size_t LongLength() {
        const std::uint32_t n = in_.U32();
        // 0xFFFFFFFF would be -1 and is refused here; 0x7FFFFFFF is the largest length let
        // through.
        if (n > 0x7FFFFFFFu) throw ReadError(kStreamReadError);
        return n;
    }

    // The caller has already taken the tag. Any of the three widths is accepted for any integer
    // property, since the width belongs to the stored value and not to the property.
    std::int32_t ReadInteger(std::uint8_t tag) {
        switch (tag) {
            case fvInt8: return in_.I8();
            case fvInt16: return in_.I16();
            case fvInt32: return in_.I32();
            default: throw ReadError(kInvalidPropertyValue);
        }
    }

    void SkipPrefix() {
        const std::uint8_t b = in_.Peek();
        // The prefix is optional and known by its high four bits. 0xF2 is taken together with the
        // integer after it, 0xF0 is taken alone, and 0x1B stays in place as the length of a
        // 27-letter class name.
        if ((b & 0xF0) != 0xF0) return;
        in_.U8();
        if (b & 0x02) ReadInteger(in_.U8());  // child position: not used
    }

    std::string ReadText(std::uint8_t tag) {
        std::size_t n = 0;
        if (tag == fvString)
            n = in_.U8();
        else if (tag == fvLString)
            n = LongLength();
        else
            throw ReadError(kInvalidPropertyValue);
        const auto bytes = in_.Bytes(n);
        return std::string(bytes.begin(), bytes.end());
    }

    // The tag alone can carry the value; the identifiers True and False, in any case, are accepted
    // as well.
    bool ReadBoolean(std::uint8_t tag) {
        if (tag == fvFalse) return false;
        if (tag == fvTrue) return true;
        if (tag == fvIdent) {
            const std::string ident = ShortString();
            if (SameAsciiNoCase(ident, "False")) return false;
            if (SameAsciiNoCase(ident, "True")) return true;
        }
        throw ReadError(kInvalidPropertyValue);
    }

    // A colour is stored either as a plain integer or as one of the names in kColorIdents. An
    // unknown name fails the read instead of falling back to some colour.
    TColor ReadColor(std::uint8_t tag) {
        if (tag != fvIdent) return ReadInteger(tag);
        const std::string ident = ShortString();
        for (const ColorIdent& c : kColorIdents)
            if (SameAsciiNoCase(c.name, ident)) return static_cast<TColor>(c.value);
        throw ReadError(kInvalidPropertyValue);
    }

    // Returns a view into the file's bytes, not a copy, so it is good only while the file's owner
    // is held.
    std::span<const std::uint8_t> ReadBinary(std::uint8_t tag) {
        if (tag != fvBinary) throw ReadError(kInvalidPropertyValue);
        return in_.Bytes(LongLength());
    }

    // A property name, then its value; failures are wrapped with the owner
    // and the name so that the user can tell where the file is broken.
    void ReadProperty(Target owner, TPictureCollectionItem* item) {
        // Read outside the try, because a failure here has no property name to report yet.
        const std::string path = ShortString();
        try {
            ApplyProperty(*ResolvePath(owner, path), item);
        } catch (const OverBudget&) {
            // This handler must stand before the one for ReadError: OverBudget derives from it,
            // and the first handler that matches wins.
            throw;
        } catch (const ReadError& e) {
            std::string ownerName;
            if (owner == Target::Root)
                ownerName = rootName_.empty() ? std::string(kRootClassName) : text::Cp1251ToUtf8(rootName_);
            else
                ownerName = kItemClassName;
            // Nested reads wrap once per level, so a broken picture gives "Error reading
            // TPictureCollectionComponent.List: Error reading TPictureCollectionItem.Picture.Data:
            // ..." when the root has no name. The kind is passed on unchanged, so callers can
            // still tell failures apart.
            throw ReadError(e.Kind(), "Error reading " + ownerName + "." + text::Cp1251ToUtf8(path) + ": " + e.what());
        }
    }

    // The item is null while the root's properties are read. No row of kProperties leads from Root
    // or List to Item, so the cases that use it are reached only with a real one; a new row must
    // keep to that.
    void ApplyProperty(const Property& p, TPictureCollectionItem* item) {
        // Each case has to consume exactly the value behind this tag, or the next property name
        // would be read from the middle of it.
        const std::uint8_t tag = in_.U8();
        switch (p.field) {
            case Field::Ignored: ReadInteger(tag); return;
            case Field::RootName: {
                // Checked in a local first, so a bad name leaves rootName_ as it was for the error
                // message.
                std::string name = ReadText(tag);
                CheckComponentName(name);
                rootName_ = std::move(name);
                return;
            }
            case Field::List:
                if (tag != fvCollection) throw ReadError(kInvalidPropertyValue);
                ReadCollection();
                return;
            case Field::ColorTable: {
                const auto block = ReadBinary(tag);
                // A longer block is accepted and its surplus ignored; a shorter one fails before
                // the table is touched.
                if (block.size() < list_.ColorTable.size()) throw ReadError(kStreamReadError);
                std::memcpy(list_.ColorTable.data(), block.data(), list_.ColorTable.size());
                return;
            }
            // A picture has no value of its own; it arrives only through the path "Picture.Data".
            case Field::Picture: throw ReadError(kInvalidPropertyValue);
            case Field::ItemName: {
                std::string name = ReadText(tag);
                // Charged before the name is stored: ten characters count as 20 bytes.
                Spend(2 * std::uint64_t{name.size()});
                item->SetName(std::move(name));
                return;
            }
            case Field::PatternHeight: item->PatternHeight = ReadInteger(tag); return;
            case Field::PatternWidth: item->PatternWidth = ReadInteger(tag); return;
            case Field::SkipHeight: item->SkipHeight = ReadInteger(tag); return;
            case Field::SkipWidth: item->SkipWidth = ReadInteger(tag); return;
            case Field::SystemMemory: item->SystemMemory = ReadBoolean(tag); return;
            case Field::Transparent: item->Transparent = ReadBoolean(tag); return;
            case Field::TransparentColor: item->TransparentColor = ReadColor(tag); return;
            case Field::PictureData: {
                // Taken in full before the class is looked at, so the cursor stands at the next
                // property even when the graphic is unknown.
                const auto block = ReadBinary(tag);
                // An unknown graphic class gives nothing and keeps the old picture.
                if (auto graphic = ReadGraphicData(ByteBlock{block, owner_})) {
                    // The cost is known only once the graphic exists. Going over the budget here
                    // leaves the item's old picture in place.
                    Spend(graphic->MemoryBytes());
                    item->Picture = std::move(graphic);
                }
                return;
            }
        }
    }

    // A collection that brings items replaces the list's items; an empty one
    // leaves them alone.
    void ReadCollection() {
        if (in_.Peek() != fvEnd) list_.Clear();
        while (in_.Peek() != fvEnd) {
            const std::uint8_t order = in_.Peek();
            // An optional order number may precede an item. It is read and dropped: items keep the
            // order of the stream.
            if (order == fvInt8 || order == fvInt16 || order == fvInt32) ReadInteger(in_.U8());
            // Tested before adding, so item 65536 still fits and the next one fails.
            if (static_cast<std::size_t>(list_.Count()) >= kMaxLibraryItems) throw OverBudget(kTooManyPictures);
            Spend(kItemMemory);
            // The reference must hold until the item's end mark. Nothing in an item's properties
            // leads back to List, so no inner collection can clear the list meanwhile.
            TPictureCollectionItem& item = list_.Add();
            if (in_.U8() != fvList) throw ReadError(kInvalidPropertyValue);
            while (in_.Peek() != fvEnd) ReadProperty(Target::Item, &item);
            in_.U8();
        }
        in_.U8();
    }

    // No class can be created from a library, so any child object ends the read.
    void ReadChildren() {
        if (in_.Peek() == fvEnd) {
            in_.U8();
            return;
        }
        // The child's prefix and class name are still read, only so that the message can name the
        // class.
        SkipPrefix();
        throw ReadError("Class " + text::Cp1251ToUtf8(ShortString()) + " not found");
    }

    // Counted as it goes and never given back: a picture or a list read
    // again still cost the time it took.
    void Spend(std::uint64_t bytes) {
        spent_ += bytes;
        // Reaching the budget exactly is allowed: with 744 spent of 1000, an item's 256 still
        // pass.
        if (spent_ > budget_) throw OverBudget(kLibraryTooLarge);
    }

    TPictureCollection& list_;
    bytes::ByteReader in_;
    std::uint64_t budget_;
    std::uint64_t& spent_;
    // Handed on with each picture's block, so that a graphic can keep the file's bytes alive after
    // this reader is gone.
    std::shared_ptr<const void> owner_;
    std::string rootName_;
};

}  // namespace

void TPictureCollection::LoadFromLibraryBytes(const ByteBlock& file) {
    // These bytes come without a path, so the size and mark of a file loaded earlier must not stay
    // beside the new pictures.
    fileBytes_ = 0;
    fileMark_ = {};
    LoadFromLibraryBytes(file, kMaxLibraryMemory);
}

void TPictureCollection::LoadFromLibraryBytes(const ByteBlock& file, std::uint64_t memoryBudget) {
    // Cleared before the header is checked, so bytes that are not a library leave the collection
    // empty.
    Clear();
    // The reader only adds to this count, so every load has to start it from zero.
    memorySpent_ = 0;
    const std::optional<std::size_t> start = LibraryStreamOffset(file.Bytes);
    if (!start) throw ReadError(kInvalidStreamFormat);

    // The offset never exceeds the file's size, so the subspan is valid and at worst empty.
    LibraryStreamReader reader(*this, file.Bytes.subspan(*start), file.Owner, memoryBudget, memorySpent_);
    // A throw passes straight through: the items read so far stay in the list, and the read is not
    // counted as completed.
    reader.ReadRoot();
    ++completedReads_;
}

void TPictureCollection::LoadFromLibraryFile(const std::string& path) {
    // Opened before anything is cleared, so a path that cannot be opened leaves the collection as
    // it was.
    LibraryFile file(path);
    // The pictures held go before the new file is read: a load never holds
    // two libraries at once.
    Clear();
    fileBytes_ = 0;
    fileMark_ = {};
    memorySpent_ = 0;
    const ByteBlock bytes = file.Read();
    // The number of bytes really read, which is less than the file's size when the limit or a
    // failed read cut it short. The mark covers the same bytes.
    fileBytes_ = bytes.Bytes.size();
    fileMark_ = MarkOf(bytes.Bytes);
    // The overload with a budget is needed here: the one without would reset the size and mark
    // just recorded.
    LoadFromLibraryBytes(bytes, kMaxLibraryMemory);
}

LoadTilesResult LoadTileLibrary(TPictureCollection& list, const std::string& path) {
    try {
        list.LoadFromLibraryFile(path);
    } catch (const FileOpenError&) {
        return LoadTilesResult::NotFound;
    }
    // With TooFew, whatever was read stays in the list.
    return list.Count() >= 2 ? LoadTilesResult::Loaded : LoadTilesResult::TooFew;
}

bool LoadTwinLibrary(TPictureCollection& twin, const TPictureCollection& library, const std::string& path) {
    twin.Clear();
    // A library that was not read from a file has no mark for a twin to match.
    if (library.FileBytes() == 0) return false;
    try {
        const std::string twinPath = files::TwiceNamed(path);
        // Another user's twin beside a library in a shared folder is theirs,
        // not the library's: only the user's or root's, through links of theirs.
        files::OwnLinkTarget(twinPath);
        LibraryFile file(twinPath);
        if (file.Owner() != 0 && file.Owner() != files::RealFileSystem().UserId()) return false;
        // The pair keeps to one library's budget.
        const std::uint64_t fileLeft =
            kMaxLibraryFileBytes - std::min<std::uint64_t>(library.FileBytes(), kMaxLibraryFileBytes);
        // Refused outright, because Read would otherwise cut the twin short at the limit. A
        // library of 100 MB leaves its twin 156 MB.
        if (file.Size() > fileLeft) return false;
        const ByteBlock bytes = file.Read(static_cast<std::size_t>(fileLeft));
        // A file without a mark yields nullopt, which equals no mark, so it is turned away here
        // before its stream is parsed.
        if (TwinMarkIn(bytes.Bytes) != library.FileMark()) return false;
        // A library that spent 300 MB leaves 212 MB. The min keeps the unsigned subtraction from
        // wrapping when the count has passed the limit.
        twin.LoadFromLibraryBytes(bytes, kMaxLibraryMemory - std::min(library.MemorySpent(), kMaxLibraryMemory));
    } catch (const ReadError&) {
        // The load may have failed halfway, with items already added.
        twin.Clear();
        return false;
    } catch (const files::FileError&) {
        twin.Clear();
        return false;
    }
    if (twin.Count() == library.Count()) return true;
    twin.Clear();
    return false;
}

}  // namespace zt::pictures
