// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quantize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <vector>

namespace zt::artgen {

namespace {

// Reduces a picture to a limited palette and measures how far two pictures differ. ReduceColours
// counts the distinct colours into one list, which boxes divide into adjoining ranges. SplitPoint
// cuts the worst box again and again, each box's mean becomes a palette entry, and k-means rounds
// refine the entries before the pixels are replaced. Sorting during a split stays within that
// box's range, so the other boxes remain valid. CompareColours works independently of all this.
struct Colour {
    std::array<int, 3> c;  // red, green, blue
    std::int64_t count;
};

// Sums over a run of colours, enough for the weighted mean and the squared
// error around it.
struct Sums {
    std::int64_t n = 0;
    std::array<double, 3> s{};
    std::array<double, 3> s2{};

    // Weights the colour by its pixel count, so a colour covering many pixels pulls the mean
    // towards itself.
    void Add(const Colour& k) {
        n += k.count;
        for (int i = 0; i < 3; ++i) {
            s[i] += double(k.c[i]) * double(k.count);
            s2[i] += double(k.c[i]) * double(k.c[i]) * double(k.count);
        }
    }
    // Uses sum(x²) - sum(x)² / n per channel, which needs no second pass over the colours. In one
    // channel, value 10 once and 20 three times give n = 4, s = 70, s2 = 1300 and 1300 - 4900 / 4
    // = 75, the same as 7.5² + 3 * 2.5².
    double Error() const {
        if (n == 0) return 0;
        double e = 0;
        for (int i = 0; i < 3; ++i) e += s2[i] - s[i] * s[i] / double(n);
        return e;
    }
    // Needs n > 0. Boxes are never empty, and the k-means step checks before calling.
    std::array<double, 3> Mean() const { return {s[0] / double(n), s[1] / double(n), s[2] / double(n)}; }
};

struct Box {
    // Half-open: end is one past the last colour.
    std::size_t begin, end;  // range of the colour list
    // Kept with the box so that finding the worst one needs no new summing. Reordering colours
    // inside the range does not change it.
    double error;
};

Sums SumOf(const std::vector<Colour>& colours, std::size_t begin, std::size_t end) {
    Sums sums;
    for (std::size_t i = begin; i < end; ++i) sums.Add(colours[i]);
    return sums;
}

// Splits box in two where the summed squared error of the halves is least,
// along the channel over which its colours spread most. Returns the index
// where the second half begins.
std::size_t SplitPoint(std::vector<Colour>& colours, const Box& box) {
    const Sums all = SumOf(colours, box.begin, box.end);
    int axis = 0;
    double spread = -1;
    for (int i = 0; i < 3; ++i) {
        const double v = all.s2[i] - all.s[i] * all.s[i] / double(all.n);
        if (v > spread) spread = v, axis = i;
    }
    // Reorders the caller's list. The returned index has meaning only for this new order.
    std::sort(colours.begin() + std::ptrdiff_t(box.begin), colours.begin() + std::ptrdiff_t(box.end),
              [axis](const Colour& a, const Colour& b) { return a.c[axis] < b.c[axis]; });
    Sums left;
    // With two or more colours in the box, this start value and every later candidate leave at
    // least one colour on each side.
    std::size_t best = box.begin + 1;
    double bestError = std::numeric_limits<double>::max();
    // Stops before the last colour so that the right half is never empty. For axis values 10, 10,
    // 50 the only candidate lies after the second colour, giving begin + 2.
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
        left.Add(colours[i]);
        // Only between different values of the axis, so equal colours stay together.
        if (colours[i].c[axis] == colours[i + 1].c[axis]) continue;
        Sums right;
        // The right half is the total minus the left, so one pass tries every cut.
        right.n = all.n - left.n;
        for (int k = 0; k < 3; ++k) right.s[k] = all.s[k] - left.s[k], right.s2[k] = all.s2[k] - left.s2[k];
        const double e = left.Error() + right.Error();
        if (e < bestError) bestError = e, best = i + 1;
    }
    return best;
}

// Squared distance is enough for comparing and stays in integers; the largest value, 3 * 255² =
// 195075, fits easily.
int Distance(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    const int dr = a[0] - b[0], dg = a[1] - b[1], db = a[2] - b[2];
    return dr * dr + dg * dg + db * db;
}

// The palette must not be empty, as index 0 is returned by default. On a tie the lower index wins,
// which keeps the result repeatable.
int Nearest(const std::vector<std::array<int, 3>>& palette, const std::array<int, 3>& c) {
    int best = 0, bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int d = Distance(palette[i], c);
        if (d < bestDistance) bestDistance = d, best = int(i);
    }
    return best;
}

std::array<int, 3> Rounded(const std::array<double, 3>& m) {
    return {int(std::lround(m[0])), int(std::lround(m[1])), int(std::lround(m[2]))};
}

}  // namespace

QImage ReduceColours(const QImage& image, int maxColours) {
    // At least one colour is needed for a palette to exist: a request for 0 becomes 1, and 1000
    // becomes 256.
    maxColours = std::clamp(maxColours, 1, 256);
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::unordered_map<QRgb, std::int64_t> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Sets the unused top byte to a fixed value. The keys built with qRgb and the pixel lookup
        // at the end have the same top byte, so they match.
        for (int x = 0; x < rgb.width(); ++x) ++histogram[row[x] | 0xFF000000u];
    }
    // Few enough colours already, so they are kept exactly. An empty image also leaves here, so
    // the code below has at least two colours.
    if (histogram.size() <= std::size_t(maxColours)) return rgb;

    std::vector<Colour> colours;
    colours.reserve(histogram.size());
    for (const auto& [value, count] : histogram) colours.push_back({{qRed(value), qGreen(value), qBlue(value)}, count});
    // A fixed order, so that the same picture always gives the same palette.
    std::sort(colours.begin(), colours.end(), [](const Colour& a, const Colour& b) { return a.c < b.c; });

    // Median cut: the box with the largest squared error is split next.
    std::vector<Box> boxes{{0, colours.size(), SumOf(colours, 0, colours.size()).Error()}};
    while (int(boxes.size()) < maxColours) {
        auto worst =
            std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.error < b.error; });
        // Nothing is gained by splitting further, so the palette can end up smaller than
        // maxColours.
        if (worst->end - worst->begin < 2 || worst->error <= 0) break;
        // A copy, because the entry is overwritten by its first half while the old end is still
        // needed.
        const Box box = *worst;
        const std::size_t split = SplitPoint(colours, box);
        *worst = {box.begin, split, SumOf(colours, box.begin, split).Error()};
        // Must come after the write through worst, since push_back may reallocate and invalidate
        // that iterator.
        boxes.push_back({split, box.end, SumOf(colours, split, box.end).Error()});
    }
    std::vector<std::array<int, 3>> palette;
    for (const Box& box : boxes) palette.push_back(Rounded(SumOf(colours, box.begin, box.end).Mean()));

    // k-means: each entry moves to the mean of the colours nearest to it.
    std::vector<int> owner(colours.size());
    // Stops after 16 rounds even if colours still change owner.
    for (int round = 0; round < 16; ++round) {
        bool moved = false;
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const int n = Nearest(palette, colours[i].c);
            moved = moved || n != owner[i];
            owner[i] = n;
        }
        // The owners start as all zeros, so an unchanged first round proves nothing; the means are
        // computed at least once.
        if (!moved && round > 0) break;
        std::vector<Sums> sums(palette.size());
        for (std::size_t i = 0; i < colours.size(); ++i) sums[std::size_t(owner[i])].Add(colours[i]);
        // An entry that no colour chose keeps its old value, as its mean would divide by zero.
        for (std::size_t k = 0; k < palette.size(); ++k)
            if (sums[k].n > 0) palette[k] = Rounded(sums[k].Mean());
    }

    std::unordered_map<QRgb, QRgb> mapped;
    for (const Colour& k : colours) {
        // Searched afresh because the palette may have moved after the owners were last assigned.
        const std::array<int, 3>& p = palette[std::size_t(Nearest(palette, k.c))];
        mapped[qRgb(k.c[0], k.c[1], k.c[2])] = qRgb(p[0], p[1], p[2]);
    }
    for (int y = 0; y < rgb.height(); ++y) {
        // scanLine detaches the image data if it is shared, so the caller's picture stays
        // unchanged.
        QRgb* row = reinterpret_cast<QRgb*>(rgb.scanLine(y));
        for (int x = 0; x < rgb.width(); ++x) row[x] = mapped[row[x] | 0xFF000000u];
    }
    return rgb;
}

ColourError CompareColours(const QImage& original, const QImage& reduced) {
    const QImage a = original.convertToFormat(QImage::Format_RGB32);
    const QImage b = reduced.convertToFormat(QImage::Format_RGB32);
    ColourError error;
    // Pictures that cannot be compared report the largest possible difference, which also avoids
    // dividing by zero below.
    if (a.size() != b.size() || a.isNull()) return {255, 255};
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (const int d :
                 {qRed(ra[x]) - qRed(rb[x]), qGreen(ra[x]) - qGreen(rb[x]), qBlue(ra[x]) - qBlue(rb[x])}) {
                error.max = std::max(error.max, std::abs(d));
                sum += std::abs(d);
            }
        }
    }
    // Averages over channels, not pixels: in a 2 x 1 picture, one red value off by 6 gives 6 / (3
    // * 2 * 1) = 1.
    error.mean = sum / (3.0 * a.width() * a.height());
    return error;
}

}  // namespace zt::artgen
