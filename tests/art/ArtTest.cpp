// SPDX-License-Identifier: GPL-3.0-or-later
// The generated artwork as a player meets it: the bundled tile library, read
// the way the game reads it, whose faces can be told apart at the smallest
// preset tile size (66 x 46), in colour and without it; and the built-in
// pictures the window takes from :/art.
#include "pictures/DibImage.h"
#include "pictures/Graphic.h"
#include "pictures/PictureCollection.h"
#include "text/Cp1251.h"
#include "ui/BuiltInArt.h"

#include <QFile>
#include <QImage>
#include <QResource>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

const QString kArtDir = QStringLiteral(ZT_ART_DIR);
const std::string kLibrary = ZT_GAME_DIR "/Zantrope.dxg";
constexpr int kSmallWidth = 66;
constexpr int kSmallHeight = 46;
// Mean per-pixel difference (0..255) below which two tiles at 66 x 46 would
// need a second look; every pair of faces must stay well above it.
// The bundled set measures at least 17.6, 14.9 and 5.8; a face drawn again in
// another colour scores near 0 on shape (see ShapeIgnoresColour).
constexpr double kMinColourDistance = 15.0;
constexpr double kMinGreyDistance = 12.0;
constexpr double kMinShapeDistance = 4.0;  // percent of the tile

// The item's picture decoded as the game decodes it.
QImage Decoded(const zt::pictures::TPictureCollectionItem& item) {
    if (!item.Picture || item.Picture->Empty()) return {};
    QImage image(item.Picture->Width(), item.Picture->Height(), QImage::Format_ARGB32);
    item.Picture->ToArgb32(0, 0, image.width(), image.height(), reinterpret_cast<std::uint32_t*>(image.bits()),
                           image.bytesPerLine() / 4);
    return image;
}

// The game stretches tiles by nearest neighbour: target pixel i of n takes
// source pixel floor((i + 0.5) * size / n).
QImage Nearest(const QImage& src, int width, int height) {
    QImage out(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const int sy = int((2LL * y + 1) * src.height() / (2LL * height));
        for (int x = 0; x < width; ++x) {
            out.setPixel(x, y, src.pixel(int((2LL * x + 1) * src.width() / (2LL * width)), sy));
        }
    }
    return out;
}

bool Opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 255) return false;
        }
    }
    return true;
}

struct Tile {
    QString name;
    QImage full;            // as drawn, RGB32
    QImage small;           // stretched to 66 x 46 as the game does, RGB32
    QImage grey;            // small, as luminance only
    std::vector<bool> ink;  // small: pixels that stand off the card beneath
    int bitCount = 0;       // as stored in the library
};

// A pixel is ink when it differs clearly from the bare card in its row; the
// card's gradient runs top to bottom, so its colour is read at the left edge.
std::vector<bool> InkMask(const QImage& small) {
    std::vector<bool> ink(size_t(small.width()) * small.height());
    for (int y = 0; y < small.height(); ++y) {
        const QRgb card = small.pixel(4, y);
        for (int x = 0; x < small.width(); ++x) {
            const QRgb p = small.pixel(x, y);
            const int d =
                std::abs(qRed(p) - qRed(card)) + std::abs(qGreen(p) - qGreen(card)) + std::abs(qBlue(p) - qBlue(card));
            ink[size_t(y) * small.width() + x] = d > 90;
        }
    }
    return ink;
}

// Percentage of pixels that are ink in one tile and not in the other: the
// shapes compared with colour and shading taken out.
double ShapeDistance(const std::vector<bool>& a, const std::vector<bool>& b) {
    size_t differ = 0;
    for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    return 100.0 * double(differ) / double(a.size());
}

double MeanDistance(const QImage& a, const QImage& b) {
    double sum = 0;
    const int channels = a.format() == QImage::Format_Grayscale8 ? 1 : 4;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* pa = a.constScanLine(y);
        const uchar* pb = b.constScanLine(y);
        for (int x = 0; x < a.width() * channels; ++x) {
            if (channels == 4 && x % 4 == 3) continue;  // alpha byte of RGB32
            sum += std::abs(int(pa[x]) - int(pb[x]));
        }
    }
    return sum / (double(a.width()) * a.height() * (channels == 4 ? 3 : 1));
}

class BundledTiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        zt::pictures::TPictureCollection library;
        library.LoadFromLibraryFile(kLibrary);
        for (int i = 0; i < library.Count(); ++i) {
            const auto& item = library.Item(i);
            Tile t;
            t.name = QString::fromStdString(zt::text::Cp1251ToUtf8(item.Name()));
            const QImage image = Decoded(item);
            ASSERT_FALSE(image.isNull()) << item.Name();
            // Opaque and drawn without a colour key, so a turning tile leaves no
            // remnants of the picture beneath.
            EXPECT_FALSE(item.Transparent) << item.Name();
            EXPECT_TRUE(Opaque(image)) << item.Name();
            t.full = image.convertToFormat(QImage::Format_RGB32);
            t.small = Nearest(t.full, kSmallWidth, kSmallHeight);
            t.grey = t.small.convertToFormat(QImage::Format_Grayscale8);
            t.ink = InkMask(t.small);
            if (const auto* dib = dynamic_cast<const zt::pictures::TDIBImage*>(item.Picture.get()))
                t.bitCount = dib->Pixels().BitCount();
            tiles_.push_back(t);
        }
    }
    static void TearDownTestSuite() { tiles_.clear(); }

    static inline std::vector<Tile> tiles_;
};

TEST_F(BundledTiles, HoldsABackAndAtLeast64FacesOfOneSize) {
    ASSERT_GE(tiles_.size(), 65u);
    EXPECT_EQ(tiles_.front().name, QStringLiteral("Back"));
    for (const Tile& t : tiles_) {
        EXPECT_EQ(t.full.size(), tiles_.front().full.size()) << t.name.toStdString();
    }
    // Drawn at least at the 4 x 4 board's tile size, so boards only scale down.
    EXPECT_GE(tiles_.front().full.width(), 142);
    EXPECT_GE(tiles_.front().full.height(), 103);
}

TEST_F(BundledTiles, NoTwoPicturesAreTheSame) {
    for (size_t i = 0; i < tiles_.size(); ++i) {
        for (size_t j = i + 1; j < tiles_.size(); ++j) {
            EXPECT_NE(tiles_[i].full, tiles_[j].full)
                << tiles_[i].name.toStdString() << " and " << tiles_[j].name.toStdString();
        }
    }
}

struct Closest {
    double distance = 1e9;
    std::string pair;
};

// Every pair of pictures, the back included, must differ clearly at 66 x 46;
// measured on luminance as well, so no pair relies on colour alone.
TEST_F(BundledTiles, EveryPairStandsApartAtTheSmallestTileSize) {
    Closest colour, grey, shape;
    for (size_t i = 0; i < tiles_.size(); ++i) {
        for (size_t j = i + 1; j < tiles_.size(); ++j) {
            const std::string pair = tiles_[i].name.toStdString() + " / " + tiles_[j].name.toStdString();
            const double c = MeanDistance(tiles_[i].small, tiles_[j].small);
            const double g = MeanDistance(tiles_[i].grey, tiles_[j].grey);
            const double s = ShapeDistance(tiles_[i].ink, tiles_[j].ink);
            if (c < colour.distance) colour = {c, pair};
            if (g < grey.distance) grey = {g, pair};
            if (s < shape.distance) shape = {s, pair};
            EXPECT_GE(c, kMinColourDistance) << pair;
            EXPECT_GE(g, kMinGreyDistance) << pair;
            EXPECT_GE(s, kMinShapeDistance) << pair;
        }
    }
    std::printf("closest: colour %.2f (%s), grey %.2f (%s), shape %.2f (%s)\n", colour.distance, colour.pair.c_str(),
                grey.distance, grey.pair.c_str(), shape.distance, shape.pair.c_str());
}

// The shape measure must not be fooled by colour: the heart with its red and
// blue swapped is the same shape to a colour-blind player.
TEST_F(BundledTiles, ShapeIgnoresColour) {
    const auto heart =
        std::find_if(tiles_.begin(), tiles_.end(), [](const Tile& t) { return t.name == QStringLiteral("сердце"); });
    ASSERT_NE(heart, tiles_.end());
    const QImage recoloured = heart->small.rgbSwapped();
    EXPECT_GE(MeanDistance(heart->small, recoloured), kMinColourDistance);
    EXPECT_LT(ShapeDistance(heart->ink, InkMask(recoloured)), kMinShapeDistance / 4);
}

// The back must not melt into the green board, and a closed tile must never
// read as an open one: along its left edge, inside the card and clear of any
// symbol, the back is dark where every face is light.
TEST_F(BundledTiles, BackStandsOutFromBoardAndFaces) {
    auto edgeMean = [](const QImage& image) {
        double r = 0, g = 0, b = 0, n = 0;
        for (int y = 8; y < 38; ++y) {
            for (int x = 3; x < 7; ++x) {
                const QRgb p = image.pixel(x, y);
                r += qRed(p), g += qGreen(p), b += qBlue(p), n += 1;
            }
        }
        return std::array<double, 3>{r / n, g / n, b / n};
    };
    auto luminance = [](const std::array<double, 3>& c) { return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]; };
    const auto back = edgeMean(tiles_.front().small);
    const double fromBoard = std::abs(back[0] - 2) + std::abs(back[1] - 130) + std::abs(back[2] - 66);
    EXPECT_GE(fromBoard, 120.0);
    for (size_t i = 1; i < tiles_.size(); ++i) {
        EXPECT_LT(luminance(back) + 100, luminance(edgeMean(tiles_[i].small))) << tiles_[i].name.toStdString();
    }
}

TEST(BuiltinArt, ResourcesHoldTheAboutPictureAndEveryIconSize) {
    const QImage about(QStringLiteral(":/art/about.png"));
    EXPECT_EQ(about.size(), QSize(471, 248));
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(QStringLiteral(":/art/icon-%1.png").arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        // A transparent surround, an opaque middle.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
    }
}

// The packed library holds exactly what artgen drew.
TEST_F(BundledTiles, LibraryHoldsTheDrawnPixels) {
    QFile list(kArtDir + "/tiles/tiles.txt");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QList<QByteArray> files = list.readAll().trimmed().split('\n');
    ASSERT_EQ(size_t(files.size()), tiles_.size());
    for (size_t i = 0; i < tiles_.size(); ++i) {
        EXPECT_EQ(QString::fromUtf8(files[qsizetype(i)]), tiles_[i].name + ".png");
        const QImage drawn =
            QImage(kArtDir + "/tiles/" + QString::fromUtf8(files[qsizetype(i)])).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(drawn, tiles_[i].full) << tiles_[i].name.toStdString();
    }
}

// The game reads the whole library at every start: one byte a pixel with a
// palette of its own per tile is a third of the 24-bit bytes.
TEST_F(BundledTiles, EveryTileIsStoredWithOneBytePerPixel) {
    for (const Tile& t : tiles_) EXPECT_EQ(t.bitCount, 8) << t.name.toStdString();
}

// How far two pictures of one size lie apart: the largest difference of a
// channel, and the mean over every channel of every pixel.
struct Apart {
    int worst = 0;
    double mean = 0;
};
Apart HowFarApart(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    Apart apart;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            const int d[] = {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))};
            apart.worst = std::max({apart.worst, d[0], d[1], d[2]});
            sum += d[0] + d[1] + d[2];
        }
    apart.mean = sum / (3.0 * x.width() * x.height());
    return apart;
}
int WorstChannel(const QImage& a, const QImage& b) { return HowFarApart(a, b).worst; }

// The window finds "Game logo" and "Game over" by name in the libraries it
// reads in its language; the same at twice the pixels, named so. What it
// reads is what artgen drew: the Russian and every title pixel for pixel,
// the others, whose words are drawn again from their outlines onto the
// pictures without words, to a level or two; at twice the pixels, whose felt under the
// Russian words is the smaller picture's enlarged, to a little more there.
TEST(BuiltinArt, TitleAndGameOverScreensFillTheSurface) {
    using zt::ui::BuiltInArt;
    using zt::ui::Language;
    const struct {
        BuiltInArt which;
        const char* name;
        QSize size;
    } libraries[] = {
        {BuiltInArt::Title, "Game logo", {640, 480}},
        {BuiltInArt::GameOver, "Game over", {640, 480}},
        {BuiltInArt::TitleTwice, "Game logo@2x", {1280, 960}},
        {BuiltInArt::GameOverTwice, "Game over@2x", {1280, 960}},
    };
    for (const Language language : zt::ui::AllLanguages()) {
        const std::string_view code = zt::ui::LanguageCode(language);
        const QString folder =
            language == Language::Russian ? QString() : QString::fromLatin1(code.data(), qsizetype(code.size())) + "/";
        for (const auto& library : libraries) {
            const std::string name = library.name;
            SCOPED_TRACE(std::string(code) + " " + name);
            zt::pictures::TPictureCollection list;
            zt::ui::ReadBuiltInArt(library.which, language, list);
            ASSERT_EQ(list.Count(), 1);
            const auto& item = list.FindItem(name);
            EXPECT_EQ(item.Name(), name);
            EXPECT_FALSE(item.Transparent);
            const QImage image = Decoded(item);
            EXPECT_EQ(image.size(), library.size);
            EXPECT_TRUE(Opaque(image));
            const QImage drawn(kArtDir + "/" + folder + QString::fromStdString(name) + ".png");
            ASSERT_EQ(drawn.size(), library.size);
            const Apart apart = HowFarApart(image, drawn);
            if (language == Language::Russian || library.which == BuiltInArt::Title) {
                EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
            } else if (library.size.width() == 640) {
                EXPECT_LE(apart.worst, 2);
            } else {
                EXPECT_LE(apart.worst, 32);
                EXPECT_LT(apart.mean, 0.1);
            }
        }
    }
    // The first frame's picture is read where it lies; the rest costs little
    // room and is decoded when wanted.
    EXPECT_EQ(QResource(":/art/title.dxg").compressionAlgorithm(), QResource::NoCompression);
    QStringList packed = {":/art/over.dxg", ":/art/title@2x.dxg", ":/art/over@2x.dxg", ":/art/plain/title.difference",
                          ":/art/plain/over.difference"};
    for (const Language language : zt::ui::AllLanguages()) {
        if (language == Language::Russian) continue;
        const QString code = QString::fromLatin1(zt::ui::LanguageCode(language).data());
        packed << ":/art/" + code + "/Game logo.words"
               << ":/art/" + code + "/Game over.words"
               << ":/art/" + code + "/title.patch";
    }
    for (const QString& path : packed) {
        const QResource resource{path};
        ASSERT_TRUE(resource.isValid()) << path.toStdString();
        EXPECT_NE(resource.compressionAlgorithm(), QResource::NoCompression) << path.toStdString();
    }
    // Picture for picture, the game-over screen added behind the title is
    // what the window's list holds after the first deal, words and all.
    zt::pictures::TPictureCollection shown;
    zt::ui::ReadBuiltInArt(BuiltInArt::Title, Language::German, shown);
    zt::ui::AddBuiltInArt(BuiltInArt::GameOver, Language::German, shown);
    ASSERT_EQ(shown.Count(), 2);
    EXPECT_EQ(shown.Item(0).Name(), "Game logo");
    EXPECT_EQ(shown.Item(1).Name(), "Game over");
    EXPECT_LE(WorstChannel(Decoded(shown.FindItem("Game over")), QImage(kArtDir + "/de/Game over.png")), 2);
    // Without words is the same felt with the Russian words gone, and each
    // language's words stand where the Russian ones stood.
    for (const char* name : {"Game logo", "Game over"}) {
        const QImage russian(kArtDir + "/" + name + ".png"), plain(kArtDir + "/plain/" + name + ".png");
        ASSERT_EQ(russian.size(), plain.size()) << name;
        EXPECT_NE(russian, plain) << name;
        // The top left corner holds no words in any language.
        EXPECT_EQ(russian.copy(0, 0, 320, 20), plain.copy(0, 0, 320, 20)) << name;
        EXPECT_GT(WorstChannel(QImage(kArtDir + "/de/" + name + ".png"), plain), 100) << name;
        EXPECT_GT(WorstChannel(QImage(kArtDir + "/de/" + name + ".png"), QImage(kArtDir + "/fr/" + name + ".png")), 100)
            << name;
    }
    const QString svg = [] {
        QFile f(kArtDir + "/zantrope.svg");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }();
    EXPECT_TRUE(svg.contains("<svg") && svg.contains("viewBox=\"0 0 256 256\""));
}

}  // namespace
