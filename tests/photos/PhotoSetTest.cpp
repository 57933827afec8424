// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <zlib.h>

#include "photos/DecodeBudget.h"
#include "photos/PhotoSet.h"
#include "photos/ReadPicture.h"
#include "pictures/DibImage.h"
#include "pictures/LibraryFile.h"
#include "pictures/LibraryReader.h"
#include "picturewriter/LibraryWriter.h"

namespace zt::photos {
namespace {

namespace fs = std::filesystem;

class PhotoSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("zt_photoset_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    bool DirHoldsOnly(const std::vector<std::string>& names) const {
        std::vector<std::string> got;
        for (const auto& e : fs::directory_iterator(dir_)) got.push_back(e.path().filename().string());
        std::sort(got.begin(), got.end());
        return got == names;
    }
    fs::path dir_;
};

// The game refuses a picture over 16384 pixels a side or 64 MB stored: a
// picture kept at its own size is shrunk to the largest it reads.
TEST(PictureLimits, TheLargestTheGameReadsWithTheSameShape) {
    struct Case {
        QSize size, within;
    };
    const Case cases[] = {
        {{142, 103}, {142, 103}},     {{16384, 16}, {16384, 16}},   {{20000, 100}, {16384, 81}},
        {{100, 20000}, {81, 16384}},  {{9000, 2500}, {8974, 2492}},  // 64 MB at 3 bytes a pixel, rows padded to 4 bytes
        {{6000, 4000}, {5792, 3861}},                                // a camera photo
    };
    for (const Case& c : cases) {
        const QSize got = WithinPictureLimits(c.size);
        EXPECT_EQ(got, c.within) << c.size.width() << " x " << c.size.height();
        const std::uint64_t bytes =
            pictures::DibStride(static_cast<std::uint64_t>(got.width()), 24) * static_cast<std::uint64_t>(got.height());
        EXPECT_LE(bytes, pictures::kMaxPictureBytes);
    }
}

// Nothing the game cannot load takes the library's place: not a file over
// its size limit, not one its reader stops in.
TEST_F(PhotoSetTest, OnlyWhatTheGameReadsIsRenamedIntoPlace) {
    const std::string output = Path("set.dxg");
    std::ofstream(output) << "the set before";
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    const Case cases[] = {
        {"over the size limit", std::vector<std::uint8_t>(pictures::kMaxLibraryFileBytes + 1),
         "cannot write " + output +
             ": the set would take 257 MB and the game reads libraries of at most 256 MB; fit "
             "the pictures to the tile (--fit crop or pad) or pack fewer (nothing written)"},
        {"not read back",
         {0xFF, 10, 0, 'A', 0, 0x30, 0x10, 4, 0, 0, 0, 'T', 'P', 'F', '0', 1, 2},
         "cannot write " + output + ": the game could not read the set back: Stream read error (nothing written)"},
    };
    for (const Case& c : cases) {
        LibraryOutput file(output);
        std::string error;
        ASSERT_TRUE(file.Open(error)) << error;
        EXPECT_FALSE(file.Commit(c.bytes, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_TRUE(DirHoldsOnly({"set.dxg"})) << c.what << ": no temporary file left";
        std::ifstream in(output);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the set before") << c.what;
    }
}

// A library packed anew takes the twin of the one it replaces away; a twin
// packed beside it is marked with it, so the game takes it for its twin.
TEST_F(PhotoSetTest, ALibraryPackedAnewTakesItsOldTwinAway) {
    auto library = [](int scale, std::uint32_t colour) {
        std::vector<pictures::LibraryItem> items(2);
        for (pictures::LibraryItem& item : items) {
            const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(4 * scale * 3 * scale), colour);
            item.PictureData = pictures::EncodeDibBlock(4 * scale, 3 * scale, pixels);
        }
        return pictures::WriteLibrary(items);
    };
    auto commit = [](const std::string& output, const std::vector<std::uint8_t>& bytes) {
        LibraryOutput file(output);
        std::string error;
        ASSERT_TRUE(file.Open(error)) << error;
        ASSERT_TRUE(file.Commit(bytes, error)) << error;
    };
    const std::string set = Path("set.dxg"), twin = Path("set@2x.dxg");
    commit(set, library(1, 0x112233));
    commit(twin, library(2, 0x112233));
    pictures::TPictureCollection list, twice;
    list.LoadFromLibraryFile(set);
    EXPECT_TRUE(pictures::LoadTwinLibrary(twice, list, set));

    commit(set, library(1, 0x445566));
    EXPECT_FALSE(std::filesystem::exists(twin));
}

// Once stopped, the pictures not yet begun are left out, neither read nor failed.
TEST_F(PhotoSetTest, StopLeavesTheRestUnread) {
    // A worker on each core, and more pictures than they can begin at once.
    const std::size_t workers = std::max(std::thread::hardware_concurrency(), 1u);
    std::vector<PhotoInput> inputs;
    for (std::size_t i = 0; i < workers + 8; ++i) {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(qRgb(static_cast<int>(i * 7 % 256), 100, 200));
        ASSERT_TRUE(image.save(QString::fromStdString(Path(std::to_string(i) + ".png"))));
        inputs.push_back(PictureFile(Path(std::to_string(i) + ".png")));
    }
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> last{0};
    const std::vector<PackedPhoto> got = ReadPhotos(
        inputs, {},
        [&](std::size_t done) {
            last = done;
            stop = true;
        },
        &stop);
    ASSERT_EQ(got.size(), inputs.size());
    std::size_t read = 0, leftOut = 0;
    for (const PackedPhoto& p : got) {
        EXPECT_EQ(p.Error, "");
        (p.Block.empty() ? leftOut : read) += 1;
    }
    EXPECT_GE(read, 1u);
    EXPECT_GE(leftOut, inputs.size() - workers) << "each worker finishes at most the picture it holds";
    EXPECT_EQ(last.load(), read);
}

// A JPEG cut anywhere after its colour profile fails as damaged; what the
// decoder had made by then is given back (valgrind and ASan see any leak).
TEST_F(PhotoSetTest, CutJpegsWithAColourProfileFailAsDamaged) {
    QImage image(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    image.setColorSpace(QColorSpace(QColorSpace::SRgb));
    const QString whole = QString::fromStdString(Path("whole.jpg"));
    ASSERT_TRUE(image.save(whole, "jpeg", 90));
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const qsizetype profile = bytes.indexOf("ICC_PROFILE");
    ASSERT_GT(profile, 0);
    for (const qsizetype length : {profile + 700, bytes.size() / 3, bytes.size() / 2, bytes.size() - 2}) {
        const std::string cut = Path("cut.jpg");
        std::ofstream(cut, std::ios::binary).write(bytes.constData(), length);
        const std::vector<PackedPhoto> got = ReadPhotos({PictureFile(cut)}, {});
        EXPECT_TRUE(got[0].Error.starts_with("damaged picture: ")) << length << ": " << got[0].Error;
        EXPECT_TRUE(got[0].Block.empty()) << length;
    }
}

// Messages of other threads go on to the handler that was there before,
// while workers read and when they put the handlers back (ThreadSanitizer
// watches the handler being read and swapped).
TEST_F(PhotoSetTest, OtherThreadsLogWhileWorkersRead) {
    std::vector<PhotoInput> inputs;
    for (int i = 0; i < 8; ++i) {
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(qRgb(i * 30, 80, 160));
        ASSERT_TRUE(image.save(QString::fromStdString(Path(std::to_string(i) + ".png"))));
        inputs.push_back(PictureFile(Path(std::to_string(i) + ".png")));
    }
    static std::atomic<int> heard{0};
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        if (m == u"from the main thread") ++heard;
    });
    heard = 0;
    int said = 0;
    for (int round = 0; round < 20; ++round) {
        std::atomic<bool> finished{false};
        std::thread worker([&] {
            const std::vector<PackedPhoto> got = ReadPhotos(inputs, {});
            for (const PackedPhoto& p : got) EXPECT_EQ(p.Error, "");
            finished = true;
        });
        do {
            qWarning("from the main thread");
            ++said;
        } while (!finished);
        worker.join();
    }
    qInstallMessageHandler(before);
    EXPECT_EQ(heard.load(), said);
}

// A PNG's chunk as its format lays it out, with its checksum.
std::string PngChunk(const char* type, const std::string& data) {
    std::string chunk(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), chunk.data());
    chunk += std::string(type, 4) + data;
    const std::string crcOf = chunk.substr(4);
    std::string crc(4, '\0');
    qToBigEndian<quint32>(
        static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(crcOf.data()), static_cast<uInt>(crcOf.size()))),
        crc.data());
    return chunk + crc;
}

// What a decoder does not need of a PNG is passed over unread: private
// chunks of gigabytes (holes, 8 KB on disk) beside a small picture, past
// the limit on what is read; one cut short still shows the file cut short.
TEST_F(PhotoSetTest, PngChunksNoDecoderNeedsAreNotRead) {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 40));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "png"));
    const std::string bytes = png.toStdString();
    const std::size_t afterHeader = 8 + 25;
    const auto write = [&](const std::string& name, int holes, bool cut) {
        std::ofstream out(Path(name), std::ios::binary);
        out << bytes.substr(0, afterHeader) << PngChunk("tEXt", std::string("Comment\0a photo", 15));
        for (int i = 0; i < holes; ++i) {
            constexpr std::uint32_t kHole = 0x7FFFFFF0u;
            char header[8];
            qToBigEndian<quint32>(kHole, header);
            std::memcpy(header + 4, "prVt", 4);
            out.write(header, 8);
            out.seekp(kHole + 4, std::ios::cur);  // the data and a checksum no one reads
        }
        if (!cut) out << bytes.substr(afterHeader);
    };
    write("holes.png", 2, false);
    write("cut.png", 1, true);
    ASSERT_GT(std::filesystem::file_size(Path("holes.png")), kMaxInputFileBytes);
    {
        std::ofstream out(Path("range.png"), std::ios::binary);
        out << bytes.substr(0, afterHeader) << std::string("\x80\0\0\0prVt", 8) << bytes.substr(afterHeader);
    }
    const std::vector<PackedPhoto> got =
        ReadPhotos({PictureFile(Path("holes.png")), PictureFile(Path("cut.png")), PictureFile(Path("range.png"))}, {});
    EXPECT_EQ(got[0].Error, "");
    ASSERT_FALSE(got[0].Look.isNull());
    EXPECT_EQ(got[0].Look.pixel(10, 10), qRgb(200, 40, 40));
    EXPECT_EQ(got[1].Error, "damaged picture: the file is cut short");
    EXPECT_EQ(got[2].Error, "damaged picture: a chunk's length is out of range");
}

// Nothing after the end a picture's format declares is read (a JPEG's end
// marker, a WebP's RIFF length, an uncompressed BMP's rows): a hole of
// gigabytes there, past the limit on what is read, leaves the photo as it is.
TEST_F(PhotoSetTest, NothingAfterAPicturesEndIsRead) {
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(qRgb(40, 160, 40));
    struct Case {
        const char* file;
        const char* format;
        bool progressive;
    };
    for (const Case& c : {Case{"baseline.jpg", "jpeg", false}, Case{"progressive.jpg", "jpeg", true},
                          Case{"photo.webp", "webp", false}, Case{"photo.bmp", "bmp", false}}) {
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, c.format);
        writer.setProgressiveScanWrite(c.progressive);
        if (std::strcmp(c.format, "webp") == 0) writer.setQuality(100);
        ASSERT_TRUE(writer.write(image)) << c.file;
        const std::string path = Path(c.file);
        {
            std::ofstream out(path, std::ios::binary);
            out.write(encoded.constData(), encoded.size());
            out.seekp(std::int64_t{3} << 30, std::ios::cur);
            out << "trailing";
        }
        ASSERT_GT(std::filesystem::file_size(path), kMaxInputFileBytes);
        const std::vector<PackedPhoto> got = ReadPhotos({PictureFile(path)}, {});
        EXPECT_EQ(got[0].Error, "") << c.file;
        ASSERT_FALSE(got[0].Look.isNull()) << c.file;
        const QRgb pixel = got[0].Look.pixel(10, 10);
        EXPECT_LE(std::abs(qGreen(pixel) - 160) + std::abs(qRed(pixel) - 40), 8) << c.file;
    }
}

// 16 bits a channel narrow into their own pixels, clear parts over the
// background as at 8 bits.
TEST_F(PhotoSetTest, SixteenBitPngsReadAsEightBitOnes) {
    QImage wide(300, 200, QImage::Format_RGBA64);
    wide.fill(QColor::fromRgba64(QRgba64::fromRgba64(0xFFFF, 0x8000, 0x0000, 0xFFFF)));
    for (int y = 0; y < 200; ++y)
        for (int x = 150; x < 300; ++x) wide.setPixelColor(x, y, QColor::fromRgba64(0, 0, 0xFFFF, 0));
    ASSERT_TRUE(wide.save(QString::fromStdString(Path("wide.png"))));
    const std::vector<PackedPhoto> got = ReadPhotos({PictureFile(Path("wide.png"))}, {});
    ASSERT_EQ(got[0].Error, "");
    EXPECT_EQ(got[0].Look.pixel(5, 20), qRgb(255, 128, 0));
    EXPECT_EQ(got[0].Look.pixel(60, 20), qRgb(255, 255, 255));
}

// Two wallpapers decoded whole do not fit in the budget together: the
// second waits for the first; one larger than all of it goes alone.
TEST(DecodeBudget, LargePicturesTakeTurns) {
    const std::int64_t wallpaper = std::int64_t{5120} * 2880 * 4;
    std::atomic<bool> second{false};
    std::thread other;
    DecodeBudget budget(kDecodeBudgetBytes);
    {
        const DecodeBudget::Share first(budget, wallpaper);
        other = std::thread([&] {
            const DecodeBudget::Share next(budget, wallpaper);
            second = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(second.load()) << "both held at once";
        const DecodeBudget::Share small(budget, 640 * 480 * 4);  // a small one still fits beside it
    }
    other.join();
    EXPECT_TRUE(second.load());
    const DecodeBudget::Share huge(budget, kDecodeBudgetBytes * 4);  // alone, it does not wait for ever
}

}  // namespace
}  // namespace zt::photos

int main(int argc, char** argv) {
    // Qt's image readers and fonts need the application; no window is shown.
    static int qtArgc = 3;
    static char arg0[] = "photos_tests", arg1[] = "-platform", arg2[] = "offscreen";
    static char* qtArgv[] = {arg0, arg1, arg2, nullptr};
    const QGuiApplication app(qtArgc, qtArgv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
