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
    EXPECT_EQ(pad.pixel(0, 0), 0xFF00FF00u);     // above the picture
    EXPECT_EQ(pad.pixel(0, 25), 0xFF0000FFu);    // its left side
    EXPECT_EQ(pad.pixel(25, 25), 0xFFFF0000u);   // its centre
    EXPECT_EQ(pad.pixel(25, 49), 0xFF00FF00u);   // below it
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

}  // namespace
}  // namespace zt::photos
