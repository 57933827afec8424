// SPDX-License-Identifier: GPL-3.0-or-later
#include "photos/Fit.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace zt::photos {
namespace {

// The source pixels under one target pixel and how much of each it covers.
struct Taps {
    // Index of the leftmost (or topmost) source pixel touched; weights[k] belongs to pixel first +
    // k.
    int first = 0;
    std::vector<float> weights;
};

// Splits the stretch from start to start + length into count equal steps and weighs the source
// pixels under each. With start 0, length 5, count 2 and limit 5 a step is 2.5 pixels: the first
// target takes pixels 0, 1, 2 with 0.4, 0.4, 0.2, the second pixels 2, 3, 4 with 0.2, 0.4, 0.4.
// count and limit must be at least 1.
std::vector<Taps> MakeTaps(double start, double length, int count, int limit) {
    std::vector<Taps> taps(static_cast<std::size_t>(count));
    const double step = length / count;
    for (int i = 0; i < count; ++i) {
        const double a = start + i * step;
        const double b = a + step;
        // The two clamps keep the indices inside the picture and leave at least one pixel in the
        // range, so weights is not empty even when rounding puts a beyond the last pixel.
        const int j0 = std::clamp(static_cast<int>(std::floor(a)), 0, limit - 1);
        const int j1 = std::clamp(static_cast<int>(std::ceil(b)), j0 + 1, limit);
        Taps& t = taps[static_cast<std::size_t>(i)];
        t.first = j0;
        double sum = 0;
        for (int j = j0; j < j1; ++j) {
            // The length of pixel j that lies between a and b. A pixel pulled in by the clamps may
            // lie outside that stretch; its overlap comes out negative and counts as 0.
            const double w = std::max(0.0, std::min<double>(b, j + 1) - std::max<double>(a, j));
            t.weights.push_back(static_cast<float>(w));
            sum += w;
        }
        // Clamping at the picture's edge can leave less than a full step.
        if (sum > 0)
            for (float& w : t.weights) w = static_cast<float>(w / sum);
        else
            t.weights.assign(t.weights.size(), 1.0f / static_cast<float>(t.weights.size()));
    }
    return taps;
}

// Lays premultiplied pixels over an opaque background. With keyed, pixels
// mostly clear become the background exactly, so a colour key finds them.
QImage OverBackground(const QImage& premultiplied, QRgb background, bool keyed) {
    QImage out(premultiplied.size(), QImage::Format_RGB32);
    const int br = qRed(background), bg = qGreen(background), bb = qBlue(background);
    for (int y = 0; y < out.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = src[x];
            const int a = qAlpha(p);
            if (a == 255) {
                // An opaque pixel already has 0xFF in its top byte, as RGB32 wants, so it goes
                // over unchanged.
                dst[x] = p;
            } else if (keyed && a < 128) {
                dst[x] = 0xFF000000u | background;
            } else {
                // The pixel's colour is already multiplied by its alpha, so just the background is
                // weighted here. Half-clear white (alpha 128, red 128) over white gives 128 + (255
                // * 127 + 127) / 255 = 255. Adding 127 rounds to nearest, and as colour is at most
                // alpha the sum stays within 255.
                const int na = 255 - a;
                dst[x] = qRgb(qRed(p) + (br * na + 127) / 255, qGreen(p) + (bg * na + 127) / 255,
                              qBlue(p) + (bb * na + 127) / 255);
            }
        }
    }
    return out;
}

// Scales the part (x, y, w, h) of premultiplied to width x height: averaged
// when it shrinks, bilinear when it grows.
QImage ScaleRegion(const QImage& premultiplied, double x, double y, double w, double h, int width, int height) {
    // Growing needs both sides to be no larger than the target's; if either one shrinks, AreaScale
    // does the whole job.
    if (w <= width && h <= height) {
        // Same size at a whole-pixel offset: the pixels are cut out as they are, with no
        // resampling to soften them.
        if (w == width && h == height && x == std::floor(x) && y == std::floor(y))
            return premultiplied.copy(static_cast<int>(x), static_cast<int>(y), width, height);
        // Grow the whole picture, then cut the part out at whole pixels.
        const double s = width / w;
        QImage part = premultiplied;
        // The scale comes from the width alone, so rounding could leave the other side a pixel
        // short. Taking at least width and height keeps the upper bounds of the clamps for cx and
        // cy from going below 0.
        int gw = std::max(width, static_cast<int>(std::lround(part.width() * s)));
        int gh = std::max(height, static_cast<int>(std::lround(part.height() * s)));
        // A picture of a shape far from the tile's (1 x 30000) would grow to
        // gigabytes: then only the part, with a pixel around it, is grown.
        if (static_cast<std::int64_t>(gw) * gh > std::int64_t{16} * width * height) {
            // For that 1 x 30000 picture and a 142 x 103 tile, s is 142 and the whole would grow
            // to 142 x 4260000. An Auto crop starts near row 9999.8, so rows 9998 to 10001 are cut
            // out and grow to 142 x 568. The extra pixel around the part gives the smoothing real
            // neighbours at the cut.
            const int x0 = std::max(0, static_cast<int>(std::floor(x)) - 1);
            const int y0 = std::max(0, static_cast<int>(std::floor(y)) - 1);
            const int x1 = std::min(part.width(), static_cast<int>(std::ceil(x + w)) + 1);
            const int y1 = std::min(part.height(), static_cast<int>(std::ceil(y + h)) + 1);
            part = premultiplied.copy(x0, y0, x1 - x0, y1 - y0);
            // From here on x and y count from the corner of the cut-out part, no longer from that
            // of the whole picture.
            x -= x0;
            y -= y0;
            gw = std::max(width, static_cast<int>(std::lround(part.width() * s)));
            gh = std::max(height, static_cast<int>(std::lround(part.height() * s)));
        }
        const QImage grown = part.scaled(gw, gh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The wanted part's corner in grown pixels. The clamp keeps the cut inside the grown
        // picture, where copy would otherwise fill the missing pixels in as clear.
        const int cx = std::clamp(static_cast<int>(std::lround(x * s)), 0, gw - width);
        const int cy = std::clamp(static_cast<int>(std::lround(y * s)), 0, gh - height);
        return grown.copy(cx, cy, width, height);
    }
    return AreaScale(premultiplied, x, y, w, h, width, height);
}

}  // namespace

QSize ScaledSizeFor(QSize source, const FitOptions& fit) {
    // An empty source goes back as it came, which also keeps the divisions below from dividing by
    // zero.
    if (fit.Mode == FitMode::None || source.isEmpty()) return source;
    const double sx = static_cast<double>(fit.Size.width()) / source.width();
    const double sy = static_cast<double>(fit.Size.height()) / source.height();
    const double s = fit.Mode == FitMode::Crop ? std::max(sx, sy) : std::min(sx, sy);
    // Rounded up, so a crop is still covered: 4000 x 3000 cropped to 142 x 103 has s = 0.0355 and
    // gives 142 x 107 (from 106.5). Taking off 1e-9 first keeps a product a hair over a whole
    // number from costing one pixel more.
    return {std::max(1, static_cast<int>(std::ceil(source.width() * s - 1e-9))),
            std::max(1, static_cast<int>(std::ceil(source.height() * s - 1e-9)))};
}

// Works in two passes: a source row is first reduced across into line, then added to acc with its
// row weight. Averaging premultiplied values keeps the colour of clear pixels from bleeding into
// their neighbours. The pixels are read as 32-bit values, so callers convert other formats first.
QImage AreaScale(const QImage& src, double x, double y, double w, double h, int width, int height) {
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    // MakeTaps divides by the target size and needs a source of at least one pixel, so both are
    // ruled out before it is called.
    if (width <= 0 || height <= 0 || src.isNull()) return out;
    const std::vector<Taps> columns = MakeTaps(x, w, width, src.width());
    const std::vector<Taps> rows = MakeTaps(y, h, height, src.height());
    std::vector<float> acc(static_cast<std::size_t>(width) * 4);
    std::vector<float> line(static_cast<std::size_t>(width) * 4);
    // The source row that line holds now; -1 matches no row. One remembered row is enough because
    // the target rows go downwards, and the last source row of one is often the first of the next.
    int lineRow = -1;
    for (int oy = 0; oy < height; ++oy) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        const Taps& rt = rows[static_cast<std::size_t>(oy)];
        for (std::size_t k = 0; k < rt.weights.size(); ++k) {
            const int sy = rt.first + static_cast<int>(k);
            // Rows on a boundary serve two target rows: reduce them once.
            if (sy != lineRow) {
                const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
                for (int ox = 0; ox < width; ++ox) {
                    const Taps& ct = columns[static_cast<std::size_t>(ox)];
                    float a = 0, r = 0, g = 0, b = 0;
                    const QRgb* p = s + ct.first;
                    for (const float wt : ct.weights) {
                        const QRgb c = *p++;
                        a += wt * static_cast<float>(c >> 24);
                        r += wt * static_cast<float>((c >> 16) & 0xFF);
                        g += wt * static_cast<float>((c >> 8) & 0xFF);
                        b += wt * static_cast<float>(c & 0xFF);
                    }
                    float* l = &line[static_cast<std::size_t>(ox) * 4];
                    l[0] = a, l[1] = r, l[2] = g, l[3] = b;
                }
                lineRow = sy;
            }
            const float wt = rt.weights[k];
            for (std::size_t i = 0; i < acc.size(); ++i) acc[i] += wt * line[i];
        }
        auto* d = reinterpret_cast<QRgb*>(out.scanLine(oy));
        for (int ox = 0; ox < width; ++ox) {
            const float* v = &acc[static_cast<std::size_t>(ox) * 4];
            // Adding 0.5 and cutting off the fraction rounds to nearest, as the sums are not
            // negative; the clamp catches float error at 255.
            auto q = [](float f) { return static_cast<QRgb>(std::clamp(static_cast<int>(f + 0.5f), 0, 255)); };
            const QRgb a = q(v[0]);
            // Premultiplied colour never exceeds alpha; rounding must not break that.
            d[ox] = (a << 24) | (std::min(q(v[1]), a) << 16) | (std::min(q(v[2]), a) << 8) | std::min(q(v[3]), a);
        }
    }
    return out;
}

QImage FitPicture(const QImage& source, const FitOptions& fit, bool keyed) {
    // RGB32 pixels are opaque premultiplied ones already: read in place,
    // not copied (a wallpaper's copy is 59 MB).
    const QImage src = source.format() == QImage::Format_RGB32
                           ? QImage(source.constBits(), source.width(), source.height(), source.bytesPerLine(),
                                    QImage::Format_ARGB32_Premultiplied)
                           : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Checked before the divisions by sw and sh. A source that is null, or whose conversion ran
    // out of memory, ends here as a null picture.
    if (src.isNull()) return {};
    const int sw = src.width(), sh = src.height();
    const int tw = fit.Size.width(), th = fit.Size.height();
    if (fit.Mode == FitMode::None) return OverBackground(src, fit.Background, keyed);
    const double sx = static_cast<double>(tw) / sw;
    const double sy = static_cast<double>(th) / sh;
    if (fit.Mode == FitMode::Crop) {
        const double s = std::max(sx, sy);
        // The tile's size measured in source pixels. For 4000 x 3000 and a 142 x 103 tile, s is
        // 0.0355, cw 4000 and ch about 2901.4. The min keeps rounding in the division from asking
        // for more than the picture has.
        const double cw = std::min<double>(sw, tw / s), ch = std::min<double>(sh, th / s);
        // The share of the cut rows taken off the top. In the example about 98.6 rows go, so Auto
        // drops about 32.9 above and 65.7 below. A picture wider than the tile loses no rows, and
        // the share then changes nothing.
        const double down = fit.Gravity == Gravity::Top      ? 0.0
                            : fit.Gravity == Gravity::Bottom ? 1.0
                            : fit.Gravity == Gravity::Centre ? 0.5
                                                             : 1.0 / 3;
        return OverBackground(ScaleRegion(src, (sw - cw) / 2, (sh - ch) * down, cw, ch, tw, th), fit.Background, keyed);
    }
    const double s = std::min(sx, sy);
    // Rounded to nearest and held within the tile: 4000 x 3000 padded to 142 x 103 becomes 137 x
    // 103. The lower bound of 1 keeps a very thin picture from vanishing.
    const int pw = std::clamp(static_cast<int>(std::lround(sw * s)), 1, tw);
    const int ph = std::clamp(static_cast<int>(std::lround(sh * s)), 1, th);
    const QImage scaled = ScaleRegion(src, 0, 0, sw, sh, pw, ph);
    QImage canvas(tw, th, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary pixels. The border has to be clear, so that OverBackground
    // turns it into the background.
    canvas.fill(Qt::transparent);
    {
        // The block ends the painter before the canvas is read. Source mode copies the pixels with
        // their alpha instead of blending them.
        QPainter p(&canvas);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage((tw - pw) / 2, (th - ph) / 2, scaled);
    }
    return OverBackground(canvas, fit.Background, keyed);
}

QImage SmallestBoardLook(const QImage& fitted) {
    // AreaScale reads premultiplied 32-bit pixels, and the RGB32 from FitPicture has to be
    // declared as such. A null picture gives a null look, which AlikePictures passes over.
    const QImage src = fitted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (src.isNull()) return {};
    return AreaScale(src, 0, 0, src.width(), src.height(), 66, 46);
}

int LookDifference(const QImage& a, const QImage& b) {
    // Looks that cannot be compared count as far apart as possible, so they do not pass for alike.
    if (a.size() != b.size() || a.isNull()) return 255;
    std::int64_t sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::max({std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                             std::abs(qBlue(pa[x]) - qBlue(pb[x]))});
    }
    // Half the pixel count is added to round the mean to nearest. Two 66 x 46 looks have 3036
    // pixels: a sum of 34914 gives 12, which kAlikeBelow no longer counts as alike, while 34913
    // gives 11.
    return static_cast<int>((sum + a.width() * a.height() / 2) / (static_cast<std::int64_t>(a.width()) * a.height()));
}

}  // namespace zt::photos
