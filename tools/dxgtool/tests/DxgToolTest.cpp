// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pictures/DibImage.h"
#include "pictures/PictureCollection.h"
#include "pictures/Png.h"
#include "picturewriter/LibraryWriter.h"
#include "tests/pictures/FakeGraphic.h"
#include "tests/pictures/LibraryFixtures.h"
#include "tests/pictures/PictureFixtures.h"
#include "tools/dxgtool/Dxgtool.h"
#include "tools/dxgtool/PngWriter.h"

namespace zt::pictures {
namespace {

using dxgtool::RunDxgtool;
using dxgtool::WritePictureAsPng;

// Runs the whole command line tool inside the test process, through RunDxgtool, and checks its
// exit status and the exact text on both streams. The fixture gives each test its own folder,
// where helpers write PNG pictures and hand-made library bytes whose paths then become arguments.
// Packed libraries are read back twice, by the tool's own info and extract and by
// TPictureCollection, so a mistake shared by pack and info can still show. The last suite needs no
// folder, since its arguments are refused or answered without reading a file.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// args leaves out the program name, as main does. String streams stand in for stdout and stderr,
// so a test can tell which of the two a message went to.
ToolRun Dxgtool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunDxgtool(args, out, err);
    return {status, out.str(), err.str()};
}

class DxgTool : public ::testing::Test {
protected:
    // The process id and the test's name keep tests that run at the same time, in one build or
    // several, out of each other's folders.
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("zt_dxgtool_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    // Runs after a failed ASSERT too, so no folder stays behind.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // px is row by row, 0xAARRGGBB. The final true keeps alpha; without it every pixel would be
    // written opaque and the colour key test would have no clear pixel to replace.
    std::string WritePng(const std::string& name, int w, int h, const std::vector<std::uint32_t>& px) {
        std::string error;
        EXPECT_TRUE(WritePictureAsPng(testing::FakeGraphic(w, h, px), Path(name), error, true)) << error;
        return Path(name);
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes are on file
    // before the path is handed to the tool.
    std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(Path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return Path(name);
    }
    // A file that cannot be opened gives an empty vector, not an error of its own; the decoding or
    // comparison after it has to fail instead.
    static std::vector<std::uint8_t> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path dir_;
};

TEST_F(DxgTool, PackThenInfoAndExtractGiveBackThePixels) {
    // A back of 4 colours (stored with a palette) and a face of 600 colours (24 bits).
    std::vector<std::uint32_t> back(7 * 5), face(30 * 20);
    // i % 3 chooses the byte that gets 0x3F and i % 4 goes into the low bits of blue, where 0x3F
    // swallows it if blue was chosen. That leaves few enough colours for an 8-bit palette.
    for (std::size_t i = 0; i < back.size(); ++i) back[i] = 0xFF000000u | (0x3F << (8 * (i % 3))) | (i % 4);
    // The multiplier is odd, so the low 24 bits differ for all 600 values of i, more than a
    // palette of 256 can hold. Products that run past 24 bits disappear in the opaque alpha.
    for (std::size_t i = 0; i < face.size(); ++i) face[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x010307);
    const std::string backPng = WritePng("back.png", 7, 5, back);
    // The Cyrillic name tests the whole path of a name: UTF-8 file name, Windows-1251 in the
    // library, UTF-8 again in info's output.
    const std::string facePng = WritePng("Лиса.png", 30, 20, face);

    const std::string lib = Path("tiles.dxg");
    // Without fitting the sizes and pixels stay as they are, which the exact comparison at the end
    // relies on. The back becomes item 0, the face item 1.
    ASSERT_EQ(Dxgtool({"pack", "--fit", "none", "--back", backPng, lib, facePng}).status, 0);

    const ToolRun info = Dxgtool({"info", lib});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(info.out,
              "items: 2\n"
              "0 name=\"back\" size=7x5 cells=1 pattern=0x0 skip=0x0 transparent=false color=0x00000000 "
              "sysmem=false picture=dib\n"
              "1 name=\"Лиса\" size=30x20 cells=1 pattern=0x0 skip=0x0 transparent=false color=0x00000000 "
              "sysmem=false picture=dib\n");

    TPictureCollection list;
    list.LoadFromLibraryFile(lib);
    EXPECT_EQ(list.Item(1).Name(), "\xCB\xE8\xF1\xE0") << "names are stored in Windows-1251";
    // The cast is to a reference, so a picture of another class throws and fails the test.
    EXPECT_EQ(dynamic_cast<const TDIBImage&>(*list.Item(0).Picture).Pixels().BitCount(), 8);
    EXPECT_EQ(dynamic_cast<const TDIBImage&>(*list.Item(1).Picture).Pixels().BitCount(), 24);

    const std::string out = Path("out");
    ASSERT_EQ(Dxgtool({"extract", lib, out}).status, 0);
    // Extracted files are named by item index, not by item name.
    const std::pair<std::string, const std::vector<std::uint32_t>*> expected[] = {{"0.png", &back}, {"1.png", &face}};
    for (const auto& [file, pixels] : expected) {
        const RgbaImage got = DecodePng(ReadBytes(out + "/" + file));
        EXPECT_EQ(got.Pixels, *pixels) << file;
    }
}

TEST_F(DxgTool, ColourKeyAndNames) {
    // Clear pixels take the key; the others keep their colour.
    const std::string png = WritePng("a.png", 2, 1, {0x00123456u, 0xFFABCDEFu});
    const std::string other = WritePng("b.png", 1, 1, {0xFF000000u});
    const std::string lib = Path("k.dxg");
    // One --name for two faces: it goes to the first face, item 1, while the back and the second
    // face keep their file names without the extension. Also covers the --fit=none spelling.
    const ToolRun pack = Dxgtool({"pack", "--fit=none", "--transparent-color", "0x102030", "--name", "Game logo",
                                  "--back", png, lib, png, other});
    ASSERT_EQ(pack.status, 0) << pack.err;
    const ToolRun info = Dxgtool({"info", lib});
    // The key 0x102030 is listed as 0x00302010, since the library stores red in the low byte.
    EXPECT_NE(info.out.find("0 name=\"a\" size=2x1 cells=1 pattern=0x0 skip=0x0 transparent=true "
                            "color=0x00302010 sysmem=false picture=dib\n"),
              std::string::npos)
        << info.out;
    EXPECT_NE(info.out.find("1 name=\"Game logo\""), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("2 name=\"b\""), std::string::npos) << info.out;

    TPictureCollection list;
    list.LoadFromLibraryFile(lib);
    // The clear pixel's own colour, 0x123456, is gone: it now holds the key, opaque.
    EXPECT_EQ(testing::Argb(*list.Item(0).Picture), (std::vector<std::uint32_t>{0xFF102030u, 0xFFABCDEFu}));
    // The back and the first face are the same picture: said, but packed.
    EXPECT_NE(pack.err.find("warning: " + png + " is the same picture as " + png), std::string::npos) << pack.err;
}

TEST_F(DxgTool, InfoShowsEveryPictureStateAndEscapesNames) {
    // A 1 x 1 BMP file inside a TBitmap block.
    testing::ByteWriter bmp;
    // 58 is the whole file: 14 bytes of file header, 40 of info header and 4 of pixels. 54 is
    // where the pixels start.
    bmp.Raw("BM").U32(58).U32(0).U32(54);
    testing::WriteInfoHeader(bmp, {.Width = 1, .Height = 1, .BitCount = 24});
    // One pixel of three bytes, and a zero because BMP rows are padded to a multiple of four.
    bmp.Raw({1, 2, 3, 0});
    testing::ByteWriter bitmapBlock;
    // Class name, length of the file, then the file itself.
    bitmapBlock.ShortString("TBitmap").U32(static_cast<std::uint32_t>(bmp.Size())).Raw(bmp.bytes);

    std::vector<LibraryItem> items(4);
    // A quote, a backslash and a control byte, each of which info must escape to keep an item on
    // one readable line.
    items[0].Name = "say \"hi\"\\\x01";
    // Only the length byte and the class name, with no image after it: listed as empty, unlike
    // item 0, which has no picture data and is listed as none.
    items[1].PictureData = {4, 'T', 'D', 'I', 'B'};
    items[2].PictureData = bitmapBlock.bytes;
    // Negative and one-sided sizes are printed as stored, -1x0 and 0x3.
    items[2].PatternWidth = -1;
    items[2].SkipHeight = 3;
    items[2].SystemMemory = true;
    // A class name that gives no picture: the item is listed as none and the run still succeeds.
    items[3].PictureData = {5, 'T', 'T', 'e', 'x', 't'};
    const ToolRun info = Dxgtool({"info", WriteFile("states.dxg", WriteLibrary(items))});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(info.out,
              "items: 4\n"
              "0 name=\"say \\\"hi\\\"\\\\\\x01\" size=0x0 cells=0 pattern=0x0 skip=0x0 transparent=true "
              "color=0x00000000 sysmem=false picture=none\n"
              "1 name=\"\" size=0x0 cells=0 pattern=0x0 skip=0x0 transparent=true color=0x00000000 sysmem=false "
              "picture=empty\n"
              "2 name=\"\" size=1x1 cells=1 pattern=-1x0 skip=0x3 transparent=true color=0x00000000 sysmem=true "
              "picture=bitmap\n"
              "3 name=\"\" size=0x0 cells=0 pattern=0x0 skip=0x0 transparent=true color=0x00000000 sysmem=false "
              "picture=none\n");
}

TEST_F(DxgTool, DamagedOrMissingLibraries) {
    testing::LibraryBytes lib;
    lib.List().Item().Text("Name", "a").End();
    // The second item's bitmap claims 7 bits per pixel, which the reader refuses after it has
    // already read the first item and this one's name.
    lib.Item()
        .Text("Name", "b")
        .Binary("Picture.Data", testing::DibBlock({.Width = 1, .Height = 1, .BitCount = 7}).Fill(128 * 4).bytes);
    lib.End().End().Finish();
    const std::string damaged = WriteFile("damaged.dxg", lib.w.bytes);

    const ToolRun info = Dxgtool({"info", damaged});
    EXPECT_EQ(info.status, 1);
    // Both items are listed although reading failed: the one being read stays in the list with its
    // name and a size of 0x0.
    EXPECT_EQ(info.out.substr(0, 9), "items: 2\n");
    EXPECT_NE(info.out.find("1 name=\"b\" size=0x0"), std::string::npos) << info.out;
    // Each level of the reader puts its own property path in front, so the message runs from the
    // list down to the cause.
    EXPECT_EQ(info.err,
              "error: Error reading TPictureCollectionComponent.List: Error reading "
              "TPictureCollectionItem.Picture.Data: Bitcount in invalid (7)\n");

    const ToolRun extract = Dxgtool({"extract", damaged, Path("x")});
    EXPECT_EQ(extract.status, 1);
    EXPECT_EQ(extract.err, info.err);

    for (const std::string command : {"info", "extract"}) {
        std::vector<std::string> args{command, Path("missing.dxg")};
        // extract needs a target folder as well; without it the status would be 2, for usage, and
        // not 1.
        if (command == "extract") args.push_back(Path("y"));
        const ToolRun missing = Dxgtool(args);
        EXPECT_EQ(missing.status, 1) << command;
        EXPECT_EQ(missing.out, "") << command;
        EXPECT_NE(missing.err.find("error: Cannot open file"), std::string::npos) << missing.err;
    }

    // A library given as a picture is refused by name, and no output file is left.
    const ToolRun badImage = Dxgtool({"pack", Path("o.dxg"), damaged});
    EXPECT_EQ(badImage.status, 1);
    EXPECT_NE(badImage.err.find(damaged + ": not a picture (JPEG, PNG"), std::string::npos) << badImage.err;
    EXPECT_FALSE(std::filesystem::exists(Path("o.dxg")));

    // Pictures and other files are no libraries, and say so in the tool's
    // words first, then in the reader's own, as the game shows them.
    const std::pair<std::string, std::string> notLibraries[] = {
        {WritePng("face.png", 1, 1, {0xFF000000u}), "Invalid stream format"},
        {WriteFile("empty.dxg", {}), "Invalid stream format"},
        {WriteFile("short.dxg", {0xFF, 10, 0, 'A', 0}), "Stream read error"},
        {WriteFile("unsigned.dxg", {0xFF, 10, 0, 'A', 0, 0x30, 0x10, 4, 0, 0, 0, 'T', 'P', 'F', '1'}),
         "Invalid stream format"},
    };
    for (const auto& [file, reader] : notLibraries) {
        for (const std::string command : {"info", "extract"}) {
            std::vector<std::string> args{command, file};
            if (command == "extract") args.push_back(Path("z"));
            const ToolRun r = Dxgtool(args);
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, "error: " + file + ": not a picture library (.dxg): " + reader + "\n") << command;
            // The items read so far, none, as for every read that fails.
            EXPECT_EQ(r.out, command == "info" ? "items: 0\n" : "") << command << " " << file;
            EXPECT_FALSE(std::filesystem::exists(Path("z"))) << "no folder for what cannot be extracted";
        }
    }
    // A folder is told apart before any reading, so the reader's own words are missing here.
    EXPECT_EQ(Dxgtool({"info", dir_.string()}).err,
              "error: " + dir_.string() + ": is a folder, not a picture library (.dxg)\n");
}

TEST(DxgToolUsage, UsageErrorsExitWithTwo) {
    // Among the values, 0x1000000 needs 25 bits where a colour has 24, a size of 0x10 has no
    // width, and 100 has no height. Two --name options come with only one picture.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frob"},
        {"info"},
        {"info", "a", "b"},
        {"info", "--all", "a"},
        {"extract", "a"},
        {"pack", "out.dxg"},
        {"pack", "--bogus", "o", "i"},
        {"pack", "--transparent-color", "red", "o", "i"},
        {"pack", "--transparent-color", "0x1000000", "o", "i"},
        {"pack", "o", "i", "--name"},
        {"pack", "--name", "a", "--name", "b", "o", "i"},
        {"pack", "--fit", "zoom", "o", "i"},
        {"pack", "--size", "0x10", "o", "i"},
        {"pack", "--size", "641x10", "o", "i"},
        {"pack", "--size", "100", "o", "i"},
        {"pack", "--background", "white", "o", "i"},
        {"pack", "--back"},
        {"sheet", "a"},
    };
    for (const auto& args : cases) {
        // Status 2 sets a wrong command line apart from a failed job, which gives 1. Usage goes to
        // err here, so out stays empty for scripts.
        const ToolRun r = Dxgtool(args);
        EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
        EXPECT_NE(r.err.find("Usage:"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
    // Help that was asked for is a result, not an error: it goes to out with status 0, even
    // without the arguments pack otherwise needs.
    const ToolRun help = Dxgtool({"pack", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.substr(0, 6), "Usage:");
    const ToolRun version = Dxgtool({"--version"});
    EXPECT_EQ(version.status, 0);
    // Only the start is compared, so a new version number does not break the test.
    EXPECT_EQ(version.out.substr(0, 8), "dxgtool ");
}

}  // namespace
}  // namespace zt::pictures
