// SPDX-License-Identifier: GPL-3.0-or-later
// The game's frames on the real surface: what reaches the pixels.
#include <gtest/gtest.h>

#include <QDir>
#include <memory>
#include <random>

#include "game/Board.h"
#include "game/FrameLoop.h"
#include "tests/pictures/FakeGraphic.h"
#include "ui/surface/DrawSurface.h"

namespace zt::ui {
namespace {

using pictures::Rect;
using pictures::TPictureCollection;
using zt::testing::FakeGraphic;

// Draws a memory game through a real DrawSurface and reads colours back from its back surface. The
// fixture holds pictures, board and frame loop on a hand-moved tick; the test advances it from
// title through fade and board to a turning tile. Each step builds on the one before, so their
// order matters.
constexpr Pixel kBack = 0xFF028242;
constexpr Pixel kTileBack = 0xFFC06020;
constexpr Pixel kWhite = 0xFFFFFFFF;

// Red grows with x and blue with y, so a pixel's colour tells which part of the logo it came from.
std::uint32_t LogoPixel(int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>((x * 255 / 639) << 16 | (y * 255 / 479));
}

class GameFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Game logo", "Game over"}) {
            auto& item = imageList.Add();
            item.SetName(name);
            item.Picture = std::make_unique<FakeGraphic>(640, 480, LogoPixel);
            // LogoPixel is black near the top left, which a black key would turn see-through.
            item.Transparent = false;
        }
        // The back has a black (key) corner; the faces are plain colours.
        tileImages.Add().Picture = std::make_unique<FakeGraphic>(
            60, 40, [](int x, int y) { return x < 6 && y < 4 ? 0xFF000000u : kTileBack; });
        // The largest face value, 0x1F * 8 = 248, still fits the green channel.
        for (int i = 1; i <= 8; ++i)
            tileImages.Add().Picture = std::make_unique<FakeGraphic>(60, 40, 0xFF000000u | (0x1F * i) << 8);
        surface.BindPictureList(imageList);
        surface.BindPictureList(tileImages);
        surface.show();
        board.PrepareBoard(tick);
    }

    Pixel At(int x, int y) const { return surface.BackSurface().pixel(x, y); }
    void Save(const char* name) const {
        const QString dir = qEnvironmentVariable("ZT_SURFACE_PNG_DIR");
        if (!dir.isEmpty()) surface.BackSurface().save(QDir(dir).filePath(name));
    }
    // QRect's right() and bottom() are the last pixels inside, hence the <= in both loops.
    int CountIn(const QRect& r, Pixel p) const {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += At(x, y) == p;
        return n;
    }

    // Declared ahead of surface and frames, so both lists are destroyed after them.
    TPictureCollection imageList;
    TPictureCollection tileImages;
    DrawSurface surface;
    std::uint32_t tick = 1000;
    std::mt19937 random{7};
    // The distribution includes both ends, so n - 1 keeps results in 0..n-1; the fixed seed
    // repeats the deal.
    game::Board board{[this](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }};
    game::FrameLoop frames{board, tileImages, imageList, {}};
};

TEST_F(GameFrameTest, TitleFadeBoardAndTurnReachThePixels) {
    frames.Frame(surface, tick);
    EXPECT_EQ(At(0, 0), LogoPixel(0, 0));
    EXPECT_EQ(At(639, 479), LogoPixel(639, 479));

    board.NewGame(tileImages.Count(), tick);
    tick += 2048;  // FadeAlpha 128
    frames.Frame(surface, tick);
    Save("fade.png");
    // Logo red 1 and blue 159 here average with 0x02 and 0x42 to 1 and 112.
    const Pixel mid = At(5, 300);  // half the logo over the background, no tile there
    EXPECT_NEAR(qRed(mid), (qRed(LogoPixel(5, 300)) + 0x02) / 2, 1);
    EXPECT_NEAR(qBlue(mid), (qBlue(LogoPixel(5, 300)) + 0x42) / 2, 1);

    tick += 2048;  // the fade ends; the board comes on the same frame
    frames.Frame(surface, tick);
    ASSERT_EQ(board.GameMode(), game::gmPlaying);
    const int xs[] = {91, 243, 395, 547};
    const int ys[] = {10, 123, 236, 349};
    for (int x : xs)
        for (int y : ys) {
            // Nearest sampling keeps column i in the corner while (2i + 1) * 60 / 284 < 6, giving
            // 14 columns; rows likewise give 10.
            const QRect tile(x - 71, y, 142, 103);
            // The key corner of the back (6 x 4 of 60 x 40) shows the background.
            EXPECT_EQ(CountIn(tile, kTileBack), 142 * 103 - 14 * 10) << x << "," << y;
            // The one-pixel ring around the tile adds two rows of 144 and two columns of 103.
            EXPECT_EQ(CountIn(tile.adjusted(-1, -1, 1, 1), kBack), 14 * 10 + 2 * 144 + 2 * 103) << x << "," << y;
        }
    EXPECT_GT(CountIn(QRect(20, 456, 200, 24), kWhite), 100) << "the status line";
    Save("board.png");

    board.MouseDown(board.Layout().CellAt(91, 60), tileImages.Count(), tick);
    tick += 160;  // phase 16: the back narrows to 100 pixels
    frames.Frame(surface, tick);
    // At 100 wide the corner covers 10 columns; its height is unchanged.
    EXPECT_EQ(CountIn(QRect(41, 10, 100, 103), kTileBack), 100 * 103 - 10 * 10);
    // The 21 pixels freed on each side (21 + 100 + 21 = 142) must show background again, not the
    // old back.
    EXPECT_EQ(CountIn(QRect(20, 10, 21, 103), kBack), 21 * 103);
    EXPECT_EQ(CountIn(QRect(141, 10, 21, 103), kBack), 21 * 103);
    Save("turn.png");

    // A remade back surface is drawn again in full.
    surface.ReleaseBackSurface();
    tick += 1000;
    frames.Frame(surface, tick);
    // This second-column tile was never pressed, so only a full redraw brings it back.
    EXPECT_EQ(CountIn(QRect(243 - 71, 10, 142, 103), kTileBack), 142 * 103 - 14 * 10);
    EXPECT_GT(CountIn(QRect(20, 456, 200, 24), kWhite), 100);
}

}  // namespace
}  // namespace zt::ui
