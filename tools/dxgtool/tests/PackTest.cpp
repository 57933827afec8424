// SPDX-License-Identifier: GPL-3.0-or-later
// dxgtool pack on pictures as people have them: photos with EXIF rotation,
// clear PNGs, GIFs, WebPs, SVGs, folders, broken files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#ifdef ZT_HAVE_HEIF
#include <libheif/heif.h>
#endif

#include "photos/PhotoSet.h"
#include "photos/ReadPicture.h"
#include "pictures/LibraryReader.h"
#include "pictures/PictureCollection.h"
#include "tests/files/Fifo.h"
#include "tools/dxgtool/Dxgtool.h"
#include "tools/dxgtool/GuiApplication.h"
#include "tools/dxgtool/Pack.h"

namespace zt::dxgtool {
namespace {

namespace fs = std::filesystem;
using namespace photos;

// What one run leaves behind: its exit status and the text of its two streams. The tests below
// meet 0 for a set written, 1 for pictures or paths that cannot be used and 2 for a wrong option
// value.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool inside the test process, with string streams in place of the terminal. The
// arguments start with the subcommand, with no program name before it, and a call that hangs or
// crashes takes the test program with it.
ToolRun Tool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunDxgtool(args, out, err);
    return {status, out.str(), err.str()};
}

// ARGB32 keeps the alpha byte, so 0x00000000 gives a clear picture and 0xFF0000FF an opaque blue
// one. The fill takes the raw pixel value, which in this format is the QRgb itself.
QImage Solid(int w, int h, QRgb color) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A failed write, such as one with no plugin for the format, is reported here with Qt's own
// reason. The test then goes on with whatever bytes were written, so later failures may follow
// from this one.
QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
    return bytes;
}

// A JPEG whose EXIF block says how to turn it upright (1 to 8).
QByteArray JpegWithOrientation(const QImage& stored, int orientation) {
    const QByteArray jpeg = Encode(stored, "jpeg");
    // The block is full of zero bytes, so its length is given by hand: 28 bytes here and 8
    // appended below make 36, the two marker bytes plus the 0x22 = 34 that the length field
    // counts, itself included. The literal is split after \x22 because the E of Exif would
    // otherwise be read as another hex digit.
    QByteArray exif(
        "\xFF\xE1\x00\x22"
        "Exif\0\0"
        "II\x2A\x00\x08\x00\x00\x00"         // little-endian TIFF header, IFD at 8
        "\x01\x00"                           // one entry
        "\x12\x01\x03\x00\x01\x00\x00\x00",  // Orientation, SHORT, count 1
        4 + 6 + 8 + 2 + 8);
    // The value field is four bytes wide and a little-endian SHORT sits at its start, so
    // orientation 6 becomes 06 00 00 00. The last four zeros are the offset of the next directory:
    // there is none.
    exif.append(static_cast<char>(orientation)).append(QByteArray(3, '\0')).append(QByteArray(4, '\0'));
    return jpeg.left(2) + exif + jpeg.mid(2);  // right after the start marker
}

// A 1 x 1 GIF of colour 0 (red) of a two-colour table; Qt writes no GIFs.
const unsigned char kRedGif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0,    0, 0,  0,
                                 0,   ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 0x01, 0, ';'};

// Compares channel by channel and leaves alpha out. The wide tolerance is for JPEG, WebP and HEVC,
// which change even flat colours a little; the colours told apart with it differ by far more than
// 40 in some channel.
bool Near(QRgb a, QRgb b, int tolerance = 40) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// For failure messages: alpha is masked off, so 0xFFFF0000 prints as #FF0000.
std::string Hex(QRgb c) {
    char s[16];
    std::snprintf(s, sizeof s, "#%06X", c & 0xFFFFFFu);
    return s;
}

// Copies picture i of a loaded library into a QImage. Index 0 is the tile back and the faces start
// at 1. The row step is passed in pixels, hence the division by 4, and RGB32 reads back with alpha
// 0xFF, so results compare directly with 0xFF... constants.
QImage Face(const pictures::TPictureCollection& list, int i) {
    const pictures::Graphic& g = *list.Item(i).Picture;
    QImage image(g.Width(), g.Height(), QImage::Format_RGB32);
    g.ToArgb32(0, 0, g.Width(), g.Height(), reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4);
    return image;
}

// Gives each test a folder of its own with an empty "in" inside it. Inputs and libraries are both
// written below dir_, so removing that one folder cleans up after a test.
class PackTool : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGuiApplication();
        // The process id and the test name keep test programs that run side by side apart.
        // Anything an earlier process with the same id left there is removed before the test
        // starts.
        dir_ = fs::temp_directory_path() / ("zt_pack_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "in");
    }
    void TearDown() override {
        std::error_code ec;
        // FailedWritesSayWhy takes the write permission off this folder, which would stop files
        // inside it from being deleted. In the other tests the folder does not exist; the error
        // goes into ec, where the overload without it would throw.
        fs::permissions(dir_ / "locked", fs::perms::owner_all, ec);
        fs::remove_all(dir_);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // The stream is a temporary, so the file is flushed and closed before its path is returned and
    // the tool can read it at once. The folder must exist already. A plain string literal passed
    // as bytes ends at its first zero byte, so binary data needs a QByteArray with an explicit
    // length.
    std::string Write(const std::string& name, const QByteArray& bytes) {
        std::ofstream(Path(name), std::ios::binary).write(bytes.constData(), bytes.size());
        return Path(name);
    }

    // The folder of the user: one picture of each kind.
    void WriteMixedFolder() {
        // Stored landscape, 1200 x 800, left third red; EXIF 6 turns it a
        // quarter clockwise, so upright it is portrait with red on top.
        QImage stored = Solid(1200, 800, 0xFF0000FFu);
        // The painter is a temporary that ends with this statement, so the picture is finished
        // before it is encoded. 400 of 1200 columns are the left third.
        QPainter(&stored).fillRect(0, 0, 400, 800, QColor(255, 0, 0));
        Write("in/photo.jpg", JpegWithOrientation(stored, 6));
        // A green disc on a clear square: the clear part takes the background.
        QImage disc = Solid(60, 60, 0x00000000u);
        {
            // The block ends the painter before the picture is encoded below. The disc fills the
            // middle 30 of 60 pixels, which leaves the corners clear.
            QPainter p(&disc);
            p.setBrush(QColor(0, 200, 0));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(15, 15, 30, 30));
        }
        Write("in/disc.png", Encode(disc, "png"));
        // The array holds zero bytes, so its size is passed along instead of being found from a
        // terminator.
        Write("in/dot.gif", QByteArray(reinterpret_cast<const char*>(kRedGif), sizeof kRedGif));
        Write("in/sky.webp", Encode(Solid(64, 48, 0xFF2060E0u), "webp"));
        Write("in/card.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>"
              "<rect width='40' height='30' fill='#ffff00'/></svg>");
        Write("in/readme.txt", "not a picture");
    }

    fs::path dir_;
};

TEST_F(PackTool, FolderOfEveryKindBecomesAPlayableSet) {
    WriteMixedFolder();
    // The first bytes are those of a JPEG, so the file is taken for a picture and then fails as a
    // damaged one. A file that is no picture at all would be left out of a folder instead, like
    // readme.txt.
    const std::string broken = Write("in/broken.jpg", QByteArray("\xFF\xD8\xFF\xE0 cut off here", 18));
    const std::string lib = Path("set.dxg");

    const ToolRun failed = Tool({"pack", lib, Path("in")});
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("error: " + broken + ": damaged picture"), std::string::npos) << failed.err;
    // Six counts the five good pictures and the broken one; readme.txt is not among them. One bad
    // picture is enough to stop the whole set.
    EXPECT_NE(failed.err.find("nothing written (1 of 6 pictures could not be read)"), std::string::npos) << failed.err;
    EXPECT_EQ(failed.err.find("readme.txt:"), std::string::npos) << "other files are left out, not errors";
    EXPECT_FALSE(fs::exists(lib));
    // The folder "in" is the single entry expected here, so both a half-written library and a
    // leftover temporary next to it would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "no temporary file left";

    // With the broken file gone the same command must work, which shows that the refusal above
    // came from that file alone.
    fs::remove(broken);
    const ToolRun packed = Tool({"pack", lib, Path("in")});
    ASSERT_EQ(packed.status, 0) << packed.err;
    EXPECT_NE(packed.err.find("left out 1 file that is not a picture: readme.txt"), std::string::npos) << packed.err;
    // Compares the first line of the output and leaves what follows it open. The 142 x 103 is the
    // size used when no --size is given.
    EXPECT_EQ(packed.out.substr(0, packed.out.find('\n')), "wrote " + lib + ": tile back and 5 faces, 142 x 103");

    pictures::TPictureCollection list;
    ASSERT_EQ(pictures::LoadTileLibrary(list, lib), pictures::LoadTilesResult::Loaded);
    ASSERT_EQ(list.Count(), 6);
    // The back comes first whatever its name; the faces follow in order of file name without the
    // extension. The indexes passed to Face below rely on this order.
    const char* names[] = {"Back", "card", "disc", "dot", "photo", "sky"};  // name order
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(list.Item(i).Name(), names[i]);
        EXPECT_EQ(list.Item(i).Picture->Width(), 142) << names[i];
        EXPECT_EQ(list.Item(i).Picture->Height(), 103) << names[i];
    }
    const QImage card = Face(list, 1), disc = Face(list, 2), dot = Face(list, 3), photo = Face(list, 4),
                 sky = Face(list, 5);
    // Flat colour from an SVG or a GIF survives scaling unchanged, so card and dot are compared
    // exactly. The pictures that went through a lossy format get Near.
    EXPECT_EQ(card.pixel(70, 50), 0xFFFFFF00u);
    EXPECT_EQ(disc.pixel(2, 2), 0xFFFFFFFFu) << "clear corner on the white background";
    // Scaled to the width of the tile, the 60 pixel square is 142 high and the disc has a radius
    // of about 35. The middle of the tile is inside the disc wherever the 103 rows are cut from
    // the 142.
    EXPECT_TRUE(Near(disc.pixel(71, 51), 0xFF00C800u)) << Hex(disc.pixel(71, 51));
    EXPECT_EQ(dot.pixel(100, 100), 0xFFFF0000u);
    EXPECT_TRUE(Near(sky.pixel(10, 10), 0xFF2060E0u)) << Hex(sky.pixel(10, 10));
    // Upright the photo is red above, blue below; unturned it would be red
    // on the left, turned the wrong way red below.
    EXPECT_TRUE(Near(photo.pixel(71, 4), 0xFFFF0000u)) << Hex(photo.pixel(71, 4));
    // At full width the upright photo is 142 x 213 with red in its top 71 rows. Row 60 of the tile
    // is blue only if the crop starts about 12 rows down or lower, so this also shows that a
    // portrait loses a little at the top.
    EXPECT_TRUE(Near(photo.pixel(5, 60), 0xFF0000FFu)) << Hex(photo.pixel(5, 60));
    EXPECT_TRUE(Near(photo.pixel(136, 98), 0xFF0000FFu)) << Hex(photo.pixel(136, 98));
}

TEST_F(PackTool, DefaultBackIsTheGamesOwn) {
    const std::string face = Write("face.png", Encode(Solid(10, 10, 0xFF808080u), "png"));
    ASSERT_EQ(Tool({"pack", Path("a.dxg"), face}).status, 0);
    pictures::TPictureCollection list;
    list.LoadFromLibraryFile(Path("a.dxg"));
    ASSERT_EQ(list.Count(), 2);
    // The back must match the built-in picture pixel for pixel, size included. Both sides are
    // RGB32 because QImage treats pictures of different formats as unequal.
    EXPECT_EQ(Face(list, 0), QImage(":/photos/Back.png").convertToFormat(QImage::Format_RGB32));

    // --back takes any picture and fits it like the faces.
    const std::string back = Write("b.png", Encode(Solid(300, 300, 0xFF00FF00u), "png"));
    // A square back is fitted into 66 x 46 like a face. Being one flat colour, it must come out
    // exact whichever part of it is kept.
    ASSERT_EQ(Tool({"pack", "--size", "66x46", "--back", back, Path("b.dxg"), face}).status, 0);
    // The same list is loaded again and must then hold the second library alone, so item 0 is the
    // new back, named after its file without the extension.
    list.LoadFromLibraryFile(Path("b.dxg"));
    EXPECT_EQ(list.Item(0).Name(), "b");
    EXPECT_EQ(Face(list, 0), Solid(66, 46, 0xFF00FF00u).convertToFormat(QImage::Format_RGB32));
}

TEST_F(PackTool, FoldersInNaturalOrderWithNamesAndFitModes) {
    // Written out of order on purpose. The red value is the number in the name, with a leading
    // letter skipped: "10" gives 10 and "B3" gives 3, so a pixel tells which file a face came
    // from.
    for (const char* n : {"10", "2", "1", "B3", "b20"})
        Write(std::string("in/") + n + ".png", Encode(Solid(200, 100, qRgb(std::atoi(n + (n[0] > '9')), 0, 0)), "png"));
    const ToolRun r =
        Tool({"pack", "--fit", "pad", "--background", "#0000FF", "--name", "first", Path("o.dxg"), Path("in")});
    ASSERT_EQ(r.status, 0) << r.err;
    pictures::TPictureCollection list;
    list.LoadFromLibraryFile(Path("o.dxg"));
    std::vector<std::string> got;
    // Starts at 1 to pass over the back.
    for (int i = 1; i < list.Count(); ++i) got.push_back(list.Item(i).Name());
    // The name from --name replaces that of the first face, which was "1". A plain character sort
    // would put 10 before 2; here numbers compare by value, and B3 comes before b20 because 3 is
    // less than 20 and case does not count.
    EXPECT_EQ(got, (std::vector<std::string>{"first", "2", "10", "B3", "b20"}));
    // 200 x 100 padded into 142 x 103: 142 x 71, centred, blue above and below.
    const QImage ten = Face(list, 3);
    // The 103 - 71 = 32 spare rows are split into 16 above and 16 below, so rows 10 and 95 are
    // background and row 51 is the picture. PNG is lossless, so red is exactly 10.
    EXPECT_EQ(ten.pixel(70, 10), 0xFF0000FFu);
    EXPECT_EQ(ten.pixel(70, 51), qRgb(10, 0, 0));
    EXPECT_EQ(ten.pixel(70, 95), 0xFF0000FFu);

    // With --fit none a face keeps its own 200 x 100 instead of taking the size of the tile.
    ASSERT_EQ(Tool({"pack", "--fit", "none", Path("n.dxg"), Path("in/2.png")}).status, 0);
    list.LoadFromLibraryFile(Path("n.dxg"));
    EXPECT_EQ(list.Item(1).Picture->Width(), 200);
    EXPECT_EQ(list.Item(1).Picture->Height(), 100);

    // In each pair the first must sort before the second and not the other way round, so a
    // comparison that calls both less fails as well. "x2y9z" and "x2y10" show that a number counts
    // before the text after it, "007" and "8" that leading zeros add nothing.
    const std::pair<const char*, const char*> order[] = {
        {"1", "2"}, {"2", "10"}, {"img9", "img10"}, {"a", "B"}, {"x2y9z", "x2y10"}, {"007", "8"}, {"a.jpg", "a1.jpg"},
    };
    for (const auto& [a, b] : order) {
        EXPECT_TRUE(NaturalLess(QString(a), QString(b))) << a << " < " << b;
        EXPECT_FALSE(NaturalLess(QString(b), QString(a))) << b << " < " << a;
    }
}

TEST_F(PackTool, EveryUnreadableInputIsNamedInOneRun) {
    const std::string good = Write("good.png", Encode(Solid(5, 5, 0xFF000000u), "png"));
    // The name says PNG but the content is text: the message shows that the content decides.
    const std::string text = Write("notes.png", "just text");
    const std::string empty = Write("empty.jpg", "");
    // A BMP header that claims 20000 x 6000 pixels: refused before decoding.
    QByteArray huge("BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18);
    for (const quint32 v : {20000u, 6000u}) huge.append(reinterpret_cast<const char*>(&v), 4);
    // Planes 1, 24 bits a pixel and 24 zero bytes complete the 54 byte header: 18 + 8 + 4 + 24. No
    // pixel data follows, so the size message must come from the header alone.
    huge.append("\x01\0\x18\0", 4).append(QByteArray(24, '\0'));
    const std::string big = Write("big.bmp", huge);
    const std::string missing = Path("missing.jpg");
    // An empty folder gets an error line of its own below, but does not count as a picture.
    fs::create_directories(dir_ / "none");
    const std::string lib = Path("x.dxg");

    const ToolRun r = Tool({"pack", lib, good, text, empty, big, missing, Path("none")});
    EXPECT_EQ(r.status, 1);
    // The whole text is compared: errors come in the order of the arguments, and one bad input
    // does not hide the next. Four of five are the text, the empty file, the huge bitmap and the
    // missing file against those and good.png; the folder is in neither number.
    EXPECT_EQ(r.err, "error: " + text +
                         ": not a picture (JPEG, PNG, BMP, GIF, WebP, TIFF, SVG or HEIC expected)\n"
                         "error: " +
                         empty +
                         ": empty file\n"
                         "error: " +
                         big +
                         ": picture is too large: 20000 x 6000 is 120 megapixels, the limit is 100\n"
                         "error: " +
                         missing +
                         ": cannot open: No such file or directory\n"
                         "error: " +
                         Path("none") +
                         ": no pictures in this folder\n"
                         "error: nothing written (4 of 5 pictures could not be read)\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(lib));
}

TEST_F(PackTool, FailedWritesSayWhy) {
    const std::string good = Write("good.png", Encode(Solid(5, 5, 0xFF000000u), "png"));
    // The target is a folder that exists, so the message suggests a file name inside it.
    ToolRun r = Tool({"pack", Path("in"), good});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot write " + Path("in") + ": it is a folder; give the library a file name, such as " +
                         Path("in/tiles.dxg") + "\n");
    // A missing parent folder is reported with the system's own words and not created.
    r = Tool({"pack", Path("nowhere/x.dxg"), good});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("error: cannot write " + Path("nowhere/x.dxg") + ": No such file or directory"),
              std::string::npos)
        << r.err;
    if (::geteuid() != 0) {  // root writes anywhere
        fs::create_directories(dir_ / "locked");
        // Read and execute without write: the folder can be entered, but no file can be made in
        // it. TearDown gives the permissions back.
        fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        r = Tool({"pack", Path("locked/x.dxg"), good});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(": Permission denied"), std::string::npos) << r.err;
    }
}

// pack *.jpg names a photo first: it must stay a photo. So must a library
// given as one of the pictures too.
TEST_F(PackTool, NeverWritesOverAPictureOrAnInput) {
    const QByteArray blue = Encode(Solid(5, 5, 0xFF0000FFu), "png");
    // This picture stands where the library name belongs, as it would after a shell expands *.jpg.
    // The encoded bytes are kept in blue to compare with the file afterwards.
    const std::string photo = Write("blue.png", blue);
    const std::string green = Write("green.png", Encode(Solid(5, 5, 0xFF00FF00u), "png"));
    ToolRun r = Tool({"pack", photo, green});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot write " + photo +
                         ": it exists and is not a picture library; name a new file or a library to replace "
                         "(nothing written)\n");
    EXPECT_EQ(r.out, "");
    const std::string lib = Path("set.dxg");
    // Makes a real library, which the next part offers as input and target at once.
    ASSERT_EQ(Tool({"pack", lib, green}).status, 0);
    std::ifstream in(photo, std::ios::binary);
    EXPECT_EQ(QByteArray(std::string(std::istreambuf_iterator<char>(in), {}).c_str(), blue.size()), blue);

    const auto before = fs::file_size(lib);
    // The same path is the source of the back and the file to write. Writing it would destroy an
    // input, so the run is refused and the library keeps its size.
    r = Tool({"pack", "--back", lib, lib, green});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot write " + lib + ": it is also one of the pictures to pack (nothing written)\n");
    EXPECT_EQ(fs::file_size(lib), before);
    // A library named first is replaced, as always.
    EXPECT_EQ(Tool({"pack", lib, green, photo}).status, 0);
}

// A FIFO waits for a writer for ever: named as a picture it is refused at
// once, found in a folder it is named in a note; a name that is not UTF-8
// is opened as the system spells it.
TEST_F(PackTool, SpecialFilesAndOddNamesAreReadOrRefusedAtOnce) {
    // The name ends in .png so that the FIFO looks like a picture both by name and in a folder
    // listing.
    const std::string fifo = Path("in/pipe.png");
    zt::testing::MakeFifo(fifo);
    // The byte E9 followed by a dot is not valid UTF-8, so a path turned into text and back could
    // lose it and the file would not be found.
    const std::string odd = Write("in/caf\xe9.png", Encode(Solid(5, 5, 0xFFFF0000u), "png"));
    const std::string good = Write("good.png", Encode(Solid(5, 5, 0xFF000000u), "png"));
    ToolRun r;
    // Both runs that meet the FIFO go through EndsWithoutHelp, which gets the FIFO's path and the
    // call. The lambda stores its result in r by reference, so the checks on status and text come
    // after it.
    EXPECT_TRUE(zt::testing::EndsWithoutHelp(fifo, [&] { r = Tool({"pack", Path("a.dxg"), fifo, good}); }));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: " + fifo +
                         ": cannot open: it is a FIFO, not a picture file\n"
                         "error: nothing written (1 of 2 pictures could not be read)\n");
    // The same FIFO found while reading a folder costs only a note, and the status stays 0. The
    // oddly named file lies in that folder too and must pass without a line of its own.
    EXPECT_TRUE(zt::testing::EndsWithoutHelp(fifo, [&] { r = Tool({"pack", Path("b.dxg"), Path("in"), good}); }));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "note: " + Path("in") + ": left out 1 special file (a FIFO, device or socket): pipe.png\n");
    EXPECT_EQ(Tool({"pack", Path("c.dxg"), odd}).status, 0);
}

TEST_F(PackTool, APictureJustOverTheLimitSaysByHowMuch) {
    QByteArray huge("BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18);
    // 50001 x 2000 is 100,002,000 pixels. Rounded to whole megapixels the message would say that
    // 100 is over the limit of 100, so decimals are expected here, while 20000 x 6000 prints as
    // plain 120.
    for (const quint32 v : {50001u, 2000u}) huge.append(reinterpret_cast<const char*>(&v), 4);
    huge.append("\x01\0\x18\0", 4).append(QByteArray(24, '\0'));
    const std::string big = Write("big.bmp", huge);
    const ToolRun r = Tool({"pack", Path("x.dxg"), big});
    EXPECT_EQ(r.err, "error: " + big +
                         ": picture is too large: 50001 x 2000 is 100.002 megapixels, the limit is 100\n"
                         "error: nothing written (1 of 1 pictures could not be read)\n");
}

// Ctrl-C in the middle of a pack takes the temporary library with it; one a
// killed pack left is cleared by the next.
TEST_F(PackTool, NoTemporaryOutlivesThePack) {
    // Temporaries are named after the library, then ".~", a process id, a dot and a number. The
    // second half of this test builds such a name from the id of a process that has ended.
    const std::string temp = Path("x.dxg.~1.0");
    // The signal must end a process, so a child takes it and the test program lives on to look at
    // the result.
    const pid_t child = ::fork();
    if (child == 0) {
        std::ofstream(temp) << "half a library";
        // The file exists before the guard is made, as the guard is there to delete it when SIGINT
        // arrives. If the signal did not end the child, _exit would end it with status 0, without
        // running the guard's destructor or the rest of the test.
        const RemoveOnSignal guard(temp);
        ::raise(SIGINT);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child must die of SIGINT itself, not exit with some status: that is how a calling shell
    // learns that the user interrupted the command.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    EXPECT_FALSE(fs::exists(temp));

    // A child that ends at once supplies a process id that has just gone out of use. Until waitpid
    // collects it, the ended child still holds its id and would look like a running pack.
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string stale = Path("x.dxg.~" + std::to_string(dead) + ".0");
    std::ofstream(stale) << "half a library";
    const std::string good = Write("good.png", Encode(Solid(5, 5, 0xFF000000u), "png"));
    // Packing to the same library name is what clears the stale file; no separate command is
    // needed.
    EXPECT_EQ(Tool({"pack", Path("x.dxg"), good}).status, 0);
    EXPECT_FALSE(fs::exists(stale));
}

// An SVG is read from itself alone: a picture it names by path is never
// opened (a FIFO would hold the tool for ever, a downloaded SVG could pull
// the user's own pictures into a shared set), and the pictures it embeds
// keep to the limit of one picture together.
TEST_F(PackTool, SvgReadsNothingButItself) {
    // The linked picture covers a blue rectangle of the same size, so the colour that comes out
    // tells whether the picture was drawn or left out.
    const auto svg = [](const QString& href) {
        return ("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='40' "
                "height='30'><rect width='40' height='30' fill='#0000ff'/><image width='40' height='30' "
                "xlink:href='" +
                href + "'/></svg>")
            .toUtf8();
    };
    const std::string fifo = Path("pipe.png");
    zt::testing::MakeFifo(fifo);
    const std::string secret = Write("secret.png", Encode(Solid(5, 5, 0xFFFF0000u), "png"));
    // The same 20000 x 6000 bitmap header as above, 120 megapixels without pixel data, this time
    // to be embedded in an SVG.
    QByteArray huge("BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18);
    for (const quint32 v : {20000u, 6000u}) huge.append(reinterpret_cast<const char*>(&v), 4);
    huge.append("\x01\0\x18\0", 4).append(QByteArray(24, '\0'));
    // A data URI carries the picture inside the SVG itself, the one kind of reference that is
    // accepted.
    const QString small = "data:image/png;base64," + Encode(Solid(5, 5, 0xFF00FF00u), "png").toBase64();

    const std::string byPath = Write("path.svg", svg(QString::fromStdString(secret)));
    const std::string byFifo = Write("fifo.svg", svg(QString::fromStdString(fifo)));
    const std::string bomb = Write("bomb.svg", svg("data:image/bmp;base64," + huge.toBase64()));
    ToolRun r;
    EXPECT_TRUE(zt::testing::EndsWithoutHelp(fifo, [&] { r = Tool({"pack", Path("x.dxg"), byPath, byFifo, bomb}); }));
    EXPECT_EQ(r.status, 1);
    // The message quotes the path the SVG asked for. The file with a real picture and the FIFO get
    // the same words, so the reference is refused by its kind, not by what lies behind it.
    EXPECT_EQ(r.err, "error: " + byPath + ": SVG picture refers to another file (" + secret +
                         "); only what is inside it is read\n"
                         "error: " +
                         byFifo + ": SVG picture refers to another file (" + fifo +
                         "); only what is inside it is read\n"
                         "error: " +
                         bomb +
                         ": SVG picture embeds pictures of more than 100 megapixels\n"
                         "error: nothing written (3 of 3 pictures could not be read)\n");

    const std::string inside = Write("inside.svg", svg(small));
    r = Tool({"pack", "--size", "40x30", Path("y.dxg"), inside});
    ASSERT_EQ(r.status, 0) << r.err;
    pictures::TPictureCollection list;
    list.LoadFromLibraryFile(Path("y.dxg"));
    // Green shows that the embedded picture was drawn over the blue rectangle. The tile has the
    // size of the SVG, so nothing is cropped.
    EXPECT_TRUE(Near(Face(list, 1).pixel(20, 15), 0xFF00FF00u)) << Hex(Face(list, 1).pixel(20, 15));
}

#ifdef ZT_HAVE_HEIF
// A phone photo: HEVC in a HEIF file, made with libheif's own encoder.
bool WriteHeic(const std::string& path, const QImage& picture) {
    // Returns false when any step fails, which lets callers skip where libheif has no HEVC
    // encoder. The pointers start as null, so the clean-up at the end frees just what was made.
    heif_context* ctx = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    heif_image_handle* handle = nullptr;
    // The && chain stops at the first step that fails, so a later call never gets a null encoder
    // or image from an earlier one.
    bool ok =
        heif_context_get_encoder_for_format(ctx, heif_compression_HEVC, &encoder).code == heif_error_Ok &&
        heif_image_create(picture.width(), picture.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image)
                .code == heif_error_Ok &&
        heif_image_add_plane(image, heif_channel_interleaved, picture.width(), picture.height(), 8).code ==
            heif_error_Ok;
    if (ok) {
        int stride = 0;
        uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
        // Copied row by row because the rows of the libheif plane may be longer than width * 3
        // bytes, and those of a QImage are padded to four bytes.
        for (int y = 0; y < rgb.height(); ++y) std::memcpy(plane + y * stride, rgb.constScanLine(y), rgb.width() * 3);
        heif_encoder_set_lossy_quality(encoder, 90);
        ok = heif_context_encode_image(ctx, image, encoder, nullptr, &handle).code == heif_error_Ok &&
             heif_context_write_to_file(ctx, path.c_str()).code == heif_error_Ok;
    }
    // Clean-up runs on success and failure alike, and the context goes last, after what was made
    // with it.
    if (handle) heif_image_handle_release(handle);
    if (image) heif_image_release(image);
    if (encoder) heif_encoder_release(encoder);
    heif_context_free(ctx);
    return ok;
}

TEST_F(PackTool, HeicPhotosAreRead) {
    // Reading and writing HEVC are separate abilities of libheif, so the test checks for both and
    // is skipped, not failed, where one is absent.
    if (!CanReadHeif()) GTEST_SKIP() << "libheif has no HEVC decoder here";
    QImage photo = Solid(320, 240, 0xFF0000FFu);
    QPainter(&photo).fillRect(0, 0, 320, 80, QColor(255, 0, 0));
    const std::string heic = Path("in/phone.heic");
    if (!WriteHeic(heic, photo)) GTEST_SKIP() << "libheif has no HEVC encoder here to make the photo";
    const ToolRun r = Tool({"pack", Path("h.dxg"), Path("in")});
    ASSERT_EQ(r.status, 0) << r.err;
    pictures::TPictureCollection list;
    list.LoadFromLibraryFile(Path("h.dxg"));
    ASSERT_EQ(list.Count(), 2);
    const QImage face = Face(list, 1);
    EXPECT_EQ(face.size(), QSize(142, 103));
    // At the width of the tile the photo is about 106 rows high and the top third, some 35 rows,
    // is red. Few rows are cropped, so row 5 is safely red and row 90 safely blue.
    EXPECT_TRUE(Near(face.pixel(71, 5), 0xFFFF0000u)) << Hex(face.pixel(71, 5));
    EXPECT_TRUE(Near(face.pixel(71, 90), 0xFF0000FFu)) << Hex(face.pixel(71, 90));

    // Cut short, it is named like any damaged picture.
    std::filesystem::resize_file(heic, std::filesystem::file_size(heic) / 2);
    const ToolRun broken = Tool({"pack", Path("h2.dxg"), heic});
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("error: " + heic + ": damaged HEIC picture"), std::string::npos) << broken.err;
}
#endif

// A picture with detail everywhere, as a photo has, so that every format
// needs many bytes for it and a cut anywhere loses pixels.
// seed makes photos that differ.
QImage Photo(int w, int h, int seed = 0) {
    // Red runs from left to right, green from top to bottom, and blue changes from pixel to pixel,
    // which compresses badly. A step of seed shifts green by 25 and wraps at 256, so seed 1 starts
    // the top row at 25.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           qRgb(x * 255 / w, (y * 255 / h + seed * 25) & 0xFF, (x * 7 + y * 13 + (x * y) % 23) & 0xFF));
    return image;
}

// An 8-bit GIF (Qt writes none): a 256-grey palette and LZW codes that are
// all literals, the table cleared before its codes grow past 9 bits.
QByteArray Gif(const QImage& picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QByteArray out("GIF89a");
    // GIF stores its numbers with the low byte first: 400 is 0x190 and goes out as 90 01.
    const auto u16 = [&](int v) { out.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8)); };
    u16(grey.width());
    u16(grey.height());
    // F7 announces a global palette of 256 entries; background index and pixel ratio are 0. The
    // length is given because of the zero bytes.
    out.append("\xF7\0\0", 3);
    // Entry i is the grey (i, i, i), so a grey level is its own palette index and the pixels need
    // no translation.
    for (int i = 0; i < 256; ++i) out.append(3, static_cast<char>(i));
    out.append(',');
    u16(0);
    u16(0);
    u16(grey.width());
    u16(grey.height());
    // No local palette and no interlacing, then 8 as the smallest code size. This makes 256 the
    // clear code and 257 the end code, with codes starting at 9 bits.
    out.append('\0').append('\x08');
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    // Packs 9-bit codes into bytes from the low bit up. The first code, 256 = 0x100, puts out the
    // byte 00 and leaves one bit, 1, waiting; the next code goes in above it. At most 7 bits wait
    // between calls, so 32 are ample.
    const auto put = [&](int code) {
        bits |= static_cast<quint32>(code) << count;
        for (count += 9; count >= 8; count -= 8, bits >>= 8) codes.append(static_cast<char>(bits & 0xFF));
    };
    int sinceClear = 0;
    put(256);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            // A decoder adds a table entry for each code after the first, starting at 258. With a
            // clear after 199 literals it gets to 258 + 198 = 456 entries, below the 512 at which
            // codes would become 10 bits wide and no longer match put.
            if (++sinceClear == 200) put(256), sinceClear = 1;
            put(grey.constScanLine(y)[x]);
        }
    put(257);
    // The last bits rarely fill a byte; they go out padded with zeros, or the end code would be
    // cut off.
    if (count > 0) codes.append(static_cast<char>(bits & 0xFF));
    // GIF data travels in blocks of at most 255 bytes, each led by its length. The zero after the
    // loop is the empty block that ends the picture, and the semicolon ends the file.
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        out.append(static_cast<char>(block.size())).append(block);
    }
    return out.append('\0').append(';');
}

// The photos off a phone, cut short when the copy was broken off,
// and other damage: each is named with why, all in one run, and nothing is
// written. The same files whole pack without a word.
// png with an iCCP chunk after its header whose profile is too short: libpng
// warns about it ("iCCP: too short"), as it does about the known incorrect
// sRGB profile many wallpapers carry.
QByteArray WithBadProfile(const QByteArray& png) {
    // The CRC-32 that PNG uses, one bit at a time. 0u - (c & 1u) is all ones when the low bit is
    // set and 0 otherwise, so the polynomial is mixed in just when it should be.
    auto crc32 = [](const QByteArray& bytes) {
        std::uint32_t c = 0xFFFFFFFFu;
        for (const char b : bytes) {
            c ^= static_cast<std::uint8_t>(b);
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    // PNG writes its numbers with the high byte first, the opposite of the GIF code above.
    auto be32 = [](std::uint32_t v) {
        QByteArray out(4, '\0');
        for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(v >> (24 - 8 * i));
        return out;
    };
    // An ICC profile opens with its own size. This one claims 0x10 = 16 bytes, less than the 128
    // bytes of the header alone, although 132 bytes are there.
    const QByteArray profile = QByteArray::fromHex("00000010") + QByteArray(128, '\0');
    // After the chunk type come the profile name, the zero that ends it and compression method 0.
    // qCompress puts a four-byte length before the zlib data that PNG does not have, so it is cut
    // off.
    const QByteArray body = QByteArray("iCCP") + QByteArray("bogus\0\0", 7) + qCompress(profile).mid(4);
    // The length leaves out the four bytes of the type, while the checksum includes them. With
    // both correct, the chunk itself is sound and the profile inside is the sole thing to complain
    // about.
    const QByteArray chunk = be32(static_cast<std::uint32_t>(body.size() - 4)) + body + be32(crc32(body));
    // The signature takes 8 bytes and the IHDR chunk 25 (length 4, type 4, data 13, checksum 4),
    // which gives 33. A colour profile has to come before the picture data.
    return png.left(33) + chunk + png.mid(33);  // after the signature and IHDR
}

TEST_F(PackTool, DamagedPicturesOfEveryFormatAreNamedAndRefused) {
    QByteArray progressiveJpeg;
    {
        QBuffer buffer(&progressiveJpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        // A progressive JPEG stores the picture as several scans that refine it, so a cut file may
        // still decode to a full but coarse picture. That must count as damage too.
        writer.setProgressiveScanWrite(true);
        ASSERT_TRUE(writer.write(Photo(400, 300, 1)));
    }
    // The order matters: the code below takes entries 0 and 1 as JPEGs and entry 3 as the PNG. The
    // seeds differ so that the faces differ, since a warning about two alike would break the check
    // for an empty error stream.
    std::vector<std::pair<std::string, QByteArray>> whole = {
        {"baseline.jpg", Encode(Photo(400, 300, 0), "jpeg")},
        {"progressive.jpg", progressiveJpeg},
        {"grey.jpg", Encode(Photo(400, 300, 2).convertToFormat(QImage::Format_Grayscale8), "jpeg")},
        {"photo.png", Encode(Photo(400, 300, 3), "png")},
        {"photo.bmp", Encode(Photo(400, 300, 4), "bmp")},
        {"photo.gif", Gif(Photo(400, 300, 5))},
        {"photo.webp", Encode(Photo(400, 300, 6), "webp")},
        {"photo.tif", Encode(Photo(400, 300, 7), "tiff")},
        {"profile.png", WithBadProfile(Encode(Photo(400, 300, 37), "png"))},  // metadata, not damage
        {"photo.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>"
         "<rect width='40' height='30' fill='#ffff00'/><circle cx='20' cy='15' r='9' fill='#0000ff'/></svg>"},
    };
#ifdef ZT_HAVE_HEIF
    // The HEIC entry joins only where libheif can both read and write HEVC. The probe file lies
    // outside the folders that are packed and is removed once its bytes are in memory.
    if (CanReadHeif() && WriteHeic(Path("probe.heic"), Photo(400, 300, 8))) {
        std::ifstream in(Path("probe.heic"), std::ios::binary);
        const std::string heic(std::istreambuf_iterator<char>(in), {});
        whole.emplace_back("photo.heic", QByteArray(heic.data(), static_cast<qsizetype>(heic.size())));
        fs::remove(Path("probe.heic"));
    }
#endif
    fs::create_directories(dir_ / "whole");
    for (const auto& [name, bytes] : whole) Write("whole/" + name, bytes);
    // The undamaged files must pack first, without a single line on the error stream. That makes
    // the refusals further down the result of the damage and not of the way the files were made.
    const ToolRun good = Tool({"pack", Path("whole.dxg"), Path("whole")});
    ASSERT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.err, "");

    // A way to cut a file: the name becomes a prefix of the file name, as in half-photo.png, and
    // apply returns the bytes that are left.
    struct Damage {
        const char* name;
        std::function<QByteArray(const QByteArray&)> apply;
    };
    // The three cuts reach different parts: 300 bytes hold little beyond the headers, half loses
    // many rows, and two bytes less can take just an end mark, such as the one that closes a JPEG.
    const Damage cuts[] = {
        {"first300", [](const QByteArray& b) { return b.left(300); }},
        {"half", [](const QByteArray& b) { return b.left(b.size() / 2); }},
        {"nearlyall", [](const QByteArray& b) { return b.left(b.size() - 2); }},
    };
    std::vector<std::string> damaged;
    // Cuts that change nothing are passed over: the SVG is shorter than 300 bytes, so "first300"
    // returns it whole and it would rightly be accepted.
    for (const auto& [name, bytes] : whole)
        for (const Damage& cut : cuts)
            if (const QByteArray part = cut.apply(bytes); part.size() < bytes.size())
                damaged.push_back(Write("in/" + std::string(cut.name) + "-" + name, part));
    // A bit changed inside the pixel data: PNG's checksum finds it.
    QByteArray png = whole[3].second;
    const qsizetype idat = png.indexOf("IDAT");
    ASSERT_GT(idat, 0);
    // 40 bytes from the chunk type lies well inside the compressed data. One flipped bit leaves
    // the file length and the chunk structure as they were, so the checksum no longer fits the
    // data.
    png[idat + 40] = static_cast<char>(png[idat + 40] ^ 0x10);
    damaged.push_back(Write("in/crc.png", png));
    // A block of another file in the middle of a JPEG's compressed data.
    for (const int at : {0, 1}) {
        QByteArray jpeg = whole[static_cast<std::size_t>(at)].second;
        // The fixed start value gives the same 512 bytes in each run, so a failure can be
        // repeated. The top byte is used because the low bits of such a generator repeat after a
        // few steps.
        quint32 noise = 12345;
        for (qsizetype i = jpeg.size() / 2; i < jpeg.size() / 2 + 512; ++i) {
            noise = noise * 1103515245u + 12345u;
            jpeg[i] = static_cast<char>(noise >> 24);
        }
        damaged.push_back(Write("in/middle-" + whole[static_cast<std::size_t>(at)].first, jpeg));
    }
    // One whole picture among the damaged ones: it must not be named in an error, yet it adds one
    // to the total in the last line.
    const std::string good1 = Write("in/good.png", Encode(Photo(400, 300, 9), "png"));

    const ToolRun r = Tool({"pack", Path("set.dxg"), Path("in")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    for (const std::string& file : damaged) {
        // The check stops after "damaged " because the words that follow depend on the format.
        const std::string line = "error: " + file + ": damaged ";
        EXPECT_NE(r.err.find(line), std::string::npos) << "not refused: " << file << "\n" << r.err;
    }
    EXPECT_EQ(r.err.find(good1), std::string::npos) << r.err;
    // The decoders' own lines (libtiff writes to stderr itself) are folded
    // into the pictures' messages: every line is the tool's.
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.rfind("error: ", 0), 0u) << "not the tool's line: '" << line << "'";
    // Both numbers come from the list of damaged files, so they stay right when the HEIC entry is
    // absent or a cut is passed over.
    EXPECT_NE(r.err.find("error: nothing written (" + std::to_string(damaged.size()) + " of " +
                         std::to_string(damaged.size() + 1) + " pictures could not be read)\n"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(Path("set.dxg")));
}

// A panorama kept at its own size is wider than the game reads: it is
// shrunk with a note, and the set loads. (A 6000 x 4000 camera photo is
// over the 64 MB of a picture the same way; see PictureLimits.)
TEST_F(PackTool, APictureKeptAtItsOwnSizeIsShrunkToWhatTheGameReads) {
    // 20000 x 60 is far below 100 megapixels, so the file is read; its width is what exceeds the
    // limit. Shrinking by 16384 / 20000 = 0.8192 turns 60 rows into 49.15, hence 49.
    const std::string photo = Write("panorama.png", Encode(Photo(20000, 60), "png"));
    const ToolRun r = Tool({"pack", "--fit", "none", Path("big.dxg"), photo});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "note: " + photo +
                         ": shrunk from 20000 x 60 to 16384 x 49, the largest the game reads (16384 pixels a side, "
                         "64 MB a picture)\n");
    pictures::TPictureCollection list;
    // Loading the library again shows that the shrunk size is accepted by the reader, not just
    // announced in the note.
    ASSERT_EQ(pictures::LoadTileLibrary(list, Path("big.dxg")), pictures::LoadTilesResult::Loaded);
    EXPECT_EQ(list.Item(1).Picture->Width(), 16384);
    EXPECT_EQ(list.Item(1).Picture->Height(), 49);
}

// Two abstract wallpapers 5/255 apart make pairs no player can tell apart:
// pack warns, and the sheet marks the later one with the earlier's number.
TEST_F(PackTool, FacesThatLookAlikeAreWarnedAboutAndMarkedOnTheSheet) {
    QImage wall(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) wall.setPixel(x, y, qRgb(x * 255 / 400, y * 255 / 300, 100));
    // The second wallpaper is the first with 5 added to the raw pixel value. Blue is the low byte
    // and 100 + 5 does not carry over, so red and green stay the same.
    QImage near = wall.copy();
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) near.setPixel(x, y, wall.pixel(x, y) + 5);  // blue + 5
    const std::string a = Write("in/a.png", Encode(wall, "png"));
    const std::string b = Write("in/b.png", Encode(near, "png"));
    Write("in/c.png", Encode(Photo(400, 300), "png"));
    const ToolRun r = Tool({"pack", Path("w.dxg"), Path("in")});
    ASSERT_EQ(r.status, 0) << r.err;
    // The later file is named as looking like the earlier one, and c.png appears in no warning.
    // The status is still 0: a warning does not stop the set.
    EXPECT_EQ(r.err, "warning: " + b + " looks like " + a +
                         " on the 8 x 8 board (they differ by 5/255 on average): players will hardly tell them "
                         "apart\n");

    ASSERT_EQ(Tool({"sheet", Path("w.dxg"), Path("w.png")}).status, 0);
    const QImage sheet(QString::fromStdString(Path("w.png")));
    // Searches the label below picture i for the yellow of the mark. Columns are 100 pixels wide
    // from x = 4, and the label runs from row 54, just under the 46 rows of the picture, to row
    // 73.
    const auto yellowInLabel = [&](int i) {
        for (int y = 4 + 4 + 46; y < 4 + 70; ++y)
            for (int x = 4 + i * 100; x < 4 + (i + 1) * 100; ++x)
                if (sheet.pixel(x, y) == qRgb(255, 230, 0)) return true;
        return false;
    };
    EXPECT_FALSE(yellowInLabel(1));
    // Index 0 is the back, so 1, 2 and 3 are a, b and c: the mark belongs on b, the later of the
    // two that look alike.
    EXPECT_TRUE(yellowInLabel(2));
    EXPECT_FALSE(yellowInLabel(3));
}

// A portrait keeps its upper part by default; --gravity moves the crop.
TEST_F(PackTool, PortraitsKeepTheirUpperPart) {
    // At the width of the tile this is 142 x 426 with red in the top 142 rows, and 103 rows are
    // kept. A crop from the centre starts near row 161 and one from the bottom at row 323, both in
    // the blue.
    QImage portrait(300, 900, QImage::Format_RGB32);
    portrait.fill(QColor(0, 0, 255));
    QPainter(&portrait).fillRect(0, 0, 300, 300, QColor(255, 0, 0));
    const std::string file = Write("rocket.png", Encode(portrait, "png"));
    for (const auto& [gravity, top] : {std::pair<std::string, QRgb>{"", 0xFFFF0000u},
                                       {"--gravity=center", 0xFF0000FFu},
                                       {"--gravity=top", 0xFFFF0000u},
                                       {"--gravity=bottom", 0xFF0000FFu}}) {
        std::vector<std::string> args{"pack", Path("p.dxg"), file};
        // The empty string stands for a run without the option. Otherwise it goes right after
        // "pack", before the library name, in the form with an equals sign.
        if (!gravity.empty()) args.insert(args.begin() + 1, gravity);
        ASSERT_EQ(Tool(args).status, 0) << gravity;
        pictures::TPictureCollection list;
        list.LoadFromLibraryFile(Path("p.dxg"));
        EXPECT_EQ(Face(list, 1).pixel(71, 1), top) << gravity;
    }
    // An unknown value is a mistake in the command, with status 2, unlike the 1 for a file that
    // cannot be read. Here option and value are two arguments.
    EXPECT_EQ(Tool({"pack", "--gravity", "left", Path("p.dxg"), file}).status, 2);
}

// Each EXIF orientation says on which sides of the upright photo the stored
// first row and first column lie; where the stored corners end up follows.
TEST_F(PackTool, EveryExifOrientationTurnsThePhotoUpright) {
    // Stored 120 x 80: top-left quarter red, top-right green, the rest blue.
    QImage stored = Solid(120, 80, 0xFF0000FFu);
    QPainter(&stored).fillRect(0, 0, 60, 40, QColor(255, 0, 0));
    QPainter(&stored).fillRect(60, 0, 60, 40, QColor(0, 255, 0));
    // The order must stay that of the corners array below, which is indexed with these values.
    enum Corner { TL, TR, BL, BR };
    struct Case {
        int orientation;
        Corner red, green;  // the corners of the upright photo they reach
    };
    // Example: orientation 6 is turned a quarter clockwise, so the stored top-left red reaches the
    // top right and the top-right green the bottom right. Red and green together tell all eight
    // cases apart, mirrored ones included; one colour alone could not.
    const Case cases[] = {{1, TL, TR}, {2, TR, TL}, {3, BR, BL}, {4, BL, BR},
                          {5, TL, BL}, {6, TR, BR}, {7, BR, TR}, {8, BL, TL}};
    for (const Case& c : cases) {
        const std::string file =
            Write(std::to_string(c.orientation) + ".jpg", JpegWithOrientation(stored, c.orientation));
        // Calls the reader directly and without fitting, so the size and corners checked are those
        // of the turned photo, with no crop in between.
        const ReadResult read = ReadFittedPicture(file, {FitMode::None}, false);
        ASSERT_FALSE(read.Image.isNull()) << read.Error.toStdString();
        const QImage& up = read.Image;
        // Orientations 5 to 8 swap rows and columns, so 120 x 80 becomes 80 x 120.
        EXPECT_EQ(up.size(), c.orientation >= 5 ? QSize(80, 120) : QSize(120, 80)) << c.orientation;
        // Samples lie three pixels in from the corners, far from the borders between the quarters,
        // where JPEG lets colours run into one another.
        const QPoint corners[] = {{3, 3}, {up.width() - 4, 3}, {3, up.height() - 4}, {up.width() - 4, up.height() - 4}};
        EXPECT_TRUE(Near(up.pixel(corners[c.red]), 0xFFFF0000u))
            << c.orientation << " " << Hex(up.pixel(corners[c.red]));
        EXPECT_TRUE(Near(up.pixel(corners[c.green]), 0xFF00FF00u))
            << c.orientation << " " << Hex(up.pixel(corners[c.green]));
    }
}

// A clean install without the plugin packages: the formats the tool names
// say which package reads them, and anything else stays "not a picture".
TEST(PackReadersMissing, NameThePackage) {
    const QByteArray webp = QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16);
    // TIFF comes in two byte orders with different first bytes, II and MM, and both must be
    // recognised.
    const QByteArray tiffLittle("II*\0\x08\0\0\0", 8), tiffBig("MM\0*\0\0\0\x08", 8);
    const QByteArray svg("<?xml version='1.0'?>\n<svg xmlns='http://www.w3.org/2000/svg'/>");
    // The list of installed formats is an argument, so a system without the plugins can be tried
    // on one that has them.
    const QList<QByteArray> bare = {"png", "jpeg", "bmp", "gif"};
    const QList<QByteArray> full = bare + QList<QByteArray>{"webp", "tiff", "svg", "svgz"};
    struct Case {
        QByteArray head;
        const char* path;
        const char* bareMessage;  // with the plugins missing; with them, always ""
    };
    // The first bytes decide where they can: WebP data named a.jpg is still WebP, and text named
    // notes.webp is not. Compressed SVG shows just a gzip header, so there the extension counts,
    // in capitals too. RIFF alone is not enough, as the WAVE case shows.
    const Case cases[] = {
        {webp, "a.jpg", "no reader for WebP installed (package qt6-image-formats-plugins)"},
        {tiffLittle, "scan.tif", "no reader for TIFF installed (package qt6-image-formats-plugins)"},
        {tiffBig, "scan", "no reader for TIFF installed (package qt6-image-formats-plugins)"},
        {svg, "drawing.txt", "no reader for SVG installed (package libqt6svg6)"},
        {QByteArray("\x1f\x8b\x08", 3), "icon.SVGZ", "no reader for SVG installed (package libqt6svg6)"},
        {QByteArray("just text"), "notes.webp", ""},
        {QByteArray("RIFF\0\0\0\0WAVEfmt ", 16), "sound.wav", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Each case is asked twice: with the bare list the message must name the package, and with
        // the full list the same bytes must give no message.
        EXPECT_EQ(MissingReader(c.head, QString::fromLatin1(c.path), bare).toStdString(), c.bareMessage);
        EXPECT_EQ(MissingReader(c.head, QString::fromLatin1(c.path), full).toStdString(), "");
    }
}

TEST(PackReport, BoardsTheSetCanDeal) {
    // A board of W x H tiles needs half as many faces: 8 x 8 takes 32, so 25 faces are 7 short.
    // They could fill 50 places, and the largest board suggested is 8 x 6 with 48.
    EXPECT_EQ(BoardReport(25),
              "4 x 4 board: yes (needs 8 faces)\n"
              "6 x 6 board: yes (needs 18 faces)\n"
              "8 x 8 board: no (needs 32 faces, 7 more)\n"
              "custom W x H boards need W*H/2 faces: up to 48 tiles, such as 8 x 6\n");
    EXPECT_EQ(BoardReport(32).substr(BoardReport(32).find("8 x 8")),
              "8 x 8 board: yes (needs 32 faces)\n"
              "custom W x H boards need W*H/2 faces: up to 64 tiles, such as 8 x 8\n");
    // The low end: one face cannot fill even 2 x 2, which needs two, while three faces give six
    // tiles, a 3 x 2 board.
    EXPECT_NE(BoardReport(1).find("none can be dealt (the smallest, 2 x 2, needs 2)"), std::string::npos);
    EXPECT_NE(BoardReport(3).find("up to 6 tiles, such as 3 x 2"), std::string::npos);
}

TEST_F(PackTool, SheetShowsEveryPictureAsTheSmallestBoardDoes) {
    // Exactly twice 142 x 103, so the face shrinks without cropping. It is packed twice, and both
    // copies must be there as pictures 1 and 2.
    const std::string face = Write("face.png", Encode(Solid(284, 206, 0xFFC00000u), "png"));
    ASSERT_EQ(Tool({"pack", Path("s.dxg"), face, face}).status, 0);
    const ToolRun r = Tool({"sheet", Path("s.dxg"), Path("sheet.png")});
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage sheet(QString::fromStdString(Path("sheet.png")));
    ASSERT_FALSE(sheet.isNull());
    // Tile i sits in column i, 66 x 46, on the board's green.
    EXPECT_EQ(sheet.pixel(4 + 100 + 17 + 33, 4 + 4 + 23), 0xFFC00000u);
    // A picture 66 wide in a column of 100 leaves 17 pixels on either side. Two pixels left of its
    // edge must be board, and the check after this one takes the last column and row, 65 and 45,
    // of the second copy.
    EXPECT_EQ(sheet.pixel(4 + 100 + 17 - 2, 4 + 4 + 23), 0xFF028242u);
    EXPECT_EQ(sheet.pixel(4 + 200 + 17 + 65, 4 + 4 + 45), 0xFFC00000u);

    // The sheet refuses a folder as its target just as pack does.
    const ToolRun folder = Tool({"sheet", Path("s.dxg"), Path("in")});
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.err.find("it is a folder"), std::string::npos);
}

}  // namespace
}  // namespace zt::dxgtool
