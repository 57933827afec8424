// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/surface/DrawSurface.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <memory>
#include <set>
#include <string>

#include "pictures/Errors.h"
#include "picturewriter/LibraryWriter.h"
#include "tests/pictures/FakeGraphic.h"
#include "tests/surface/SurfaceProbe.h"

namespace zt::ui {
namespace {

using game::SurfaceState;
using pictures::Rect;
using pictures::TPictureCollection;
using pictures::TPictureCollectionItem;
using zt::testing::Draws;
using zt::testing::FakeGraphic;

// Exercises a 640 by 480 drawing surface from picture list to screen: readiness, scaling, colour
// keys, blending, text, caching and painting. A picture goes into a list item, a preparation makes
// the item drawable, and a draw call writes to the back surface, where the tests read the pixels
// back. Fixture tests start with a ready surface filled with kBack; the rest build their own
// surface to follow how it becomes ready and paints. Colour values are ordered 0x00BBGGRR but
// pixels 0xFFRRGGBB, so a colour has to pass through ColorMatch before it is compared with a
// pixel.
constexpr Pixel kBack = 0xFF028242;  // BackColor as a surface pixel
constexpr Pixel kRed = 0xFFFF0000;
constexpr Pixel kGreen = 0xFF00FF00;
constexpr Pixel kBlue = 0xFF0000FF;
constexpr Pixel kBlack = 0xFF000000;
constexpr Pixel kWhite = 0xFFFFFFFF;

class DrawSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first CheckReady after showing prepares the lists bound by then. This one is still
        // empty, so items added by a test need a Prepare of their own.
        surface.BindPictureList(list);
        surface.show();
        ASSERT_EQ(surface.CheckReady(), SurfaceState::Ready);
        // Blue 0x42, green 0x82 and red 0x02 in the colour value become the pixel 0xFF028242,
        // which is kBack.
        surface.Fill(surface.ColorMatch(0x00428202));
    }

    // The item is not drawable until Prepare runs. Tests hold the returned reference across
    // further calls, so the list must keep its items in place as it grows.
    TPictureCollectionItem& Add(std::unique_ptr<pictures::Graphic> picture, bool transparent = false) {
        TPictureCollectionItem& item = list.Add();
        item.Picture = std::move(picture);
        item.Transparent = transparent;
        return item;
    }
    void Prepare() { surface.PreparePictures(list); }

    Pixel At(int x, int y) const { return surface.BackSurface().pixel(x, y); }
    // Pixels of the rectangle that are not `inside`, and pixels of its
    // one-pixel frame that are not `outside`.
    void ExpectRect(const Rect& r, Pixel inside, Pixel outside) const {
        // Mismatches are counted and reported once per call; an expectation on each pixel could
        // print thousands of failures.
        int wrongInside = 0, wrongOutside = 0;
        // Both loops run one pixel beyond the rectangle on each side. Bottom and Right are
        // exclusive, so reaching them already means being in the frame.
        for (int y = r.Top - 1; y <= r.Bottom; ++y)
            for (int x = r.Left - 1; x <= r.Right; ++x) {
                // Frame pixels off the surface are skipped. For a rectangle covering the whole
                // surface no frame is left, and `outside` plays no part.
                if (x < 0 || y < 0 || x >= 640 || y >= 480) continue;
                const bool in = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
                if (in && At(x, y) != inside) ++wrongInside;
                if (!in && At(x, y) != outside) ++wrongOutside;
            }
        EXPECT_EQ(wrongInside, 0) << "inside " << r.Left << "," << r.Top << "-" << r.Right << "," << r.Bottom;
        EXPECT_EQ(wrongOutside, 0) << "frame " << r.Left << "," << r.Top << "-" << r.Right << "," << r.Bottom;
    }

    // Members are destroyed in reverse order, so the surface goes first, while the cache it was
    // given and the list bound to it still exist.
    TPictureCollection list;
    // Shared with the surface so that a test can read how many bytes the drawing has left in it.
    std::shared_ptr<PictureCache> cache = std::make_shared<PictureCache>();
    DrawSurface surface{nullptr, cache};
};

TEST_F(DrawSurfaceTest, StretchDrawCoversTileAndTurnRectanglesOfTheSmallBoard) {
    // Column 1, row 1 of a 4 x 4 board: the tile, and the turn at phase 16.
    const Rect rects[] = {{20, 10, 162, 113}, {41, 10, 141, 113}};
    // The 50 by 40 source is enlarged on both axes, to 142 by 103 and then to 100 by 103.
    TPictureCollectionItem& back = Add(std::make_unique<FakeGraphic>(50, 40, 0xFFFF0000u));
    Prepare();
    for (const Rect& r : rects) {
        // The second rectangle lies within the first, so red left over from the first would show
        // up in its frame.
        surface.Fill(kBack);
        surface.StretchDraw(r, back, 0);
        ExpectRect(r, kRed, kBack);
    }
}

TEST_F(DrawSurfaceTest, EmptyOrOffSurfaceRectanglesDrawNothing) {
    TPictureCollectionItem& item = Add(std::make_unique<FakeGraphic>(8, 8, 0xFFFF0000u));
    Prepare();
    // In order: no width, no height, left beyond right, wholly to the right of the surface, and
    // ending exactly at its corner, which is outside because right and bottom are exclusive.
    const Rect nothing[] = {
        {91, 10, 91, 113}, {91, 10, 92, 10}, {92, 10, 91, 113}, {700, 0, 800, 50}, {-50, -50, 0, 0}};
    for (const Rect& r : nothing) {
        surface.StretchDraw(r, item, 0);
        surface.DrawAlpha(r, item, 0, 200);
    }
    ExpectRect({0, 0, 640, 480}, kBack, kBack);
    // Partly off the surface: only the part on it is drawn.
    surface.StretchDraw({-10, 470, 10, 490}, item, 0);
    ExpectRect({0, 470, 10, 480}, kRed, kBack);
}

TEST_F(DrawSurfaceTest, ColourKeyLeavesKeyPixelsOut) {
    // Left column black, the rest blue; a clear pixel at (3,3).
    auto picture = [] {
        return std::make_unique<FakeGraphic>(4, 4, [](int x, int y) {
            // The clear pixel carries white in its colour bits, so white on the surface would mean
            // that its alpha had been ignored.
            if (x == 3 && y == 3) return 0x00FFFFFFu;
            return x == 0 ? 0xFF000000u : 0xFF0000FFu;
        });
    };
    TPictureCollectionItem& keyed = Add(picture(), true);  // black is the key of a new item
    TPictureCollectionItem& opaque = Add(picture(), false);
    TPictureCollectionItem& blueKey = Add(picture(), true);
    blueKey.TransparentColor = 0x00FF0000;  // blue as $00BBGGRR
    TPictureCollectionItem& noKey = Add(picture(), true);
    noKey.TransparentColor = pictures::clNone;
    Prepare();

    surface.Draw(10, 10, keyed, 0);
    surface.Draw(20, 10, opaque, 0);
    surface.Draw(30, 10, blueKey, 0);
    surface.Draw(40, 10, noKey, 0);
    EXPECT_EQ(At(10, 10), kBack);
    EXPECT_EQ(At(11, 10), kBlue);
    EXPECT_EQ(At(13, 13), kBack) << "clear pixels fall on the key";
    EXPECT_EQ(At(20, 10), kBlack);
    EXPECT_EQ(At(21, 10), kBlue);
    EXPECT_EQ(At(23, 13), kBlack) << "clear pixels of an opaque item show the key colour";
    EXPECT_EQ(At(30, 10), kBlack);
    EXPECT_EQ(At(31, 10), kBack);
    EXPECT_EQ(At(40, 10), kBlack) << "no colour means no key";
    // Stretched and blended drawing honour the key too.
    surface.StretchDraw({100, 100, 108, 108}, keyed, 0);
    EXPECT_EQ(At(100, 100), kBack);
    EXPECT_EQ(At(101, 107), kBack);
    EXPECT_EQ(At(102, 100), kBlue);
    // Blending must skip key pixels altogether. Mixing the black key in at half strength would
    // darken the background at (200, 100).
    surface.DrawAlpha({200, 100, 204, 104}, keyed, 0, 128);
    EXPECT_EQ(At(200, 100), kBack);
    EXPECT_NE(At(201, 100), kBack);
}

TEST_F(DrawSurfaceTest, KeyIsComparedAsSurfacePixelSoSystemColoursWork) {
    // The high bit marks a system colour, here index 5. Its pixel depends on the current palette,
    // so the picture is built from what ColorMatch returns rather than from a fixed value.
    const Pixel window = surface.ColorMatch(static_cast<pictures::TColor>(0x80000005u));
    TPictureCollectionItem& item = Add(
        std::make_unique<FakeGraphic>(2, 1, [&](int x, int) { return x == 0 ? (window | 0xFF000000u) : 0xFFFF0000u; }),
        true);
    item.TransparentColor = static_cast<pictures::TColor>(0x80000005u);  // clWindow
    Prepare();
    surface.Draw(0, 0, item, 0);
    EXPECT_EQ(At(0, 0), kBack);
    EXPECT_EQ(At(1, 0), kRed);
}

TEST_F(DrawSurfaceTest, BlendShareGrowsWithAlpha) {
    TPictureCollectionItem& white = Add(std::make_unique<FakeGraphic>(4, 4, 0xFFFFFFFFu));
    Prepare();
    struct Case {
        int alpha;
        int lowest, highest;  // red channel over a black surface
    };
    // The middle rows leave room for rounding, but the ends are exact: 0 and below must leave the
    // black surface alone, 255 and above must give full white.
    const Case cases[] = {{-5, 0, 0},      {0, 0, 0},       {1, 0, 1},       {64, 62, 66},    {128, 126, 130},
                          {192, 189, 193}, {254, 251, 254}, {255, 255, 255}, {256, 255, 255}, {1000, 255, 255}};
    // Starts below the smallest red value, so the first case passes. After that a larger alpha may
    // not give a darker result, even where two accepted ranges would allow it.
    int previous = -1;
    for (const Case& c : cases) {
        surface.Fill(kBlack);
        surface.DrawAlpha({0, 0, 16, 16}, white, 0, c.alpha);
        const int red = qRed(At(8, 8));
        EXPECT_GE(red, c.lowest) << "alpha " << c.alpha;
        EXPECT_LE(red, c.highest) << "alpha " << c.alpha;
        EXPECT_GE(red, previous) << "alpha " << c.alpha;
        // White over black has to stay grey. qRgb also sets the alpha to 255, so this checks that
        // the blended pixel is still opaque.
        EXPECT_EQ(At(8, 8), qRgb(red, red, red)) << "alpha " << c.alpha;
        previous = red;
    }
    // Over a coloured surface the mix at 128 is halfway on every channel.
    surface.Fill(kBack);
    // The expected channels are 257 / 2 = 128 for red, 385 / 2 = 192 for green and 321 / 2 = 160
    // for blue, each within one.
    surface.DrawAlpha({0, 0, 16, 16}, white, 0, 128);
    EXPECT_NEAR(qRed(At(0, 0)), (0x02 + 0xFF) / 2, 1);
    EXPECT_NEAR(qGreen(At(0, 0)), (0x82 + 0xFF) / 2, 1);
    EXPECT_NEAR(qBlue(At(0, 0)), (0x42 + 0xFF) / 2, 1);
    EXPECT_EQ(At(16, 0), kBack);
}

TEST_F(DrawSurfaceTest, FillRectIsClippedAndExcludesRightAndBottom) {
    struct Case {
        Rect rect;
        Rect filled;  // what must show; empty for nothing
    };
    // In the last case Right - Left would be 4294967294, more than an int holds, so the clipping
    // must not depend on a width computed that way.
    const Case cases[] = {
        {{20, 10, 162, 113}, {20, 10, 162, 113}},
        {{-5, -7, 3, 2}, {0, 0, 3, 2}},
        {{630, 470, 700, 500}, {630, 470, 640, 480}},
        {{100, 100, 100, 200}, {}},
        {{100, 100, 90, 90}, {}},
        {{640, 0, 700, 10}, {}},
        {{-2147483647, -2147483647, 2147483647, 2147483647}, {0, 0, 640, 480}},
    };
    for (const Case& c : cases) {
        surface.Fill(kBack);
        surface.FillRect(c.rect, kRed);
        // An empty expectation has no frame worth checking, so the whole surface is compared with
        // the background instead.
        if (c.filled.Empty())
            ExpectRect({0, 0, 640, 480}, kBack, kBack);
        else
            ExpectRect(c.filled, kRed, kBack);
    }
}

TEST_F(DrawSurfaceTest, StatusLineIsWhiteWithBlackShadowOneDownRight) {
    surface.FillRect({0, 456, 640, 480}, kBack);
    game::Canvas& canvas = surface.GetCanvas();
    // A new canvas has a white brush, which would paint a box behind the text and cover the
    // background this test looks for.
    canvas.SetBrushClear();
    canvas.SetFontSize(12);
    canvas.AddFontBold();
    canvas.SetFontColor(pictures::clBlack);
    const std::string text = "Сделано ходов : 17";
    // The shadow goes first. Drawn second, it would cover parts of the white text.
    canvas.TextOut(21, 457, text);
    canvas.SetFontColor(pictures::clWhite);
    canvas.TextOut(20, 456, text);
    surface.ReleaseCanvas();

    // White glyphs over their black copy shifted by (1, 1): every black pixel
    // has a white one up-left of it, and every white one has white or black
    // down-right; nothing else but the background.
    int white = 0, black = 0, other = 0, orphanBlack = 0, bareWhite = 0;
    int left = 640, top = 480, bottom = 0;
    // The scan starts 16 rows above the text line, so that pixels drawn too high are found and
    // fail the check on top.
    for (int y = 440; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const Pixel p = At(x, y);
            if (p == kBack) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            if (p == kWhite) {
                ++white;
                const Pixel next = At(x + 1, y + 1);
                // A white pixel's shadow lies one down and right of it and is black unless another
                // white pixel covers it.
                if (next != kWhite && next != kBlack) ++bareWhite;
            } else if (p == kBlack) {
                ++black;
                // A black pixel at (x, y) comes from the glyph pixel that the white copy puts at
                // (x - 1, y - 1).
                if (At(x - 1, y - 1) != kWhite) ++orphanBlack;
            } else {
                ++other;
            }
        }
    // Without these minimums a text that drew nothing would pass, because the counts below would
    // all be 0.
    EXPECT_GT(white, 200);
    EXPECT_GT(black, 20);
    // Smoothed glyph edges would give blended colours and be counted here, so the text has to be
    // drawn without antialiasing.
    EXPECT_EQ(other, 0);
    EXPECT_EQ(orphanBlack, 0);
    EXPECT_EQ(bareWhite, 0);
    EXPECT_GE(left, 20);
    EXPECT_GE(top, 456);
    EXPECT_LT(bottom, 480);
    EXPECT_GE(bottom - top, 10) << "a 12-point font";
}

TEST_F(DrawSurfaceTest, OpaqueBrushPaintsBehindText) {
    game::Canvas& canvas = surface.GetCanvas();
    canvas.SetFontColor(pictures::clBlack);
    // The text is black and the surface green, so white at the corner of the text can only come
    // from the brush.
    canvas.TextOut(100, 100, "ii");
    surface.ReleaseCanvas();
    EXPECT_EQ(At(100, 100), kWhite) << "a canvas brush is white until set clear";
}

// A screen drawn on both passes of a frame is converted once; whatever came
// over it in between, or a picture prepared anew, is drawn over again.
TEST_F(DrawSurfaceTest, AScreenDrawnAgainCoversEverythingDrawnSinceIt) {
    const auto plain = [](Pixel colour) {
        return std::make_unique<FakeGraphic>(640, 480, [colour](int, int) { return colour; });
    };
    TPictureCollectionItem& screen = Add(plain(kRed));
    TPictureCollectionItem& other = Add(plain(kBlue));
    Prepare();
    // Sampling every third column and seventh row is quicker than a full scan and still lands
    // inside the 20 by 20 fill below, for example at (12, 14).
    const auto redEverywhere = [&] {
        int wrong = 0;
        for (int y = 0; y < 480; y += 7)
            for (int x = 0; x < 640; x += 3) wrong += At(x, y) != kRed;
        return wrong;
    };
    surface.Draw(0, 0, screen, 0);
    // The surface already shows this screen, so the repeated draw may be skipped, but the result
    // must look the same.
    surface.Draw(0, 0, screen, 0);
    EXPECT_EQ(redEverywhere(), 0);

    surface.FillRect({10, 10, 30, 30}, kGreen);
    surface.Draw(0, 0, screen, 0);
    EXPECT_EQ(redEverywhere(), 0) << "after a fill";

    // Text reaches the back surface through the canvas and not through a draw call, yet it has to
    // count as a change, or the next screen draw could be skipped wrongly.
    game::Canvas& canvas = surface.GetCanvas();
    canvas.SetFontColor(pictures::clWhite);
    canvas.TextOut(100, 100, "Сделано ходов : 17");
    surface.ReleaseCanvas();
    surface.Draw(0, 0, screen, 0);
    EXPECT_EQ(redEverywhere(), 0) << "after a text";

    surface.Draw(0, 0, other, 0);
    surface.Draw(0, 0, screen, 0);
    EXPECT_EQ(redEverywhere(), 0) << "after another screen";

    // The item and the position stay the same and only the picture differs. Recognising a repeated
    // screen by item and place alone would leave red on the surface.
    screen.Picture = plain(kGreen);
    Prepare();
    surface.Draw(0, 0, screen, 0);
    EXPECT_EQ(At(320, 240), kGreen) << "a picture prepared anew";

    // The new back surface does not hold the old screen, so what was remembered about the last
    // draw must be dropped with the old one.
    surface.ReleaseBackSurface();
    ASSERT_EQ(surface.CheckReady(), SurfaceState::Restored);
    surface.Draw(0, 0, screen, 0);
    EXPECT_EQ(At(320, 240), kGreen) << "on a back surface made anew";
}

TEST_F(DrawSurfaceTest, UnpreparedItemsAndCellsOutOfRangeDrawNothing) {
    // Four ways of not being drawable: no picture, a picture exchanged after preparing, a picture
    // without width, and an item added after preparing.
    TPictureCollectionItem& noPicture = list.Add();
    TPictureCollectionItem& replaced = Add(std::make_unique<FakeGraphic>(4, 4, 0xFFFF0000u));
    TPictureCollectionItem& good = Add(std::make_unique<FakeGraphic>(4, 4, 0xFFFF0000u));
    TPictureCollectionItem& emptyPicture = Add(std::make_unique<FakeGraphic>(0, 4));
    Prepare();
    TPictureCollectionItem& added = Add(std::make_unique<FakeGraphic>(4, 4, 0xFFFF0000u));  // after preparing
    // The preparation belongs to the red picture. Until the next one, neither the old red nor the
    // new green may appear.
    replaced.Picture = std::make_unique<FakeGraphic>(4, 4, 0xFF00FF00u);

    const Rect r{0, 0, 50, 50};
    for (TPictureCollectionItem* item : {&noPicture, &replaced, &emptyPicture, &added}) {
        surface.Draw(0, 0, *item, 0);
        surface.StretchDraw(r, *item, 0);
        surface.DrawAlpha(r, *item, 0, 255);
    }
    // The item has a single cell, so only pattern 0 exists. With a cell width of 4, 1 << 30 would
    // put the cell's left edge at 4294967296, which an int cannot hold.
    for (int pattern : {-1, 1, 1 << 30}) {
        surface.Draw(0, 0, good, pattern);
        surface.StretchDraw(r, good, pattern);
        surface.DrawAlpha(r, good, pattern, 255);
    }
    ExpectRect({0, 0, 640, 480}, kBack, kBack);
    // The same rectangle does turn red for a valid item and cell, so the empty surface before it
    // was no accident of the rectangle.
    surface.StretchDraw(r, good, 0);
    ExpectRect(r, kRed, kBack);
    EXPECT_FALSE(Draws(surface, noPicture));
    EXPECT_FALSE(Draws(surface, emptyPicture));
    EXPECT_TRUE(Draws(surface, good));
}

TEST_F(DrawSurfaceTest, DrawsTheChosenPatternCell) {
    // 64 x 20: left half red, right half green; two cells of 32.
    auto picture = [] {
        return std::make_unique<FakeGraphic>(64, 20, [](int x, int) { return x < 32 ? 0xFFFF0000u : 0xFF00FF00u; });
    };
    TPictureCollectionItem& cells = Add(picture());
    // A width of 64 holds two cells of 32: pattern 0 is red and pattern 1 is green. The height is
    // left alone, and each cell is the full 20 rows high.
    cells.PatternWidth = 32;
    TPictureCollectionItem& whole = Add(picture());
    // A width of -1 makes the whole 64 by 20 picture a single cell.
    whole.PatternWidth = -1;
    Prepare();
    // Enlarging must sample within the cell. Reading one source column too far would put green
    // along the right edge.
    surface.StretchDraw({20, 10, 162, 113}, cells, 0);
    ExpectRect({20, 10, 162, 113}, kRed, kBack);
    surface.Draw(200, 200, cells, 0);
    ExpectRect({200, 200, 232, 220}, kRed, kBack);
    surface.Draw(300, 200, cells, 1);
    ExpectRect({300, 200, 332, 220}, kGreen, kBack);
    surface.Draw(400, 300, whole, 0);
    EXPECT_EQ(At(400, 300), kRed);
    EXPECT_EQ(At(431, 319), kRed);
    EXPECT_EQ(At(432, 300), kGreen);
    EXPECT_EQ(At(463, 319), kGreen);
    EXPECT_EQ(At(464, 300), kBack);
    EXPECT_EQ(At(400, 320), kBack);
}

// Every way of reaching a size (fresh, while turning, cut by the surface edge)
// gives the picture sampled at the nearest pixel.
TEST_F(DrawSurfaceTest, ScaledCopiesMatchSamplingTheWholePicture) {
    // Gives each source pixel its own colour: the column term reaches at most 76 * 769 = 58444,
    // less than the 66816 that one row adds, so a wrong row or column shows.
    auto pixel = [](int x, int y) { return 0xFF000000u | static_cast<std::uint32_t>(x * 0x0301 + y * 0x010500); };
    TPictureCollectionItem& item = Add(std::make_unique<FakeGraphic>(77, 53, pixel));
    Prepare();
    auto expectScaled = [&](const Rect& r) {
        int wrong = 0;
        for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, 480); ++y)
            for (int x = std::max(r.Left, 0); x < std::min(r.Right, 640); ++x) {
                // Maps the centre of a destination pixel back to the source and rounds down, in
                // whole numbers. At width 2 the columns come from 77 / 4 = 19 and 231 / 4 = 57, at
                // width 1 from 77 / 2 = 38.
                const int sx =
                    static_cast<int>((2 * std::int64_t{x - r.Left} + 1) * 77 / (2 * std::int64_t{r.Width()}));
                const int sy =
                    static_cast<int>((2 * std::int64_t{y - r.Top} + 1) * 53 / (2 * std::int64_t{r.Height()}));
                if (At(x, y) != pixel(sx, sy)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << r.Left << "," << r.Top << "-" << r.Right << "," << r.Bottom;
    };
    // A turn: one height, widths narrowing and widening again.
    for (int width : {142, 140, 100, 37, 2, 1, 2, 37, 100, 142}) {
        // Centred on x = 91. Adding the full width to the left edge keeps odd widths exact: 37
        // gives 73 to 110.
        const Rect r{91 - width / 2, 10, 91 - width / 2 + width, 113};
        surface.StretchDraw(r, item, 0);
        expectScaled(r);
    }
    // At its own size, whole and cut by each edge, as well as scaled.
    for (const Rect& r : {Rect{0, 0, 77, 53}, Rect{-10, -7, 67, 46}, Rect{600, 440, 677, 493}, Rect{5, 5, 6, 6},
                          Rect{-1000, -700, 1000, 700}, Rect{600, 400, 900, 650}, Rect{-3000, 0, 3000, 4000}}) {
        surface.StretchDraw(r, item, 0);
        expectScaled(r);
    }
}

TEST_F(DrawSurfaceTest, LargeLibraryKeepsOnlyWhatIsDrawnAtItsDrawnSize) {
    // These pointers do not own anything. The list items hold the graphics, so the pointers last
    // as long as no item's picture is replaced.
    std::vector<const FakeGraphic*> pictures;
    for (int i = 0; i < 100; ++i) {
        // The index sits in the blue channel, so a pixel on the surface tells which picture was
        // drawn.
        auto g = std::make_unique<FakeGraphic>(640, 480, 0xFF000000u | static_cast<std::uint32_t>(i));
        pictures.push_back(g.get());
        Add(std::move(g));
    }
    Prepare();
    std::int64_t converted = 0;
    for (const FakeGraphic* g : pictures) converted += g->Converted();
    EXPECT_EQ(converted, 0) << "preparing converts nothing";
    EXPECT_EQ(cache->Bytes(), 0u);

    for (int i = 0; i < 9; ++i) {
        // A 3 by 3 board with columns 152 apart and rows 113 apart. Item 4 gets {172, 123, 314,
        // 226}, again 142 by 103.
        const Rect r{20 + 152 * (i % 3), 10 + 113 * (i / 3), 162 + 152 * (i % 3), 113 + 113 * (i / 3)};
        surface.StretchDraw(r, list.Item(i), 0);
        // The second draw at the same size must reuse the kept copy and add nothing to the cache.
        surface.StretchDraw(r, list.Item(i), 0);
    }
    // Nine copies of 142 by 103 pixels at four bytes each, 526536 bytes in total. Full-size
    // pictures kept beside them would break the equality.
    EXPECT_EQ(cache->Bytes(), 9u * 142 * 103 * 4);
    // A copy 103 rows high needs at most 103 source rows, which is 65920 of the picture's 307200
    // pixels.
    for (int i = 0; i < 9; ++i) EXPECT_LE(pictures[static_cast<std::size_t>(i)]->Converted(), 640 * 103);
    EXPECT_EQ(At(20, 10), 0xFF000000u);
    EXPECT_EQ(At(20 + 152, 10), 0xFF000001u);

    // Drawing every picture whole stays within the cache's budget.
    for (int i = 0; i < 100; ++i) surface.Draw(0, 0, list.Item(i), 0);
    EXPECT_LE(cache->Bytes(), PictureCache::kDefaultBudget);
    EXPECT_EQ(At(639, 479), 0xFF000063u);
}

TEST_F(DrawSurfaceTest, ColorMatchTurnsColourValuesIntoPixels) {
    EXPECT_EQ(surface.ColorMatch(0x00428202), kBack);
    EXPECT_EQ(surface.ColorMatch(pictures::clWhite), kWhite);
    EXPECT_EQ(surface.ColorMatch(0x000000FF), kRed);
    EXPECT_EQ(surface.ColorMatch(0x00FF0000), kBlue);
    // Expected values are read from the running application's palette, so the test does not depend
    // on the desktop's colours.
    const QPalette palette = QGuiApplication::palette();
    struct Case {
        int n;
        QPalette::ColorRole role;
    };
    const Case cases[] = {{5, QPalette::Base},        {8, QPalette::Text},
                          {13, QPalette::Highlight},  {14, QPalette::HighlightedText},
                          {15, QPalette::Button},     {18, QPalette::ButtonText},
                          {20, QPalette::Light},      {23, QPalette::ToolTipText},
                          {24, QPalette::ToolTipBase}};
    for (const Case& c : cases)
        EXPECT_EQ(surface.ColorMatch(static_cast<pictures::TColor>(0x80000000u + c.n)),
                  palette.color(QPalette::Active, c.role).rgb())
            << c.n;
    // Index 25 lies just past the highest one in the table and gives opaque black.
    EXPECT_EQ(surface.ColorMatch(static_cast<pictures::TColor>(0x80000000u + 25)), kBlack);
}

TEST(DrawSurfaceReadyTest, ReadyOnlyWhileShownAndRestoredAfterTheBackSurfaceWasRemade) {
    TPictureCollection list;
    list.Add().Picture = std::make_unique<FakeGraphic>(4, 4, 0xFFFF0000u);
    DrawSurface surface;
    surface.BindPictureList(list);
    EXPECT_EQ(surface.CheckReady(), SurfaceState::NotReady);
    // The inner catch checks the message and throws again, because EXPECT_THROW itself checks only
    // the type and has to see the exception leave the block.
    EXPECT_THROW(
        {
            try {
                surface.PreparePictures(list);
            } catch (const pictures::EPictureCollectionError& e) {
                EXPECT_STREQ(e.what(), "TPictureCollection cannot be initialized");
                throw;
            }
        },
        pictures::EPictureCollectionError);
    surface.Present();  // not ready: nothing happens
    EXPECT_FALSE(Draws(surface, list.Item(0)));

    surface.show();
    EXPECT_EQ(surface.CheckReady(), SurfaceState::Ready);
    EXPECT_TRUE(Draws(surface, list.Item(0))) << "becoming ready prepares the bound lists";
    EXPECT_EQ(surface.CheckReady(), SurfaceState::Ready);

    surface.ReleaseBackSurface();
    EXPECT_FALSE(Draws(surface, list.Item(0)));
    // Restored is reported by the one call that makes the back surface anew, and the next call
    // says Ready. A caller that ignores it gets no second notice that the drawn content is gone.
    EXPECT_EQ(surface.CheckReady(), SurfaceState::Restored);
    EXPECT_TRUE(Draws(surface, list.Item(0)));
    EXPECT_EQ(surface.CheckReady(), SurfaceState::Ready);

    surface.hide();
    EXPECT_EQ(surface.CheckReady(), SurfaceState::NotReady);
    surface.show();
    EXPECT_EQ(surface.CheckReady(), SurfaceState::Ready) << "hiding keeps the back surface";
}

// A library of n 4 x 4 pictures, read into list; a damaged copy (cut short)
// when damaged, which leaves the items read so far.
void ReadLibrary(TPictureCollection& list, int n, bool damaged = false) {
    std::vector<pictures::LibraryItem> items(static_cast<std::size_t>(n));
    const std::vector<std::uint32_t> red(16, 0xFFFF0000u);
    for (auto& item : items) item.PictureData = pictures::EncodeDibBlock(4, 4, red);
    std::vector<std::uint8_t> bytes = pictures::WriteLibrary(items);
    if (damaged) bytes.resize(bytes.size() - 8);
    try {
        list.LoadFromLibraryBytes({bytes, nullptr});
    } catch (const pictures::ReadError&) {
        // A read error is accepted only for the copy that was cut short. From a whole library it
        // fails the test.
        EXPECT_TRUE(damaged);
    }
}

TEST(DrawSurfaceReadyTest, BoundListsArePreparedAfterEachCompletedRead) {
    TPictureCollection list;
    {
        // The inner scope ends the surface before the list, so the last read below runs on a list
        // whose bound surface no longer exists.
        DrawSurface surface;
        surface.BindPictureList(list);
        ReadLibrary(list, 1);  // a read before the surface is ready
        EXPECT_FALSE(Draws(surface, list.Item(0)));
        surface.show();
        ASSERT_EQ(surface.CheckReady(), SurfaceState::Ready);
        EXPECT_TRUE(Draws(surface, list.Item(0)));

        ReadLibrary(list, 2);
        EXPECT_TRUE(Draws(surface, list.Item(1))) << "a read while ready is drawable at once";
        // A read replaces the list's content, so the two items just read are 0 and 1 and this one
        // is 2.
        list.Add().Picture = std::make_unique<FakeGraphic>(4, 4);
        EXPECT_FALSE(Draws(surface, list.Item(2))) << "an item added by hand waits for a preparation";
        EXPECT_TRUE(Draws(surface, list.Item(0)));

        ReadLibrary(list, 3, true);
        // Stops the test if the damaged read left nothing, since Item(0) is used next.
        ASSERT_GE(list.Count(), 1);
        EXPECT_FALSE(Draws(surface, list.Item(0))) << "a failed read leaves its items unprepared";
        surface.ReleaseBackSurface();
        ASSERT_EQ(surface.CheckReady(), SurfaceState::Restored);
        EXPECT_TRUE(Draws(surface, list.Item(0))) << "until the surface is remade";

        TPictureCollection unbound;
        ReadLibrary(unbound, 1);
        EXPECT_FALSE(Draws(surface, unbound.Item(0)));
        // Preparing by hand works for an unbound list too, but it covers only the items present
        // now. The next read brings new items that nobody prepares.
        surface.PreparePictures(unbound);
        EXPECT_TRUE(Draws(surface, unbound.Item(0)));
        ReadLibrary(unbound, 1);
        EXPECT_FALSE(Draws(surface, unbound.Item(0))) << "only bound lists follow their reads";
    }
    ReadLibrary(list, 2);  // the surface is gone: nothing to tell
}

TEST_F(DrawSurfaceTest, PresentShowsTheBackSurfaceAndPressesArriveInSurfacePixels) {
    surface.FillRect({20, 10, 162, 113}, kRed);
    surface.Present();
    QCoreApplication::processEvents();
    // RGB32 gives pixels with alpha 0xFF, so they can be compared directly with the constants
    // above.
    const QImage shown = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(640, 480));
    EXPECT_EQ(shown.pixel(20, 10), kRed);
    EXPECT_EQ(shown.pixel(19, 10), kBack);
    EXPECT_EQ(shown.pixel(162, 112), kBack);

    std::vector<std::tuple<Qt::MouseButton, int, int>> presses;
    surface.OnMouseDown = [&](Qt::MouseButton b, int x, int y) { presses.emplace_back(b, x, y); };
    // The widget and the back surface are the same size, so positions arrive unscaled. (639, 479)
    // is the last pixel of the surface.
    QTest::mousePress(&surface, Qt::LeftButton, {}, QPoint(91, 60));
    QTest::mousePress(&surface, Qt::RightButton, {}, QPoint(639, 479));
    EXPECT_THAT(presses, ::testing::ElementsAre(std::make_tuple(Qt::LeftButton, 91, 60),
                                                std::make_tuple(Qt::RightButton, 639, 479)));
}

// The first frame reaches the screen inside Present, later ones at the next
// update pass; the focus coming and going repaints nothing.
TEST(DrawSurfacePaintTest, FirstPresentPaintsAtOnceAndFocusChangesRepaintNothing) {
    // Counts paint events sent to the surface. Returning false lets them through, so the surface
    // still paints. It is declared before the window and so outlives the surface it watches.
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } count;
    QWidget window;
    auto* surface = new DrawSurface(&window);
    surface->setFocusPolicy(Qt::StrongFocus);
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    // Placed just below the surface's 480 rows, so that a repaint of this widget does not touch
    // the surface.
    other->setGeometry(0, 480, 10, 10);
    window.show();
    window.activateWindow();
    // Focus moves between widgets only in an active window, so the later checks would mean nothing
    // without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    surface->setFocus();
    // Lets the paints caused by showing and focusing finish before the counter is installed, so
    // that it starts from zero.
    QCoreApplication::processEvents();
    surface->installEventFilter(&count);

    ASSERT_EQ(surface->CheckReady(), SurfaceState::Ready);
    surface->FillRect({0, 0, 10, 10}, kRed);
    surface->Present();
    EXPECT_EQ(count.paints, 1) << "the first frame is painted inside Present";
    surface->FillRect({0, 0, 10, 10}, kGreen);
    surface->Present();
    EXPECT_EQ(count.paints, 1) << "later frames wait for the update pass";
    // Runs the update pass that the second Present asked for, which brings the count to 2.
    QCoreApplication::processEvents();
    EXPECT_EQ(count.paints, 2);

    other->setFocus();
    QCoreApplication::processEvents();
    surface->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(surface->hasFocus());
    EXPECT_EQ(count.paints, 2) << "focus changes";
}

}  // namespace
}  // namespace zt::ui
