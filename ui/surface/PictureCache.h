// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawable copies of picture cells, made lazily at the size they are drawn.
// A prepared item keeps only a small description of its cells; the pixels in
// the back surface's format are made on first draw, per (cell, width, height),
// and kept in one cache with a byte budget. A library of large 8-bit pictures
// thus never gets a 32-bit copy of every whole picture.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "pictures/PictureCollection.h"

namespace zt::ui {

// A pixel of the back surface: 0xFFRRGGBB.
using Pixel = std::uint32_t;
inline constexpr Pixel kOpaque = 0xFF000000u;

class PictureCache;

// What a surface keeps for an item it has prepared.
class SurfacePicture final {
public:
    SurfacePicture() = default;
    SurfacePicture(const SurfacePicture&) = delete;
    SurfacePicture& operator=(const SurfacePicture&) = delete;
    ~SurfacePicture();

    // The picture it was made from; an item whose picture was replaced since
    // draws nothing until it is prepared again.
    const pictures::Graphic* Source = nullptr;
    int PictureWidth = 0;
    int PictureHeight = 0;
    // Cells, snapshot of the item's pattern settings when it was prepared.
    pictures::PatternGrid Grid;
    int Count = 0;
    bool Keyed = false;
    Pixel Key = kOpaque;

    std::uint64_t Id = 0;

    // Left and top of cell k, 0 <= k < Count.
    std::int64_t CellLeft(int k) const { return Grid.Left(k); }
    std::int64_t CellTop(int k) const { return Grid.Top(k); }
    int CellWidth() const { return Grid.CellWidth; }
    int CellHeight() const { return Grid.CellHeight; }

private:
    friend class PictureCache;
    std::weak_ptr<PictureCache> cache_;
    // Per cell and drawn height, the first width asked for: a second width at
    // the same height means the cell is turning, and the full-width rows are
    // worth keeping so each narrower copy is a cheap column pick.
    std::vector<std::pair<std::int64_t, int>> firstWidth_;
};

// One scaled cell, or the visible part of one.
struct ScaledCell {
    int Width = 0;
    int Height = 0;
    bool HasKeyPixels = false;  // some pixel equals the key of a keyed item
    std::vector<Pixel> Pixels;
};

class PictureCache : public std::enable_shared_from_this<PictureCache> {
public:
    static constexpr std::size_t kDefaultBudget = 12u << 20;
    // Larger copies are never kept; what is visible of them is made per draw.
    static constexpr std::int64_t kMaxCachedPixels = 2 << 20;

    explicit PictureCache(std::size_t budgetBytes = kDefaultBudget) : baseBudget_(budgetBytes), budget_(budgetBytes) {}

    // A back surface of more device pixels draws every picture larger; the
    // limits grow with its area so the same pictures stay kept.
    void SetAreaFactor(double factor);
    // Above one device pixel per logical pixel, cells drawn larger than their
    // own pixels are interpolated (bilinear) along each enlarged axis instead
    // of repeating whole source rows and columns, which at 1.25 or 1.5 makes
    // every third or second row twice as tall. Off by default: at ratio 1 a
    // picture keeps the pixels it always had.
    void SetSmoothEnlarging(bool on) {
        if (on != smooth_) Clear();
        smooth_ = on;
    }

    // A description of item's cells with key, the colour key as a surface
    // pixel; nullptr when the item has no cells.
    std::unique_ptr<SurfacePicture> Prepare(const pictures::TPictureCollectionItem& item, bool keyed, Pixel key);

    // Cell `pattern` of picture scaled to width x height, nullptr when that
    // copy is too large to keep (then use Render).
    const ScaledCell* Get(SurfacePicture& picture, int pattern, int width, int height);

    // The part (left, top, w, h) of cell `pattern` scaled to width x height,
    // made now and not kept.
    ScaledCell Render(const SurfacePicture& picture, int pattern, int width, int height, int left, int top, int w,
                      int h) const;
    // The same part written straight into dst, rows `stride` pixels apart.
    void RenderInto(const SurfacePicture& picture, int pattern, int width, int height, int left, int top, int w, int h,
                    Pixel* dst, std::size_t stride) const;
    // Whether Get would answer from a kept copy.
    bool Contains(const SurfacePicture& picture, int pattern, int width, int height) const {
        return entries_.count(Key{picture.Id, pattern, width, height}) != 0;
    }

    void Clear();
    std::size_t Bytes() const { return bytes_; }

private:
    friend class SurfacePicture;
    struct Key {
        std::uint64_t Id;
        int Pattern;
        int Width;
        int Height;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };
    struct Entry {
        Key K;
        ScaledCell Cell;
    };
    using Lru = std::list<Entry>;  // most recently used first

    // RenderInto for a cell enlarged along either axis while smooth_.
    void RenderSmooth(const SurfacePicture& picture, int pattern, int width, int height, int left, int top, int w,
                      int h, Pixel* dst, std::size_t stride) const;
    const ScaledCell* Find(const Key& key);
    const ScaledCell& Insert(const Key& key, ScaledCell cell);
    void Drop(std::uint64_t id);
    bool Turning(SurfacePicture& picture, int pattern, int width, int height);

    std::size_t baseBudget_;
    std::size_t budget_;
    std::int64_t maxCachedPixels_ = kMaxCachedPixels;
    std::size_t bytes_ = 0;
    bool smooth_ = false;
    Lru lru_;
    std::unordered_map<Key, Lru::iterator, KeyHash> entries_;
};

}  // namespace zt::ui
