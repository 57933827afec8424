// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "pictures/DibImage.h"
#include "pictures/Errors.h"
#include "pictures/LibraryFile.h"
#include "pictures/LibraryReader.h"
#include "pictures/PictureCollection.h"
#include "picturewriter/LibraryWriter.h"
#include "tests/pictures/LibraryFixtures.h"
#include "tests/pictures/PictureFixtures.h"

namespace zt::pictures {
namespace {

using testing::LibraryBytes;

// The null owner means the view itself keeps nothing alive, so the vector must last at least as
// long as the load. PictureBlocks passes a shared owner instead, because it reads pixels after
// letting go of its own reference.
ByteBlock Block(const std::vector<std::uint8_t>& bytes) { return ByteBlock{bytes, nullptr}; }

// Reads the bytes and gives the failure's message, or "" on success.
std::string ReadMessage(TPictureCollection& list, const std::vector<std::uint8_t>& bytes) {
    // Only ReadError is turned into text. Any other exception passes through and fails the calling
    // test, so an expected "" really stands for a load that came to its end.
    try {
        list.LoadFromLibraryBytes(Block(bytes));
    } catch (const ReadError& e) {
        return e.what();
    }
    return "";
}

// The first End closes the item and the second closes the list, but the root's property list is
// left open. Callers finish it as they need: Finish() makes a whole file, while a single End()
// gives one that stops before the child list.
LibraryBytes OneItem(std::string_view name) {
    LibraryBytes lib;
    lib.List().Item().Text("Name", name).End().End();
    return lib;
}

// Two items, one with every property of the long form and one with fewer, show that properties
// left out keep their defaults and that an item may go without picture data.
TEST(LibraryReader, ReadsTheItemEncodingOfTheBuiltInPictures) {
    LibraryBytes lib;
    lib.List();
    lib.Item().Text("Name", "Game logo").Int8("PatternHeight", 0).Int8("PatternWidth", 0).PictureOfClass("TUnknown");
    // This still belongs to the item begun in the statement above: the builder only appends bytes
    // and keeps no nesting state, so the matching End calls are up to the test.
    lib.Bool("SystemMemory", true).Bool("Transparent", false).Int32("TransparentColor", 0x00629E02).End();
    lib.Item().Text("Name", "Game over").Bool("SystemMemory", false).Bool("Transparent", false);
    lib.Int32("TransparentColor", 13944268).End();
    lib.End().Finish();

    TPictureCollection list;
    list.LoadFromLibraryBytes(Block(lib.w.bytes));
    ASSERT_EQ(list.Count(), 2);
    const auto& logo = list.Item(0);
    EXPECT_EQ(logo.Name(), "Game logo");
    EXPECT_TRUE(logo.SystemMemory);
    EXPECT_FALSE(logo.Transparent);
    EXPECT_EQ(logo.TransparentColor, 0x00629E02);
    EXPECT_EQ(logo.Picture, nullptr) << "an unknown graphic class leaves the item without a picture";
    EXPECT_EQ(list.Item(1).TransparentColor, 13944268);
    EXPECT_EQ(list.Item(1).SkipWidth, 0);
    // Comparing addresses shows that the lookup gives the item in the list itself, not an equal
    // one, and that letter case does not matter.
    EXPECT_EQ(&list.FindItem("GAME OVER"), &list.Item(1));
}

// Each way of storing a value is tried on properties whose result can be read back: three integer
// widths, identifiers in mixed case, long text, and the same property given more than once in an
// item.
TEST(LibraryReader, ValueTagsAndIdentifiers) {
    LibraryBytes lib;
    // Their payloads of 1, 2 and 4 bytes must still be consumed exactly, or the List name behind
    // them would be read from the wrong place.
    lib.Int8("Tag", 5).Int16("Left", -3).Int32("Top", 100000);  // read and ignored
    lib.List().Item();
    // The values suit their widths: -1 is the single byte 0xFF and would come out as 255 without
    // sign extension, -300 does not fit 8 bits and -70000 does not fit 16.
    lib.Int8("PatternHeight", -1).Int16("PatternWidth", -300).Int32("SkipHeight", -70000).Int8("SkipWidth", 127);
    lib.Ident("Transparent", "fALSE").Ident("SystemMemory", "TRUE").Ident("TransparentColor", "CLFUCHSIA");
    lib.LText("Name", "long text");
    lib.End();
    // Property names are matched without regard to case, so these two are the same property
    // written twice, and the second value has to replace the first.
    lib.Item().Ident("TransparentColor", "clInfoBk").Ident("transparentcolor", "clnone").End();
    // An identifier followed by two integers: the forms may be mixed for one property, and only
    // the last value, 9, remains.
    lib.Item().Ident("TransparentColor", "clScrollBar").Int8("TRANSPARENTCOLOR", 7).Int8("transparentColor", 9).End();
    lib.End().Finish();

    TPictureCollection list;
    list.LoadFromLibraryBytes(Block(lib.w.bytes));
    ASSERT_EQ(list.Count(), 3);
    const auto& a = list.Item(0);
    EXPECT_EQ(a.PatternHeight, -1) << "tag 2 is sign-extended";
    EXPECT_EQ(a.PatternWidth, -300);
    EXPECT_EQ(a.SkipHeight, -70000);
    EXPECT_EQ(a.SkipWidth, 127);
    EXPECT_FALSE(a.Transparent);
    EXPECT_TRUE(a.SystemMemory);
    EXPECT_EQ(a.TransparentColor, 0xFF00FF);
    EXPECT_EQ(a.Name(), "long text");
    EXPECT_EQ(list.Item(1).TransparentColor, 0x1FFFFFFF) << "the later value wins";
    EXPECT_TRUE(list.Item(1).Transparent) << "a new item is transparent";
    EXPECT_EQ(list.Item(2).TransparentColor, 9);
}

// Plain colours keep red in the low byte, so clRed is 0x0000FF and clBlue is 0xFF0000. The system
// colours set the top bit and number themselves below it, from clScrollBar at 0x80000000 to
// clInfoBk at 0x80000018.
TEST(LibraryReader, EveryColourIdentifier) {
    const std::pair<std::string_view, std::uint32_t> cases[] = {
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
    };
    LibraryBytes lib;
    lib.List();
    // One item per row, in table order, so that item i can be checked against cases[i] below.
    for (const auto& [ident, value] : cases) lib.Item().Ident("TransparentColor", ident).End();
    lib.End().Finish();
    TPictureCollection list;
    list.LoadFromLibraryBytes(Block(lib.w.bytes));
    // 16 plain colours, clNone and 25 system colours make 42. A row added to the table needs this
    // count and the loop bound changed with it. The assertion stops the test before the loop could
    // index past a shorter list.
    ASSERT_EQ(list.Count(), 42);
    // The table is unsigned because the system colours do not fit a signed 32-bit value, so the
    // item's colour is cast to match before comparing.
    for (int i = 0; i < 42; ++i)
        EXPECT_EQ(static_cast<std::uint32_t>(list.Item(i).TransparentColor), cases[i].second) << cases[i].first;
}

// Differences in the header and the root that must not matter to the load. Each case supplies only
// the start of a file, with the root's properties still open, and the loop at the end appends the
// same body to all of them.
TEST(LibraryReader, HeaderAndRootVariantsThatLoad) {
    struct Case {
        const char* what;
        LibraryBytes lib;
    };
    std::vector<Case> cases;
    // This is the longest name that loads. It begins at byte 3, so its zero falls on byte 79, the
    // last place where the name may end; with one letter more, the same file is refused in the
    // Failures test.
    cases.push_back(
        {"resource name of 76 bytes", LibraryBytes("", "TPictureCollectionComponent", std::string(76, 'N'))});
    cases.push_back({"empty resource name", LibraryBytes("", "TPictureCollectionComponent", "")});
    cases.push_back({"other root class", LibraryBytes("Lib_1", "TForm")});
    {
        // Prefix byte with the child-position flag and its integer.
        LibraryBytes lib("", "");
        // Both names are empty and take one length byte each. Cutting these two bytes leaves the
        // stream ending right after TPF0, which is where a prefix byte has to stand, before the
        // class name.
        lib.w.bytes.resize(lib.w.bytes.size() - 2);
        // The position is 0x1234, stored low byte first behind its own integer tag. The reader has
        // to step over all of it, or the class name would be read from the wrong byte.
        lib.U8(0xF2).U8(fvInt16).U8(0x34).U8(0x12).ShortString("TPictureCollectionComponent").ShortString("_x");
        cases.push_back({"prefix with position", lib});
    }
    {
        LibraryBytes lib("", "");
        lib.w.bytes.resize(lib.w.bytes.size() - 2);
        // 0xF1 lacks the bit that 0xF2 has for a position, so the class name follows the prefix
        // byte directly.
        lib.U8(0xF1).ShortString("TPictureCollectionComponent").ShortString("");
        cases.push_back({"prefix without position", lib});
    }
    // The loop takes the cases by reference because it writes the rest of each file into the
    // case's own builder. The root's Name comes after the list, so a root property read late must
    // not disturb the two items.
    for (auto& c : cases) {
        c.lib.List().Item().Text("Name", "a").End().Item().Text("Name", "b").End().End();
        c.lib.Text("Name", "Renamed").Finish();
        c.lib.Raw("trailing bytes \xFF\x00 are ignored");
        TPictureCollection list;
        EXPECT_EQ(ReadMessage(list, c.lib.w.bytes), "") << c.what;
        EXPECT_EQ(list.Count(), 2) << c.what;
    }
}

// How the items of a List are delimited and what a second List does to the first. Each body writes
// root properties only, and the loop closes the root.
TEST(LibraryReader, ListEncoding) {
    struct Case {
        const char* what;
        std::function<void(LibraryBytes&)> body;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"an empty List keeps the items read before",
         [](LibraryBytes& l) {
             l.List().Item().Text("Name", "a").End().Item().Text("Name", "b").End().End();
             // This List opens and closes with no item between. Together with the next case it
             // shows that the mere presence of a second List discards nothing; only one that
             // brings items replaces the earlier ones.
             l.List().End();
         },
         {"a", "b"}},
        {"a second List with items replaces them",
         [](LibraryBytes& l) {
             l.List().Item().Text("Name", "a").End().Item().Text("Name", "b").End().End();
             l.List().Item().Text("Name", "c").End().End();
         },
         {"c"}},
        {"order values of every integer tag",
         [](LibraryBytes& l) {
             // An integer may stand before an item's opening tag. Here the values 0, 1 and 2 come
             // in 8, 16 and 32 bits, the wider ones low byte first, and each must be consumed
             // whole for the item behind it to be recognised.
             l.List().U8(fvInt8).U8(0).Item().Text("Name", "a").End();
             l.U8(fvInt16).U8(1).U8(0).Item().Text("Name", "b").End();
             l.U8(fvInt32).U32(2).Item().End().End();
         },
         {"a", "b", ""}},
        {"items without properties", [](LibraryBytes& l) { l.List().Item().End().Item().End().End(); }, {"", ""}},
    };
    for (const Case& c : cases) {
        LibraryBytes lib;
        c.body(lib);
        lib.Finish();
        TPictureCollection list;
        EXPECT_EQ(ReadMessage(list, lib.w.bytes), "") << c.what;
        std::vector<std::string> names;
        // Collecting all the names compares count, order and content in one step; an item without
        // a Name property contributes an empty string.
        for (int i = 0; i < list.Count(); ++i) names.push_back(list.Item(i).Name());
        EXPECT_EQ(names, c.names) << c.what;
    }
}

TEST(LibraryReader, ColorTableTakesTheFirst1024Bytes) {
    std::vector<std::uint8_t> table(1030);
    // Multiplying by 7 makes the pattern run through all 256 byte values before it repeats, so a
    // copy that began a few bytes too early or too late would not match.
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::uint8_t>(i * 7);
    LibraryBytes lib;
    lib.Binary("List.ColorTable", table).Finish();
    TPictureCollection list;
    list.LoadFromLibraryBytes(Block(lib.w.bytes));
    // The comparison runs over the length of list.ColorTable, so the surplus bytes at the end of
    // table are not looked at.
    EXPECT_TRUE(std::equal(list.ColorTable.begin(), list.ColorTable.end(), table.begin()));
}

// Failures: the exact message and how many items stay in the list.
TEST(LibraryReader, Failures) {
    // Messages nest: the outer part names the root and its property, and an item's failure adds
    // its own class and property behind it. The root here has no name, so its class name stands in
    // for one.
    const std::string inList = "Error reading TPictureCollectionComponent.List: ";
    struct Case {
        const char* what;
        std::function<std::vector<std::uint8_t>()> bytes;
        std::string message;
        // Items in the list after the failed load. An item is counted from the moment it is
        // opened, so the one that fails is included.
        int count;
    };
    // Makes a case's bytes from a body and, where the header matters, a start other than the
    // default. The builder is held by value in the closure and written to when called, hence
    // mutable; a second call would append the body again, so each case's bytes are to be asked for
    // once.
    auto root = [](std::function<void(LibraryBytes&)> body, LibraryBytes lib = LibraryBytes()) {
        return [body, lib]() mutable {
            body(lib);
            return lib.w.bytes;
        };
    };
    // Two good items, then a third that fails on its last property.
    auto thirdItem = [&](std::function<void(LibraryBytes&)> failing) {
        // The failing step is copied into the inner closure because the parameter is gone by the
        // time the case runs. A reference to it would dangle.
        return root([failing](LibraryBytes& l) {
            l.List().Item().Text("Name", "a").End().Item().Text("Name", "b").End();
            l.Item().Text("Name", "c").Int8("PatternWidth", 5);
            failing(l);
            // The item, the list and the root are all closed properly, so that the failing
            // property is the only thing the reader can object to.
            l.End().End().Finish();
        });
    };
    const Case cases[] = {
        {"empty file", [] { return std::vector<std::uint8_t>{}; }, "Invalid stream format", 0},
        {"first byte not 0xFF",
         [] {
             // A good file with a single byte changed, so that this byte alone explains the
             // refusal.
             auto b = OneItem("a").Finish().w.bytes;
             b[0] = 0xFE;
             return b;
         },
         "Invalid stream format", 0},
        {"resource type not 10",
         [] {
             auto b = OneItem("a").Finish().w.bytes;
             // Byte 1 is the low byte of the 16-bit resource type, turning 10 into 11.
             b[1] = 11;
             return b;
         },
         "Invalid stream format", 0},
        {"resource name of 77 bytes",
         root([](LibraryBytes& l) { l.Finish(); },
              LibraryBytes("", "TPictureCollectionComponent", std::string(77, 'N'))),
         "Invalid stream format", 0},
        {"signature not TPF0",
         [] {
             auto b = OneItem("a").Finish().w.bytes;
             // With the 27-letter name the stream begins at 3 + 27 + 1 + 2 + 4 = 37, written here
             // as 10 + 27. Three bytes on is the last character of TPF0.
             b[10 + 27 + 3] = '1';
             return b;
         },
         "Invalid stream format", 0},
        {"header only",
         [] {
             auto b = LibraryBytes().w.bytes;
             // Cut exactly where the signature would begin. The header itself is good, so the
             // failure is one of running out of bytes and not of format.
             b.resize(10 + 27);
             return b;
         },
         "Stream read error", 0},
        {"root name not an identifier", root([](LibraryBytes& l) { l.Finish(); }, LibraryBytes("1abc")),
         "''1abc'' is not a valid component name", 0},
        {"root name with a dot", root([](LibraryBytes& l) { l.Finish(); }, LibraryBytes("a.b")),
         "''a.b'' is not a valid component name", 0},
        {"Name property not an identifier", root([](LibraryBytes& l) { l.Text("Name", "a b").Finish(); }),
         "Error reading TPictureCollectionComponent.Name: ''a b'' is not a valid component name", 0},
        {"unknown root property, named root",
         root([](LibraryBytes& l) { l.Int8("Width", 1).Finish(); }, LibraryBytes("Lib")),
         "Error reading Lib.Width: Property does not exist", 0},
        {"the root's Name property names the owner",
         root([](LibraryBytes& l) { l.Text("Name", "Tiles").Int8("Width", 1).Finish(); }),
         "Error reading Tiles.Width: Property does not exist", 0},
        {"path through a plain property", root([](LibraryBytes& l) { l.Int8("Name.Tag", 1).Finish(); }),
         "Error reading TPictureCollectionComponent.Name.Tag: Invalid property path", 0},
        {"path through an unknown property", root([](LibraryBytes& l) { l.Int8("Font.Size", 1).Finish(); }),
         "Error reading TPictureCollectionComponent.Font.Size: Property does not exist", 0},
        {"unknown property of the list", root([](LibraryBytes& l) { l.Int8("List.Count", 1).Finish(); }),
         "Error reading TPictureCollectionComponent.List.Count: Property does not exist", 0},
        {"colour table of 1023 bytes",
         root([](LibraryBytes& l) { l.Binary("List.ColorTable", std::vector<std::uint8_t>(1023)).Finish(); }),
         "Error reading TPictureCollectionComponent.List.ColorTable: Stream read error", 0},
        {"List as nil", root([](LibraryBytes& l) { l.ShortString("List").U8(fvNil).Finish(); }),
         inList.substr(0, inList.size() - 2) + ": Invalid property value", 0},
        {"Tag as text", root([](LibraryBytes& l) { l.Text("Tag", "1").Finish(); }),
         "Error reading TPictureCollectionComponent.Tag: Invalid property value", 0},
        {"Tag as extended", root([](LibraryBytes& l) { l.ShortString("Tag").U8(fvExtended).Fill(10).Finish(); }),
         "Error reading TPictureCollectionComponent.Tag: Invalid property value", 0},
        {"unknown colour identifier", thirdItem([](LibraryBytes& l) { l.Ident("TransparentColor", "clOrange"); }),
         inList + "Error reading TPictureCollectionItem.TransparentColor: Invalid property value", 3},
        {"boolean identifier not True or False", thirdItem([](LibraryBytes& l) { l.Ident("Transparent", "Yes"); }),
         inList + "Error reading TPictureCollectionItem.Transparent: Invalid property value", 3},
        {"boolean as integer", thirdItem([](LibraryBytes& l) { l.Int8("SystemMemory", 1); }),
         inList + "Error reading TPictureCollectionItem.SystemMemory: Invalid property value", 3},
        {"integer as a set",
         thirdItem([](LibraryBytes& l) { l.ShortString("SkipWidth").U8(fvSet).ShortString("a").U8(0); }),
         inList + "Error reading TPictureCollectionItem.SkipWidth: Invalid property value", 3},
        {"name as wide string",
         thirdItem([](LibraryBytes& l) { l.ShortString("Name").U8(fvWString).U32(1).Raw("a\0"); }),
         inList + "Error reading TPictureCollectionItem.Name: Invalid property value", 3},
        {"unknown item property", thirdItem([](LibraryBytes& l) { l.Int8("Width", 1); }),
         inList + "Error reading TPictureCollectionItem.Width: Property does not exist", 3},
        {"Picture as a plain value", thirdItem([](LibraryBytes& l) { l.Text("Picture", "x"); }),
         inList + "Error reading TPictureCollectionItem.Picture: Invalid property value", 3},
        {"path through Picture.Data", thirdItem([](LibraryBytes& l) { l.Int8("Picture.Data.Size", 1); }),
         inList + "Error reading TPictureCollectionItem.Picture.Data.Size: Property does not exist", 3},
        {"path through an item's Name", thirdItem([](LibraryBytes& l) { l.Int8("Name.Length", 1); }),
         inList + "Error reading TPictureCollectionItem.Name.Length: Invalid property path", 3},
        {"Picture.Data as text", thirdItem([](LibraryBytes& l) { l.Text("Picture.Data", "TDIB"); }),
         inList + "Error reading TPictureCollectionItem.Picture.Data: Invalid property value", 3},
        {"negative binary length",
         thirdItem([](LibraryBytes& l) { l.ShortString("Picture.Data").U8(fvBinary).U32(0xFFFFFFFF); }),
         inList + "Error reading TPictureCollectionItem.Picture.Data: Stream read error", 3},
        {"binary length beyond the end",
         thirdItem([](LibraryBytes& l) { l.ShortString("Picture.Data").U8(fvBinary).U32(1000); }),
         inList + "Error reading TPictureCollectionItem.Picture.Data: Stream read error", 3},
        {"negative long text length",
         thirdItem([](LibraryBytes& l) { l.ShortString("Name").U8(fvLString).U32(0x80000000); }),
         inList + "Error reading TPictureCollectionItem.Name: Stream read error", 3},
        {"item opened by another tag",
         root([](LibraryBytes& l) { l.List().Item().End().U8(fvExtended).Fill(10).End().Finish(); }),
         inList + "Invalid property value", 2},
        {"file ends inside an item",
         [] {
             // The tag promises a 32-bit value, but only one of its four bytes is there. The
             // property's name was already read, so the message can say which one failed.
             LibraryBytes l;
             l.List()
                 .Item()
                 .Text("Name", "a")
                 .End()
                 .Item()
                 .Text("Name", "b")
                 .ShortString("PatternWidth")
                 .U8(fvInt32)
                 .U8(1);
             return l.w.bytes;
         },
         inList + "Error reading TPictureCollectionItem.PatternWidth: Stream read error", 2},
        {"file ends inside a property name",
         [] {
             LibraryBytes l;
             // The length byte announces 12 letters and 7 follow. As the property's name never
             // became known, the message stops at the List and names no item property, unlike the
             // case above.
             l.List().Item().Text("Name", "a").End().Item().U8(12).Raw("Pattern");
             return l.w.bytes;
         },
         inList + "Stream read error", 2},
        {"file ends before the child list", [] { return OneItem("a").End().w.bytes; }, "Stream read error", 1},
        {"child object of an unknown class",
         [] { return OneItem("a").End().ShortString("TButton").ShortString("Button1").w.bytes; },
         "Class TButton not found", 1},
        {"child object with a prefix",
         [] {
             // The prefix and its position are read before the class name is judged. Even the
             // root's own class is not accepted for a child.
             return OneItem("a")
                 .End()
                 .U8(0xF2)
                 .U8(fvInt8)
                 .U8(1)
                 .ShortString("TPictureCollectionComponent")
                 .ShortString("x")
                 .w.bytes;
         },
         "Class TPictureCollectionComponent not found", 1},
    };
    for (const Case& c : cases) {
        TPictureCollection list;
        // An item from before the load. None of the expected counts includes it, not even for an
        // empty file: a load clears the list before it looks at the bytes, and a failure does not
        // bring the old items back.
        list.Add().SetName("old");
        EXPECT_EQ(ReadMessage(list, c.bytes()), c.message) << c.what;
        EXPECT_EQ(list.Count(), c.count) << c.what;
    }
}

// A 2 x 2 picture at 8 bits: 2 palette entries, rows of 4 bytes.
std::vector<std::uint8_t> SmallDib() {
    auto w = testing::DibBlock({.Width = 2, .Height = 2, .BitCount = 8, .ColorsUsed = 2});
    testing::Palette(w, {0x000000, 0xFFFFFF});
    // Each row is two pixels and two bytes of padding. The first row stored, 0 1, is the bottom
    // one; the second, 1 0, is the top, so the picture begins with white and then black.
    w.Raw({0, 1, 0, 0, 1, 0, 0, 0});
    return w.bytes;
}

// Three items cover a picture kept, a picture that is empty and a picture refused. The refused one
// comes last, because the load ends there and nothing behind it would be read.
TEST(LibraryReader, PictureBlocks) {
    LibraryBytes lib;
    lib.List();
    // The second block differs from TDIB only in letter case, and that makes it an unknown class.
    // Had it matched, its missing contents would have emptied the picture, as happens with the
    // next item.
    lib.Item().Text("Name", "kept").Binary("Picture.Data", SmallDib()).PictureOfClass("tdib").End();
    lib.Item().Text("Name", "empty").PictureOfClass("TDIB").End();
    lib.Item().Text("Name", "bad");
    // The 512 bytes are a complete table of 128 entries of 4 bytes, so the block is not short
    // there and the bit count of 7 is what gets reported.
    lib.Binary("Picture.Data",
               testing::DibBlock({.BitCount = 7, .Compression = BI_PNG, .ColorsUsed = 128}).Fill(512).bytes);
    lib.End().End().Finish();

    // Held only by the block's owner, as a file buffer is.
    auto file = std::make_shared<std::vector<std::uint8_t>>(lib.w.bytes);
    TPictureCollection list;
    try {
        // The owner travels with the view, which lets a picture hold on to the buffer and point
        // into it instead of copying its rows.
        list.LoadFromLibraryBytes(ByteBlock{*file, file});
        FAIL();
    } catch (const ReadError& e) {
        EXPECT_STREQ(e.what(),
                     "Error reading TPictureCollectionComponent.List: Error reading "
                     "TPictureCollectionItem.Picture.Data: Bitcount in invalid (7)");
    }
    ASSERT_EQ(list.Count(), 3);
    const auto* kept = dynamic_cast<const TDIBImage*>(list.Item(0).Picture.get());
    ASSERT_NE(kept, nullptr) << "a block of an unknown class keeps the picture read before";
    EXPECT_EQ(kept->Width(), 2);
    EXPECT_TRUE(kept->Pixels().SharesBytes()) << "rows stay in the file buffer";
    // Gives up the test's own reference. From here the buffer lives only as long as the picture
    // holds it, so the pixels read next show that it does.
    file.reset();
    // Stored bottom row first: the top row is the second one stored.
    EXPECT_EQ(testing::Argb(*kept), (std::vector<std::uint32_t>{0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF}));
    // A known class with nothing behind its name gives a picture object that is empty, which is
    // not the same as the null of an item whose picture was never read. Its pattern count must be
    // 0.
    ASSERT_NE(list.Item(1).Picture, nullptr);
    EXPECT_TRUE(list.Item(1).Picture->Empty());
    EXPECT_EQ(list.Item(1).PatternCount(), 0);
    EXPECT_EQ(list.Item(2).Name(), "bad");
    EXPECT_EQ(list.Item(2).Picture, nullptr) << "the failing item has no picture";
}

// Nothing is rolled back: properties are applied as they are read, so the item keeps those that
// came before the bad one and can already be found by name.
TEST(LibraryReader, FailingItemKeepsWhatWasAppliedBefore) {
    LibraryBytes lib;
    lib.List().Item().Text("Name", "a").End();
    lib.Item().Text("Name", "b").Int8("PatternWidth", 5).Ident("TransparentColor", "clNothing").End().End().Finish();
    TPictureCollection list;
    EXPECT_NE(ReadMessage(list, lib.w.bytes), "");
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1).Name(), "b");
    EXPECT_EQ(list.Item(1).PatternWidth, 5);
    EXPECT_EQ(list.Find("b"), 1);
}

// What a drawing surface goes by: every read starts a new generation, and
// only a read that came to its end counts as completed.
TEST(LibraryReader, GenerationsAndCompletedReads) {
    TPictureCollection list, other;
    // Two lists that were never loaded differ as well, so a generation also tells lists apart and
    // something remembered for one cannot be taken as current for another.
    EXPECT_NE(list.Generation(), other.Generation());
    const auto before = list.Generation();
    // The temporary builder lives until the end of this statement, which is just long enough for a
    // view without an owner.
    list.LoadFromLibraryBytes(Block(OneItem("a").Finish().w.bytes));
    EXPECT_EQ(list.CompletedReads(), 1u);
    const auto afterRead = list.Generation();
    EXPECT_NE(afterRead, before);

    list.Add();
    EXPECT_EQ(list.Generation(), afterRead) << "adding leaves the items known so far in place";
    // The child list is missing, so this read fails only after its item was taken in. The items
    // have changed all the same, which is why the generation moves on while the completed count
    // stays at 1.
    EXPECT_NE(ReadMessage(list, OneItem("a").End().w.bytes), "");
    EXPECT_EQ(list.CompletedReads(), 1u);
    EXPECT_NE(list.Generation(), afterRead);
}

// The resource header as the reader and dxgtool's check both find the stream
// behind it: the name ends at its zero byte or at byte 79, and the offset
// never passes the end of what was given.
TEST(LibraryStreamOffset, FindsTheStreamBehindTheResourceHeader) {
    auto header = [](std::string_view name, std::size_t size) {
        testing::ByteWriter w;
        w.U8(0xFF).U16(10).Raw(name);
        // Pads with zeros up to size, which also supplies the name's zero byte, or cuts the header
        // off when it is longer than that.
        w.bytes.resize(size, 0);
        return w.bytes;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        // No value means the bytes do not start such a resource. A header that is merely cut short
        // still gets an offset, held to the number of bytes there are.
        std::optional<std::size_t> offset;
    };
    const std::string longName(90, 'N');
    // Type byte, 16-bit type, name, zero and 6 more bytes: 3 + 27 + 1 + 6 = 37, and 10 for an
    // empty name. Without a zero in reach the name counts as ending at byte 79, so 80 + 6 = 86.
    // For AB the sum would be 12, but only 8 bytes are there. The last two cases show that both
    // bytes of the type count.
    const Case cases[] = {
        {"name of 27 bytes", header("TPICTURECOLLECTIONCOMPONENT", 60), 37},
        {"empty name", header("", 20), 10},
        {"name without its zero in the first 79 bytes", header(longName, 120), 86},
        {"cut short after the name", header("AB", 8), 8},
        {"type byte only", {0xFF, 10}, 2},
        {"empty", {}, std::nullopt},
        {"first byte not 0xFF", {0xFE, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},
        {"type 10 in its high byte", {0xFF, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},
        {"type 266", {0xFF, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(LibraryStreamOffset(c.bytes), c.offset) << c.what;
}

// Gives each test a directory of its own for real files. The process id in its name keeps test
// processes running side by side apart, and within one process the directory is removed before the
// next test makes it again.
class LibraryFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("zt_library_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = (dir_ / name).string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller can open the returned path.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::filesystem::path dir_;
};

TEST_F(LibraryFile, OpenFailureLeavesTheListUntouched) {
    // An empty path, a file that is not there and a directory all have to count as not opened.
    for (const std::string& path : {std::string(), (dir_ / "missing.dxg").string(), dir_.string()}) {
        TPictureCollection list;
        list.Add().SetName("kept");
        // Opening comes before the list is cleared, so unlike a damaged file a missing one costs
        // nothing. The direct load reports this by throwing, and LoadTileLibrary turns the same
        // failure into a result.
        EXPECT_THROW(list.LoadFromLibraryFile(path), FileOpenError) << path;
        EXPECT_EQ(list.Count(), 1);
        EXPECT_EQ(LoadTileLibrary(list, path), LoadTilesResult::NotFound) << path;
        EXPECT_EQ(list.Item(0).Name(), "kept");
    }
}

TEST_F(LibraryFile, LoadTileLibraryOutcomes) {
    LibraryBytes one;
    one.List().Item().Text("Name", "back").End().End().Finish();
    LibraryBytes two;
    two.List().Item().Text("Name", "back").End().Item().Text("Name", "face").End().End().Finish();

    TPictureCollection list;
    EXPECT_EQ(LoadTileLibrary(list, Write("one.dxg", one.w.bytes)), LoadTilesResult::TooFew);
    EXPECT_EQ(list.Count(), 1) << "the one picture stays in the list";
    // Two items are enough where one was not. The count of 2 below also shows that the item left
    // by the load before was replaced and not added to.
    EXPECT_EQ(LoadTileLibrary(list, Write("two.dxg", two.w.bytes)), LoadTilesResult::Loaded);
    EXPECT_EQ(list.Count(), 2);

    auto damaged = two.w.bytes;
    damaged[0] = 0;
    // Damage is not among the results LoadTileLibrary returns; it leaves as the reader's own
    // exception. FAIL only records the failure and returns, so it cannot be caught by the handlers
    // here.
    try {
        LoadTileLibrary(list, Write("bad.dxg", damaged));
        FAIL() << "a damaged library must fail";
    } catch (const FileOpenError&) {
        FAIL() << "a damaged library is not a missing one";
    } catch (const ReadError& e) {
        EXPECT_STREQ(e.what(), "Invalid stream format");
    }
    // The bad byte is the very first one, and still the two items loaded before are gone.
    EXPECT_EQ(list.Count(), 0);
}

// The writer's output goes through the real reader, so the two must agree on every field. The
// values are chosen to need different encodings.
TEST(LibraryWriter, WrittenLibraryReadsBackField_by_field) {
    std::vector<LibraryItem> items(3);
    items[0].Name = "\xD0\xF3\xE1\xE0\xF8\xEA\xE0";  // "Рубашка"
    items[0].Transparent = false;
    items[0].SystemMemory = true;
    items[0].TransparentColor = 0x00629E02;
    // 300 letters are more than the 255 that a short string's length byte can count, so this name
    // has to be written in the long form.
    items[1].Name = std::string(300, 'x');
    items[1].PatternWidth = 32;
    // Below -32768, so 16 bits cannot hold it, while the other sizes of this item fit a single
    // signed byte.
    items[1].PatternHeight = -40000;
    items[1].SkipWidth = 2;
    items[1].SkipHeight = -1;
    items[1].TransparentColor = static_cast<TColor>(0x80000005);
    // A block in raw form: length 7, the class name TUnknow, then two bytes of contents. The class
    // is unknown to the reader, which must step over the block; the loop below compares only the
    // other fields.
    items[2].PictureData = {7, 'T', 'U', 'n', 'k', 'n', 'o', 'w', 'x', 'y'};
    const auto bytes = WriteLibrary(items);

    TPictureCollection list;
    list.LoadFromLibraryBytes(Block(bytes));
    ASSERT_EQ(list.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto& item = list.Item(i);
        const auto& want = items[static_cast<std::size_t>(i)];
        EXPECT_EQ(item.Name(), want.Name);
        EXPECT_EQ(item.PatternWidth, want.PatternWidth);
        EXPECT_EQ(item.PatternHeight, want.PatternHeight);
        EXPECT_EQ(item.SkipWidth, want.SkipWidth);
        EXPECT_EQ(item.SkipHeight, want.SkipHeight);
        EXPECT_EQ(item.SystemMemory, want.SystemMemory);
        EXPECT_EQ(item.Transparent, want.Transparent);
        EXPECT_EQ(item.TransparentColor, want.TransparentColor);
    }
}

}  // namespace
}  // namespace zt::pictures
