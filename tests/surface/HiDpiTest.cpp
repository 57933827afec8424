// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface on screens of device pixel ratio above 1: what it draws
// is sharp at device pixels and lies where it lies at ratio 1.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "game/Board.h"
#include "game/FrameLoop.h"
#include "tests/pictures/FakeGraphic.h"
#include "tests/surface/SurfaceProbe.h"
#include "ui/surface/DrawSurface.h"

namespace zt::ui {
namespace {

using game::SurfaceState;
using pictures::Rect;
using pictures::TPictureCollection;
using pictures::TPictureCollectionItem;
using zt::testing::FakeGraphic;

constexpr Pixel kBack = 0xFF028242;
constexpr Pixel kWhite = 0xFFFFFFFF;
constexpr Pixel kBlack = 0xFF000000;

QScreen* ScreenOfRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

void PutOn(QWidget& widget, qreal ratio) {
    QScreen* screen = ScreenOfRatio(ratio);
    ASSERT_NE(screen, nullptr) << "no screen of ratio " << ratio;
    widget.setScreen(screen);
    widget.move(screen->geometry().topLeft() + QPoint(20, 20));
    QCoreApplication::processEvents();
}

// The device pixels [first, last) of logical pixels [v, v + 1).
std::int64_t Dev(std::int64_t v, qreal r) { return static_cast<std::int64_t>(std::floor(v * r + 0.5)); }

// Nearest neighbour, as the game stretches: pixel i of n samples
// floor((i + 0.5) * size / n).
int Sample(std::int64_t i, int size, std::int64_t n) { return static_cast<int>((2 * i + 1) * size / (2 * n)); }

// Where pixel i of n along an axis of size source pixels takes its colour:
// taps first and second, frac of second. Enlarged axes blend (pixel centres
// onto pixel centres, u = ((2i + 1) size - n) / 2n, edges clamped); the
// others take the nearest pixel.
struct AxisTaps {
    int first;
    int second;
    double frac;
};
AxisTaps Taps(std::int64_t i, int size, std::int64_t n) {
    if (n <= size) return {Sample(i, size, n), Sample(i, size, n), 0.0};
    const std::int64_t num = (2 * i + 1) * size - n;
    if (num <= 0) return {0, 0, 0.0};
    const std::int64_t first = num / (2 * n);
    if (first >= size - 1) return {size - 1, size - 1, 0.0};
    return {static_cast<int>(first), static_cast<int>(first + 1), static_cast<double>(num % (2 * n)) / (2.0 * n)};
}

// What a picture of size w x h drawn at width x height shows at (dx, dy) on a
// denser screen: the blend of its taps, or the nearest tap where one is the
// key, so see-through parts keep clean edges.
template <typename PixelAt>
Pixel Enlarged(PixelAt pixel, Pixel key, int w, int h, std::int64_t dx, std::int64_t dy, std::int64_t width,
               std::int64_t height) {
    const AxisTaps tx = Taps(dx, w, width), ty = Taps(dy, h, height);
    const Pixel a = pixel(tx.first, ty.first), b = pixel(tx.second, ty.first);
    const Pixel c = pixel(tx.first, ty.second), d = pixel(tx.second, ty.second);
    if (a == key || b == key || c == key || d == key) {
        const int x = tx.frac >= 0.5 ? tx.second : tx.first;
        const int y = ty.frac >= 0.5 ? ty.second : ty.first;
        return pixel(x, y);
    }
    auto channel = [&](int shift) {
        auto at = [&](Pixel p) { return static_cast<double>((p >> shift) & 0xFF); };
        const double top = at(a) * (1 - tx.frac) + at(b) * tx.frac;
        const double bottom = at(c) * (1 - tx.frac) + at(d) * tx.frac;
        return static_cast<Pixel>(std::lround(top * (1 - ty.frac) + bottom * ty.frac)) << shift;
    };
    return kOpaque | channel(16) | channel(8) | channel(0);
}

bool Near(Pixel got, Pixel want) {
    return std::abs(qRed(got) - qRed(want)) <= 1 && std::abs(qGreen(got) - qGreen(want)) <= 1 &&
           std::abs(qBlue(got) - qBlue(want)) <= 1;
}

// A surface shown on the screen of one ratio, with one bound list.
struct Scaled {
    explicit Scaled(qreal ratio) {
        surface.BindPictureList(list);
        PutOn(surface, ratio);
        surface.show();
        ready = surface.CheckReady();
        surface.Fill(kBack);
    }
    Pixel At(int x, int y) const { return surface.BackSurface().pixel(x, y); }

    TPictureCollection list;
    DrawSurface surface;
    SurfaceState ready = SurfaceState::NotReady;
};

class HiDpiTest : public ::testing::TestWithParam<qreal> {};

TEST_P(HiDpiTest, BackSurfaceHasRatioTimesThePixelsAndKeepsTheLogicalSize) {
    const qreal r = GetParam();
    Scaled s(r);
    ASSERT_EQ(s.ready, SurfaceState::Ready);
    EXPECT_EQ(s.surface.Ratio(), r);
    EXPECT_EQ(s.surface.BackSurface().size(),
              QSize(static_cast<int>(std::lround(640 * r)), static_cast<int>(std::lround(480 * r))));
    EXPECT_EQ(s.surface.BackSurface().devicePixelRatio(), r);
    EXPECT_EQ(s.surface.Width(), 640);
    EXPECT_EQ(s.surface.Height(), 480);
    EXPECT_EQ(s.surface.size(), QSize(640, 480));
}

// Cells of 7 x 5 logical pixels side by side over the whole surface, each its
// own colour: every device pixel belongs to exactly the cell whose rounded
// edges hold it, so nothing overlaps and no seam is left.
TEST_P(HiDpiTest, FillsOfNeighbouringRectanglesMeetWithoutSeamsOrOverlaps) {
    const qreal r = GetParam();
    Scaled s(r);
    auto colour = [](int i, int j) { return kOpaque | static_cast<Pixel>(i * 0x0301 + j * 0x050000 + 1); };
    for (int j = 0; j * 5 < 480; ++j)
        for (int i = 0; i * 7 < 640; ++i) s.surface.FillRect({i * 7, j * 5, i * 7 + 7, j * 5 + 5}, colour(i, j));
    const QImage& back = s.surface.BackSurface();
    int wrong = 0;
    for (int dy = 0; dy < back.height(); ++dy) {
        int j = 0;
        while (Dev((j + 1) * 5, r) <= dy) ++j;
        for (int dx = 0, i = 0; dx < back.width(); ++dx) {
            while (Dev((i + 1) * 7, r) <= dx) ++i;
            wrong += s.At(dx, dy) != colour(i, j);
        }
    }
    EXPECT_EQ(wrong, 0);
    // Clipping and the status strip's rows.
    s.surface.Fill(kBack);
    s.surface.FillRect({0, 456, 640, 480}, kBlack);
    s.surface.FillRect({630, -5, 700, 3}, kWhite);
    EXPECT_EQ(s.At(0, static_cast<int>(Dev(456, r))), kBlack);
    EXPECT_EQ(s.At(back.width() - 1, back.height() - 1), kBlack);
    EXPECT_EQ(s.At(0, static_cast<int>(Dev(456, r)) - 1), kBack);
    EXPECT_EQ(s.At(back.width() - 1, 0), kWhite);
    EXPECT_EQ(s.At(static_cast<int>(Dev(630, r)) - 1, 0), kBack);
    EXPECT_EQ(s.At(back.width() - 1, static_cast<int>(Dev(3, r))), kBack);
}

// Tiles and fades take their pixels from the full picture at each device
// pixel, never from a copy drawn at logical size and enlarged; the colour key
// leaves the background showing.
TEST_P(HiDpiTest, PicturesAreSampledAndBlendedAtDevicePixels) {
    const qreal r = GetParam();
    Scaled s(r);
    auto pixel = [](int x, int y) {
        if (x < 6 && y < 4) return kBlack;  // the key of a new item
        return kOpaque | static_cast<Pixel>(x * 0x0101 + y * 0x020000 + 0x10);
    };
    TPictureCollectionItem& item = s.list.Add();
    item.Picture = std::make_unique<FakeGraphic>(142, 103, pixel);
    s.surface.PreparePictures(s.list);

    struct Case {
        Rect rect;
        int alpha;  // 256: stretched opaque
    };
    const Case cases[] = {
        {{20, 10, 86, 56}, 256},      // an 8 x 8 tile
        {{20, 10, 162, 113}, 256},    // a 4 x 4 tile
        {{41, 10, 141, 113}, 256},    // its turn at phase 16
        {{90, 10, 92, 113}, 256},     // nearly edge on
        {{600, 400, 700, 500}, 256},  // cut by the surface's edge
        {{96, 66, 162, 112}, 128},    // a tile back fading in
        {{20, 10, 162, 113}, 37},
    };
    const QImage& back = s.surface.BackSurface();
    for (const Case& c : cases) {
        s.surface.Fill(kBack);
        if (c.alpha == 256)
            s.surface.StretchDraw(c.rect, item, 0);
        else
            s.surface.DrawAlpha(c.rect, item, 0, c.alpha);
        const std::int64_t left = Dev(c.rect.Left, r), top = Dev(c.rect.Top, r);
        const std::int64_t width = Dev(c.rect.Right, r) - left, height = Dev(c.rect.Bottom, r) - top;
        int wrong = 0, frame = 0;
        for (std::int64_t dy = top - 1; dy <= top + height; ++dy)
            for (std::int64_t dx = left - 1; dx <= left + width; ++dx) {
                if (dx < 0 || dy < 0 || dx >= back.width() || dy >= back.height()) continue;
                const Pixel got = s.At(static_cast<int>(dx), static_cast<int>(dy));
                const bool inside = dx >= left && dx < left + width && dy >= top && dy < top + height;
                if (!inside) {
                    frame += got != kBack;
                    continue;
                }
                const Pixel src = Enlarged(pixel, kBlack, 142, 103, dx - left, dy - top, width, height);
                const Pixel want = src == kBlack ? kBack : src;
                if (c.alpha == 256) {
                    wrong += !Near(got, want);
                } else {
                    auto mix = [&](int shift) {
                        return (((want >> shift) & 0xFF) * c.alpha + ((kBack >> shift) & 0xFF) * (256 - c.alpha)) >> 8;
                    };
                    wrong += std::abs(qRed(got) - static_cast<int>(mix(16))) > 1 ||
                             std::abs(qGreen(got) - static_cast<int>(mix(8))) > 1 ||
                             std::abs(qBlue(got) - static_cast<int>(mix(0))) > 1;
                }
            }
        EXPECT_EQ(wrong, 0) << c.rect.Left << "," << c.rect.Top << "-" << c.rect.Right << "," << c.rect.Bottom;
        EXPECT_EQ(frame, 0) << c.rect.Left << "," << c.rect.Top << "-" << c.rect.Right << "," << c.rect.Bottom;
    }
}

// The status line as the game writes it.
void DrawStatusLine(DrawSurface& surface, const std::string& text) {
    surface.FillRect({0, 456, 640, 480}, kBack);
    game::Canvas& canvas = surface.GetCanvas();
    canvas.SetBrushClear();
    canvas.SetFontSize(12);
    canvas.AddFontBold();
    canvas.SetFontColor(pictures::clBlack);
    canvas.TextOut(21, 457, text);
    canvas.SetFontColor(pictures::clWhite);
    canvas.TextOut(20, 456, text);
    surface.ReleaseCanvas();
    surface.Present();
}

struct TextShape {
    QRect Bounds;
    int White = 0;
    int Other = 0;        // neither background, white nor black
    int OrphanBlack = 0;  // black without white `shadow` pixels up-left
    int WhiteEdges = 0;   // white with a 4-neighbour that is not
    int MixedBlocks = 0;  // 2 x 2 blocks at even positions with white and not
};

TextShape ShapeOf(const QImage& image, int shadow) {
    TextShape t;
    auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= image.width() || y >= image.height() ? kBack : image.pixel(x, y);
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Pixel p = at(x, y);
            if (p == kBack) continue;
            t.Bounds |= QRect(x, y, 1, 1);
            if (p == kWhite) {
                ++t.White;
                t.WhiteEdges += at(x - 1, y) != kWhite || at(x + 1, y) != kWhite || at(x, y - 1) != kWhite ||
                                at(x, y + 1) != kWhite;
            } else if (p == kBlack) {
                t.OrphanBlack += at(x - shadow, y - shadow) != kWhite;
            } else {
                ++t.Other;
            }
        }
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const int whites = (at(x, y) == kWhite) + (at(x + 1, y) == kWhite) + (at(x, y + 1) == kWhite) +
                               (at(x + 1, y + 1) == kWhite);
            t.MixedBlocks += whites > 0 && whites < 4;
        }
    return t;
}

// Enlarged by a ratio that is not whole, a picture must not repeat every
// second or fourth row: a smooth ramp stays a ramp of even steps.
TEST_P(HiDpiTest, EnlargedPicturesHaveNoUnevenRows) {
    const qreal r = GetParam();
    Scaled s(r);
    auto ramp = [](int, int y) { return kOpaque | static_cast<Pixel>(8 * y) << 8; };
    TPictureCollectionItem& item = s.list.Add();
    item.Picture = std::make_unique<FakeGraphic>(20, 24, ramp);
    item.Transparent = false;
    s.surface.PreparePictures(s.list);
    const Rect rect{100, 100, 100 + 30, 100 + 24 * 5 / 4};  // 1.25 x its height before the ratio
    s.surface.StretchDraw(rect, item, 0);
    const std::int64_t top = Dev(rect.Top, r), height = Dev(rect.Bottom, r) - top;
    const int column = static_cast<int>(Dev(rect.Left, r)) + 3;
    int smallest = 255, largest = 0;
    // Inside the ramp, away from the clamped first and last rows.
    for (std::int64_t y = top + 2 * static_cast<std::int64_t>(r) + 2; y < top + height - 2 * r - 2; ++y) {
        const int step = qGreen(s.At(column, static_cast<int>(y + 1))) - qGreen(s.At(column, static_cast<int>(y)));
        smallest = std::min(smallest, step);
        largest = std::max(largest, step);
    }
    EXPECT_GT(smallest, 0) << "a row repeated";
    EXPECT_LE(largest - smallest, 1);
}

TEST(HiDpiText, StatusLineIsDrawnAtDevicePixelsWithItsShadowScaled) {
    const std::string text = "Сделано ходов : 48";
    Scaled one(1.0), two(2.0), half(1.5);
    for (Scaled* s : {&one, &two, &half}) DrawStatusLine(s->surface, text);
    const QRect strip1(0, 440, 640, 40);
    const TextShape at1 = ShapeOf(one.surface.BackSurface().copy(strip1), 1);
    const TextShape at2 = ShapeOf(two.surface.BackSurface().copy(QRect(0, 880, 1280, 80)), 2);
    const TextShape at15 = ShapeOf(half.surface.BackSurface().copy(QRect(0, 660, 960, 60)), 1);

    // White over a black copy two device pixels down and right, single colours only.
    EXPECT_EQ(at2.Other, 0);
    EXPECT_EQ(at2.OrphanBlack, 0);
    EXPECT_EQ(at15.Other, 0);
    // Twice the size each way, at the same logical place.
    EXPECT_NEAR(at2.Bounds.height(), 2 * at1.Bounds.height(), 3);
    EXPECT_NEAR(at2.Bounds.width(), 2 * at1.Bounds.width(), 0.05 * 2 * at1.Bounds.width());
    EXPECT_NEAR(at2.Bounds.left(), 2 * at1.Bounds.left(), 2);
    EXPECT_NEAR(at15.Bounds.height(), 1.5 * at1.Bounds.height(), 3);
    EXPECT_GT(at2.White, 3 * at1.White);
    // Sharp: the glyphs' edges do not run along 2 x 2 blocks, as they would
    // in the ratio-1 line enlarged (which the same measure tells apart).
    EXPECT_GT(at2.MixedBlocks, at2.WhiteEdges / 8);
    const QImage enlarged = one.surface.BackSurface().copy(strip1).scaled(1280, 80);
    const TextShape blown = ShapeOf(enlarged, 2);
    EXPECT_GT(blown.WhiteEdges, 0);
    EXPECT_EQ(blown.MixedBlocks, 0);
}

// A picture with a copy of twice its pixels: at ratio 1 the picture itself,
// above it the copy, sampled at device pixels; a copy of another size is no copy.
TEST(HiDpiHighResolution, DrawsTheCopyOfTwiceThePixelsAboveRatio1) {
    auto one = [](int x, int y) { return kOpaque | static_cast<Pixel>(0x100000 + x * 0x0101 + y * 0x010000); };
    auto two = [](int x, int y) { return kOpaque | static_cast<Pixel>(0x800000 + x * 0x0100 + y * 0x000001); };
    const struct {
        qreal ratio;
        int copyWidth;  // 80: twice the 40 x 30 picture
        bool fromCopy;
    } cases[] = {{1.0, 80, false}, {1.5, 80, true}, {2.0, 80, true}, {2.0, 81, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        Scaled s(c.ratio);
        TPictureCollection twice;
        s.list.Add().Picture = std::make_unique<FakeGraphic>(40, 30, one);
        s.list.Item(0).Transparent = false;
        twice.Add().Picture = std::make_unique<FakeGraphic>(c.copyWidth, 60, two);
        twice.Item(0).Transparent = false;
        s.surface.BindPictureList(twice);
        s.surface.SetHighResolution(s.list, twice);
        s.surface.PreparePictures(s.list);
        s.surface.PreparePictures(twice);
        s.surface.Draw(10, 20, s.list.Item(0), 0);
        const std::int64_t left = Dev(10, c.ratio), top = Dev(20, c.ratio);
        const std::int64_t width = Dev(50, c.ratio) - left, height = Dev(50, c.ratio) - top;
        int wrong = 0;
        for (std::int64_t dy = 0; dy < height; ++dy)
            for (std::int64_t dx = 0; dx < width; ++dx) {
                const Pixel want = c.fromCopy ? two(Sample(dx, c.copyWidth, width), Sample(dy, 60, height))
                                              : one(Sample(dx, 40, width), Sample(dy, 30, height));
                wrong += s.At(static_cast<int>(left + dx), static_cast<int>(top + dy)) != want;
            }
        EXPECT_EQ(wrong, 0);
        s.surface.UnbindPictureList(twice);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, HiDpiTest, ::testing::Values(2.0, 1.5, 1.25),
                         [](const ::testing::TestParamInfo<qreal>& test) {
                             return std::string(test.param == 2.0 ? "x2" : test.param == 1.5 ? "x1_5" : "x1_25");
                         });

// One game on each of two surfaces, ratio 1 and r, dealt alike.
struct TwoGames {
    explicit TwoGames(qreal r) : one(1.0), scaled(r) {
        for (Scaled* s : {&one, &scaled}) {
            auto& images = *images_.emplace_back(std::make_unique<TPictureCollection>());
            for (const char* name : {"Game logo", "Game over"}) {
                auto& item = images.Add();
                item.SetName(name);
                item.Picture = std::make_unique<FakeGraphic>(640, 480, 0xFF808080u);
                item.Transparent = false;
            }
            // Plain pictures, so each logical pixel has one colour at any ratio.
            s->list.Add().Picture = std::make_unique<FakeGraphic>(60, 40, 0xFFC06020u);
            for (int i = 1; i <= 8; ++i)
                s->list.Add().Picture = std::make_unique<FakeGraphic>(60, 40, 0xFF000000u | (0x1F * i) << 8);
            s->list.Item(0).Transparent = false;
            s->surface.BindPictureList(images);
            s->surface.PreparePictures(s->list);
            auto random = std::make_shared<std::mt19937>(11);
            games_.push_back(std::make_unique<OneGame>(
                s->list, images, [random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*random); }));
            games_.back()->board.PrepareBoard(tick);
        }
    }
    void Frame() {
        for (std::size_t i = 0; i < 2; ++i) games_[i]->frames.Frame(i == 0 ? one.surface : scaled.surface, tick);
    }
    game::Board& Board(int i) { return games_[static_cast<std::size_t>(i)]->board; }
    int Pictures(int i) const { return games_[static_cast<std::size_t>(i)]->tiles.Count(); }
    void NewGame(int i) { Board(i).NewGame(Pictures(i), tick); }
    // A press at a logical point, as the window passes it on.
    void Press(int i, int x, int y) { Board(i).MouseDown(Board(i).Layout().CellAt(x, y), Pictures(i), tick); }

    // Logical pixels above the status strip whose device pixels are not all
    // the colour of the same pixel at ratio 1.
    int Differences() const {
        const qreal r = scaled.surface.Ratio();
        int wrong = 0;
        for (int y = 0; y < 456; ++y)
            for (int x = 0; x < 640; ++x) {
                const Pixel want = one.At(x, y);
                for (std::int64_t dy = Dev(y, r); dy < Dev(y + 1, r); ++dy)
                    for (std::int64_t dx = Dev(x, r); dx < Dev(x + 1, r); ++dx)
                        if (scaled.At(static_cast<int>(dx), static_cast<int>(dy)) != want) {
                            ++wrong;
                            dy = Dev(y + 1, r);
                            break;
                        }
            }
        return wrong;
    }

    std::uint32_t tick = 1000;
    Scaled one;
    Scaled scaled;

private:
    struct OneGame {
        OneGame(const TPictureCollection& list, const TPictureCollection& images, game::RandomSource random)
            : tiles(list), board(std::move(random)), frames(board, list, images, {}) {}
        const TPictureCollection& tiles;
        game::Board board;
        game::FrameLoop frames;
    };
    std::vector<std::unique_ptr<TPictureCollection>> images_;
    std::vector<std::unique_ptr<OneGame>> games_;
};

TEST(HiDpiGame, BoardTurnAndPressesKeepTheLogicalLayout) {
    for (qreal r : {2.0, 1.5}) {
        SCOPED_TRACE(r);
        TwoGames g(r);
        for (int i = 0; i < 2; ++i) g.NewGame(i);
        g.tick += 4200;
        g.Frame();
        ASSERT_EQ(g.Board(1).GameMode(), game::gmPlaying);
        EXPECT_EQ(g.Differences(), 0) << "the board";

        // A press on the scaled surface arrives in logical pixels and hits
        // the same tile; the turn is drawn in the same logical rectangles.
        g.scaled.surface.OnMouseDown = [&](Qt::MouseButton, int x, int y) { g.Press(1, x, y); };
        QTest::mousePress(&g.scaled.surface, Qt::LeftButton, {}, QPoint(91, 60));
        g.Press(0, 91, 60);
        EXPECT_EQ(g.Board(1).Moves(), 1);
        EXPECT_EQ(g.Board(1).Tile(1, 1).State, game::tsOpening);
        for (std::uint32_t step : {160u, 200u, 400u}) {  // narrowing, widening, open
            g.tick += step;
            g.Frame();
            EXPECT_EQ(g.Differences(), 0) << "after " << step << " ms";
        }
        EXPECT_EQ(g.Board(1).Tile(1, 1).State, game::tsOpen);
    }
}

TEST(HiDpiGame, MovingToAScreenOfAnotherRatioRedrawsEverythingThere) {
    TwoGames g(1.0);
    DrawSurface& surface = g.scaled.surface;
    for (int i = 0; i < 2; ++i) g.NewGame(i);
    g.tick += 4200;
    g.Frame();
    ASSERT_EQ(surface.BackSurface().size(), QSize(640, 480));

    struct Step {
        qreal ratio;
        QSize size;
    };
    for (const Step& step : {Step{2.0, {1280, 960}}, Step{1.5, {960, 720}}, Step{1.0, {640, 480}}}) {
        PutOn(surface, step.ratio);
        ASSERT_EQ(surface.devicePixelRatio(), step.ratio);
        g.tick += 33;
        g.Frame();
        EXPECT_EQ(surface.BackSurface().size(), step.size) << step.ratio;
        EXPECT_EQ(g.Differences(), 0) << "every tile drawn again at " << step.ratio;
        int white = 0;
        const QImage& back = surface.BackSurface();
        for (int y = back.height() * 456 / 480; y < back.height(); ++y)
            for (int x = 0; x < back.width() / 2; ++x) white += back.pixel(x, y) == kWhite;
        EXPECT_GT(white, 100) << "the status line at " << step.ratio;
        EXPECT_TRUE(zt::testing::Draws(surface, g.scaled.list.Item(0))) << step.ratio;
    }
    EXPECT_EQ(surface.CheckReady(), SurfaceState::Ready);
}

TEST(HiDpiPresent, TheWindowShowsTheBackSurfaceDevicePixelForDevicePixel) {
    for (qreal r : {2.0, 1.5}) {
        SCOPED_TRACE(r);
        Scaled s(r);
        for (int i = 0; i < 40; ++i)
            s.surface.FillRect({i * 16 + 1, i * 12, i * 16 + 9, i * 12 + 7},
                               kOpaque | static_cast<Pixel>(i * 0x060503));
        DrawStatusLine(s.surface, "Сделано ходов : 7");
        s.surface.Present();
        QCoreApplication::processEvents();
        const QImage shown = s.surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage& back = s.surface.BackSurface();
        ASSERT_EQ(shown.size(), back.size());
        int wrong = 0;
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x) wrong += shown.pixel(x, y) != back.pixel(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
}  // namespace zt::ui
