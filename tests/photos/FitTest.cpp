// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "photos/Fit.h"

namespace zt::photos {
namespace {

// One-pixel black and white stripes: any filter that samples instead of
// averaging shows bands; averaging gives an even grey.
QImage Stripes(int w, int h, bool vertical) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, ((vertical ? x : y) % 2) ? 0xFFFFFFFFu : 0xFF000000u);
    return image;
}

TEST(Fit, FineStripesBecomeEvenGreyAtEveryBoardSize) {
    for (const bool vertical : {true, false}) {
        const QImage stripes = Stripes(1201, 997, vertical);
        for (const QSize tile : {QSize(142, 103), QSize(90, 65), QSize(66, 46)}) {
            const QImage fitted = FitPicture(stripes, {FitMode::Crop, tile});
            ASSERT_EQ(fitted.size(), tile);
            int lo = 255, hi = 0;
            for (int y = 0; y < tile.height(); ++y)
                for (int x = 0; x < tile.width(); ++x) {
                    lo = std::min(lo, qGreen(fitted.pixel(x, y)));
                    hi = std::max(hi, qGreen(fitted.pixel(x, y)));
                }
            // Each target pixel covers about 8 to 18 stripes: a half stripe
            // more or less moves it by at most 255 / 16.
            EXPECT_GE(lo, 110) << tile.width() << (vertical ? " vertical" : " horizontal");
            EXPECT_LE(hi, 145) << tile.width() << (vertical ? " vertical" : " horizontal");
        }
    }
}

TEST(Fit, TileSizedPicturesStayExactly) {
    QImage art(142, 103, QImage::Format_RGB32);
    for (int y = 0; y < 103; ++y)
        for (int x = 0; x < 142; ++x) art.setPixel(x, y, qRgb(x * 7, y * 5, (x ^ y) & 0xFF));
    EXPECT_EQ(FitPicture(art, {FitMode::Crop, {142, 103}}), art);
    EXPECT_EQ(FitPicture(art, {FitMode::Pad, {142, 103}}), art);
    EXPECT_EQ(FitPicture(art, {FitMode::None, {10, 10}}), art);
}

TEST(Fit, CropKeepsTheCentreAndPadKeepsEverything) {
    // 400 x 100: a red centre square 100 wide between blue sides.
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(0xFF0000FFu);
    QPainter(&wide).fillRect(150, 0, 100, 100, QColor(255, 0, 0));
    const QImage crop = FitPicture(wide, {FitMode::Crop, {50, 50}});
    EXPECT_EQ(crop.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(crop.pixel(49, 49), 0xFFFF0000u);
    const QImage pad = FitPicture(wide, {FitMode::Pad, {50, 50}, 0xFF00FF00u});
    EXPECT_EQ(pad.pixel(0, 0), 0xFF00FF00u);    // above the picture
    EXPECT_EQ(pad.pixel(0, 25), 0xFF0000FFu);   // its left side
    EXPECT_EQ(pad.pixel(25, 25), 0xFFFF0000u);  // its centre
    EXPECT_EQ(pad.pixel(25, 49), 0xFF00FF00u);  // below it
    EXPECT_EQ(ScaledSizeFor({400, 100}, {FitMode::Crop, {50, 50}}), QSize(200, 50));
    EXPECT_EQ(ScaledSizeFor({400, 100}, {FitMode::Pad, {50, 50}}), QSize(50, 13));

    // Small pictures grow to fill the tile.
    const QImage grown = FitPicture(QImage(wide.scaled(40, 10)), {FitMode::Crop, {60, 30}});
    EXPECT_EQ(grown.size(), QSize(60, 30));
    EXPECT_EQ(grown.pixel(30, 15), 0xFFFF0000u);
}

TEST(Fit, ClearPartsTakeTheBackgroundAndTheKeyExactly) {
    QImage half(4, 1, QImage::Format_ARGB32);
    half.setPixel(0, 0, 0x00FF0000u);  // clear
    half.setPixel(1, 0, 0x40FF0000u);  // mostly clear
    half.setPixel(2, 0, 0x80FF0000u);  // half
    half.setPixel(3, 0, 0xFFFF0000u);
    const QImage plain = FitPicture(half, {FitMode::None, {}, 0xFF0000FFu});
    EXPECT_EQ(plain.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(plain.pixel(1, 0), qRgb(64, 0, 191));
    EXPECT_EQ(plain.pixel(3, 0), 0xFFFF0000u);
    const QImage keyed = FitPicture(half, {FitMode::None, {}, 0xFF0000FFu}, true);
    EXPECT_EQ(keyed.pixel(1, 0), 0xFF0000FFu);
    EXPECT_EQ(keyed.pixel(2, 0), plain.pixel(2, 0));
}

// A portrait cropped to the tile: red top, green middle, blue bottom
// thirds. Which of them the tile's top and bottom rows show says where the
// crop sat.
TEST(Fit, GravityChoosesWhatACropKeepsOfATallPicture) {
    QImage portrait(300, 900, QImage::Format_RGB32);
    portrait.fill(QColor(0, 0, 255));
    QPainter(&portrait).fillRect(0, 0, 300, 300, QColor(255, 0, 0));
    QPainter(&portrait).fillRect(0, 300, 300, 300, QColor(0, 255, 0));
    struct Case {
        Gravity gravity;
        QRgb top, bottom;
    };
    // 142 x 103 keeps 218 of the 900 rows: from 227 (auto), 341 (centre), 0 or 682.
    const Case cases[] = {
        {Gravity::Auto, 0xFFFF0000u, 0xFF00FF00u},
        {Gravity::Centre, 0xFF00FF00u, 0xFF00FF00u},
        {Gravity::Top, 0xFFFF0000u, 0xFFFF0000u},
        {Gravity::Bottom, 0xFF0000FFu, 0xFF0000FFu},
    };
    for (const Case& c : cases) {
        const QImage tile = FitPicture(portrait, {FitMode::Crop, {142, 103}, 0xFFFFFFFFu, c.gravity});
        EXPECT_EQ(tile.pixel(71, 0), c.top) << static_cast<int>(c.gravity);
        EXPECT_EQ(tile.pixel(71, 102), c.bottom) << static_cast<int>(c.gravity);
    }
    // A wide picture is cut around its centre whatever the gravity.
    const QImage wide = portrait.transformed(QTransform().rotate(90));
    for (const Gravity g : {Gravity::Auto, Gravity::Top, Gravity::Bottom})
        EXPECT_EQ(FitPicture(wide, {FitMode::Crop, {103, 50}, 0xFFFFFFFFu, g}).pixel(51, 25), 0xFF00FF00u);
}

// Two abstract wallpapers 5/255 apart cannot be told apart on the 8 x 8
// board; a change a player sees keeps them apart.
TEST(Fit, LooksAlikeOnTheSmallestBoard) {
    QImage a(142, 103, QImage::Format_RGB32);
    for (int y = 0; y < 103; ++y)
        for (int x = 0; x < 142; ++x) a.setPixel(x, y, qRgb(x, y * 2, 120));
    const auto shifted = [&](int by, bool blockOnly) {
        QImage b = a.copy();
        for (int y = 0; y < 103; ++y)
            for (int x = 0; x < 142; ++x)
                if (!blockOnly || (x < 71 && y < 52))
                    b.setPixel(x, y, qRgb(qRed(a.pixel(x, y)), qGreen(a.pixel(x, y)), std::min(255, 120 + by)));
        return b;
    };
    const QImage look = SmallestBoardLook(a);
    EXPECT_EQ(look.size(), QSize(66, 46));
    EXPECT_EQ(LookDifference(look, look), 0);
    EXPECT_EQ(LookDifference(look, SmallestBoardLook(shifted(5, false))), 5);
    EXPECT_LT(LookDifference(look, SmallestBoardLook(shifted(5, false))), kAlikeBelow);
    // A quarter of the face in another colour: told apart.
    EXPECT_GE(LookDifference(look, SmallestBoardLook(shifted(120, true))), kAlikeBelow);
}

}  // namespace
}  // namespace zt::photos
