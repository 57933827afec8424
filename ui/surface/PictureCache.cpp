// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/surface/PictureCache.h"

#include <algorithm>
#include <atomic>

namespace zt::ui {
namespace {

// Ids are unique in the process, so a copy prepared by a surface that is gone
// can never be mistaken for one of a later surface's.
std::atomic<std::uint64_t> nextPictureId{1};

// Nearest neighbour: destination pixel i of n samples source pixel
// floor((i + 0.5) * size / n) of size.
inline std::int64_t Sample(std::int64_t i, std::int64_t size, std::int64_t n) { return ((2 * i + 1) * size) / (2 * n); }

// Where destination pixel i of n along an axis takes its colour: from source
// pixels First and Second, Weight / 256 of it from Second.
struct Tap {
    int First;
    int Second;
    int Weight;
};

inline Tap NearestTap(std::int64_t i, std::int64_t size, std::int64_t n) {
    const int s = static_cast<int>(Sample(i, size, n));
    return {s, s, 0};
}

// Bilinear: destination pixel centres map onto source pixel centres,
// u = (i + 0.5) * size / n - 0.5 in 1/256 steps, clamped at the edges.
inline Tap SmoothTap(std::int64_t i, std::int64_t size, std::int64_t n) {
    const std::int64_t num = (2 * i + 1) * size;  // as in Sample, cannot overflow
    const std::int64_t u = (num / n) * 128 + ((num % n) * 128) / n - 128;
    if (u <= 0) return {0, 0, 0};
    const std::int64_t first = u >> 8;
    if (first >= size - 1) return {static_cast<int>(size - 1), static_cast<int>(size - 1), 0};
    return {static_cast<int>(first), static_cast<int>(first + 1), static_cast<int>(u & 255)};
}

inline Pixel Mix(Pixel a, Pixel b, Pixel c, Pixel d, std::uint32_t wx, std::uint32_t wy) {
    auto channel = [&](int shift) {
        const std::uint32_t top = ((a >> shift) & 0xFF) * (256 - wx) + ((b >> shift) & 0xFF) * wx;
        const std::uint32_t bottom = ((c >> shift) & 0xFF) * (256 - wx) + ((d >> shift) & 0xFF) * wx;
        return ((top * (256 - wy) + bottom * wy + 32768) >> 16) << shift;
    };
    return kOpaque | channel(16) | channel(8) | channel(0);
}

// A blend that touches the key would fringe the see-through parts with a
// colour of neither side, so there the nearest of the four taps is kept.
inline Pixel MixKeyed(Pixel a, Pixel b, Pixel c, Pixel d, std::uint32_t wx, std::uint32_t wy, bool keyed, Pixel key) {
    if (keyed && (a == key || b == key || c == key || d == key)) {
        const Pixel top = wx >= 128 ? b : a;
        const Pixel bottom = wx >= 128 ? d : c;
        return wy >= 128 ? bottom : top;
    }
    return Mix(a, b, c, d, wx, wy);
}

// Pictures with alpha are laid over the key colour, so their clear parts are
// transparent exactly when the item is.
inline Pixel OverKey(std::uint32_t argb, Pixel key) {
    const std::uint32_t a = argb >> 24;
    if (a == 255) return argb | kOpaque;
    const std::uint32_t na = 255 - a;
    auto mix = [&](int shift) {
        const std::uint32_t s = (argb >> shift) & 0xFF;
        const std::uint32_t k = (key >> shift) & 0xFF;
        return ((s * a + k * na + 127) / 255) << shift;
    };
    return kOpaque | mix(16) | mix(8) | mix(0);
}

}  // namespace

SurfacePicture::~SurfacePicture() {
    if (auto cache = cache_.lock()) cache->Drop(Id);
}

std::size_t PictureCache::KeyHash::operator()(const Key& k) const noexcept {
    std::uint64_t h = k.Id * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.Pattern)) << 1) * 0xC2B2AE3D27D4EB4Full;
    h ^=
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.Width)) << 32 | static_cast<std::uint32_t>(k.Height)) *
        0x165667B19E3779F9ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

std::unique_ptr<SurfacePicture> PictureCache::Prepare(const pictures::TPictureCollectionItem& item, bool keyed,
                                                      Pixel key) {
    const pictures::Graphic* g = item.Picture.get();
    if (g == nullptr || g->Empty()) return nullptr;
    const pictures::PatternGrid grid = item.Grid();
    const int count = grid.Count();
    if (count <= 0) return nullptr;
    auto p = std::make_unique<SurfacePicture>();
    p->Source = g;
    p->PictureWidth = g->Width();
    p->PictureHeight = g->Height();
    p->Grid = grid;
    p->Count = count;
    p->Keyed = keyed;
    p->Key = key | kOpaque;
    p->Id = nextPictureId.fetch_add(1);
    p->cache_ = weak_from_this();
    return p;
}

ScaledCell PictureCache::Render(const SurfacePicture& picture, int pattern, int width, int height, int left, int top,
                                int w, int h) const {
    ScaledCell out;
    if (w <= 0 || h <= 0) return out;
    out.Width = w;
    out.Height = h;
    out.Pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    RenderInto(picture, pattern, width, height, left, top, w, h, out.Pixels.data(), static_cast<std::size_t>(w));
    if (picture.Keyed)
        out.HasKeyPixels = std::find(out.Pixels.begin(), out.Pixels.end(), picture.Key) != out.Pixels.end();
    return out;
}

void PictureCache::RenderInto(const SurfacePicture& picture, int pattern, int width, int height, int left, int top,
                              int w, int h, Pixel* dst, std::size_t stride) const {
    if (w <= 0 || h <= 0) return;
    const std::int64_t cellLeft = picture.CellLeft(pattern);
    const std::int64_t cellTop = picture.CellTop(pattern);
    if (width == picture.CellWidth() && height == picture.CellHeight()) {
        // At its own size every pixel is its own sample: the rows are
        // converted straight into place, and only pixels with alpha change.
        picture.Source->ToArgb32(static_cast<int>(cellLeft + left), static_cast<int>(cellTop + top), w, h, dst,
                                 static_cast<std::ptrdiff_t>(stride));
        for (int y = 0; y < h; ++y, dst += stride) {
            std::uint32_t all = kOpaque;
            for (int x = 0; x < w; ++x) all &= dst[x];
            if ((all & kOpaque) == kOpaque) continue;
            for (int x = 0; x < w; ++x) dst[x] = OverKey(dst[x], picture.Key);
        }
        return;
    }
    if (smooth_ && (width > picture.CellWidth() || height > picture.CellHeight())) {
        RenderSmooth(picture, pattern, width, height, left, top, w, h, dst, stride);
        return;
    }
    std::vector<int> columns(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x)
        columns[static_cast<std::size_t>(x)] =
            static_cast<int>(cellLeft + Sample(left + x, picture.CellWidth(), width));
    // Only the span of source columns that is sampled is converted.
    const int spanLeft = columns.front();
    const int spanWidth = columns.back() - spanLeft + 1;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(spanWidth));
    std::int64_t lastSourceRow = -1;
    for (int y = 0; y < h; ++y, dst += stride) {
        const std::int64_t sy = cellTop + Sample(top + y, picture.CellHeight(), height);
        if (sy == lastSourceRow) {
            std::copy_n(dst - stride, w, dst);
            continue;
        }
        lastSourceRow = sy;
        picture.Source->ToArgb32(spanLeft, static_cast<int>(sy), spanWidth, 1, row.data(), spanWidth);
        for (int x = 0; x < w; ++x)
            dst[x] =
                OverKey(row[static_cast<std::size_t>(columns[static_cast<std::size_t>(x)] - spanLeft)], picture.Key);
    }
}

void PictureCache::RenderSmooth(const SurfacePicture& picture, int pattern, int width, int height, int left, int top,
                                int w, int h, Pixel* dst, std::size_t stride) const {
    const std::int64_t cellLeft = picture.CellLeft(pattern);
    const std::int64_t cellTop = picture.CellTop(pattern);
    const bool smoothX = width > picture.CellWidth();
    const bool smoothY = height > picture.CellHeight();
    std::vector<Tap> columns(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x)
        columns[static_cast<std::size_t>(x)] = smoothX ? SmoothTap(left + x, picture.CellWidth(), width)
                                                       : NearestTap(left + x, picture.CellWidth(), width);
    // Only the span of source columns that is sampled is converted.
    const int spanLeft = columns.front().First;
    const int spanWidth = columns.back().Second - spanLeft + 1;
    // The two source rows in use, converted and laid over the key.
    std::vector<std::uint32_t> rows[2] = {std::vector<std::uint32_t>(static_cast<std::size_t>(spanWidth)),
                                          std::vector<std::uint32_t>(static_cast<std::size_t>(spanWidth))};
    std::int64_t rowOf[2] = {-1, -1};
    auto row = [&](int sy, std::int64_t keep) -> const std::uint32_t* {
        for (int k = 0; k < 2; ++k)
            if (rowOf[k] == sy) return rows[k].data();
        const int k = rowOf[0] == keep ? 1 : 0;
        rowOf[k] = sy;
        std::uint32_t* out = rows[k].data();
        picture.Source->ToArgb32(static_cast<int>(cellLeft) + spanLeft, static_cast<int>(cellTop + sy), spanWidth, 1,
                                 out, spanWidth);
        for (int x = 0; x < spanWidth; ++x) out[x] = OverKey(out[x], picture.Key);
        return out;
    };
    for (int y = 0; y < h; ++y, dst += stride) {
        const Tap ty = smoothY ? SmoothTap(top + y, picture.CellHeight(), height)
                               : NearestTap(top + y, picture.CellHeight(), height);
        const std::uint32_t* upper = row(ty.First, -1);
        const std::uint32_t* lower = row(ty.Second, ty.First);
        for (int x = 0; x < w; ++x) {
            const Tap& tx = columns[static_cast<std::size_t>(x)];
            const int a = tx.First - spanLeft, b = tx.Second - spanLeft;
            dst[x] = MixKeyed(upper[a], upper[b], lower[a], lower[b], static_cast<std::uint32_t>(tx.Weight),
                              static_cast<std::uint32_t>(ty.Weight), picture.Keyed, picture.Key);
        }
    }
}

const ScaledCell* PictureCache::Get(SurfacePicture& picture, int pattern, int width, int height) {
    if (pattern < 0 || pattern >= picture.Count || width <= 0 || height <= 0) return nullptr;
    if (static_cast<std::int64_t>(width) * height > maxCachedPixels_) return nullptr;
    const Key key{picture.Id, pattern, width, height};
    if (const ScaledCell* hit = Find(key)) return hit;

    const bool turning = width != picture.CellWidth() && Turning(picture, pattern, width, height);
    const Key rowsKey{picture.Id, pattern, picture.CellWidth(), height};
    const ScaledCell* rows = width != picture.CellWidth() ? Find(rowsKey) : nullptr;
    const int cellWidth = picture.CellWidth();
    if (rows == nullptr && turning && static_cast<std::int64_t>(cellWidth) * height <= maxCachedPixels_)
        rows = &Insert(rowsKey, Render(picture, pattern, cellWidth, height, 0, 0, cellWidth, height));
    if (rows == nullptr) return &Insert(key, Render(picture, pattern, width, height, 0, 0, width, height));

    // Columns picked from the full-width rows: the same pixels as sampling the
    // picture itself, since both filters work on each axis apart.
    ScaledCell out;
    out.Width = width;
    out.Height = height;
    out.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Enlarged and smooth, the rows are blended along the width as the picture
    // itself would be (the rows already carry the blend along the height).
    const bool smoothX = smooth_ && width > cellWidth;
    std::vector<Tap> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[static_cast<std::size_t>(x)] =
            smoothX ? SmoothTap(x, cellWidth, width) : NearestTap(x, cellWidth, width);
    for (int y = 0; y < height; ++y) {
        const Pixel* src = rows->Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rows->Width);
        Pixel* dst = out.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            const Tap& t = columns[static_cast<std::size_t>(x)];
            dst[x] = t.Weight == 0 ? src[t.First]
                                   : MixKeyed(src[t.First], src[t.Second], src[t.First], src[t.Second],
                                              static_cast<std::uint32_t>(t.Weight), 0, picture.Keyed, picture.Key);
        }
    }
    if (picture.Keyed)
        out.HasKeyPixels = std::find(out.Pixels.begin(), out.Pixels.end(), picture.Key) != out.Pixels.end();
    return &Insert(key, std::move(out));
}

bool PictureCache::Turning(SurfacePicture& picture, int pattern, int width, int height) {
    const std::int64_t slot = static_cast<std::int64_t>(pattern) << 32 | static_cast<std::uint32_t>(height);
    for (const auto& [s, first] : picture.firstWidth_)
        if (s == slot) return first != width;
    picture.firstWidth_.emplace_back(slot, width);
    return false;
}

const ScaledCell* PictureCache::Find(const Key& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second);
    return &it->second->Cell;
}

const ScaledCell& PictureCache::Insert(const Key& key, ScaledCell cell) {
    const std::size_t size = cell.Pixels.size() * sizeof(Pixel);
    // The entry being added is kept even when it alone exceeds the budget;
    // the next insertion evicts it.
    while (!lru_.empty() && bytes_ + size > budget_) {
        const Entry& old = lru_.back();
        bytes_ -= old.Cell.Pixels.size() * sizeof(Pixel);
        entries_.erase(old.K);
        lru_.pop_back();
    }
    lru_.push_front(Entry{key, std::move(cell)});
    entries_[key] = lru_.begin();
    bytes_ += size;
    return lru_.front().Cell;
}

void PictureCache::Drop(std::uint64_t id) {
    for (auto it = lru_.begin(); it != lru_.end();) {
        if (it->K.Id == id) {
            bytes_ -= it->Cell.Pixels.size() * sizeof(Pixel);
            entries_.erase(it->K);
            it = lru_.erase(it);
        } else {
            ++it;
        }
    }
}

void PictureCache::SetAreaFactor(double factor) {
    factor = std::max(factor, 1.0);
    budget_ = static_cast<std::size_t>(static_cast<double>(baseBudget_) * factor);
    maxCachedPixels_ = static_cast<std::int64_t>(static_cast<double>(kMaxCachedPixels) * factor);
}

void PictureCache::Clear() {
    entries_.clear();
    lru_.clear();
    bytes_ = 0;
}

}  // namespace zt::ui
