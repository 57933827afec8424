#include "pictures/PictureCollection.h"

#include <algorithm>

#include "pictures/Errors.h"
#include "text/Cp1251.h"

namespace zt::pictures {
namespace {

std::string FoldName(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = static_cast<char>(text::Cp1251Lower(static_cast<unsigned char>(c)));
    return key;
}

struct Grid {
    std::int64_t columns = 0;
    std::int64_t rows = 0;
};

}  // namespace

void TPictureCollectionItem::SetName(std::string name) {
    std::string old = std::move(name_);
    name_ = std::move(name);
    if (owner_ != nullptr) owner_->Refile(*this, old);
}

int TPictureCollectionItem::CellWidth() const {
    if (PatternWidth > 0) return PatternWidth;
    return Picture ? Picture->Width() : 0;
}

int TPictureCollectionItem::CellHeight() const {
    if (PatternHeight > 0) return PatternHeight;
    return Picture ? Picture->Height() : 0;
}

namespace {

// Columns and rows of pattern cells; zero when the item has none. Sizes come
// from library files, so the arithmetic is done in 64 bits.
Grid CellGrid(const TPictureCollectionItem& item) {
    if (!item.Picture || item.Picture->Empty()) return {};
    const std::int64_t pw = item.Picture->Width();
    const std::int64_t ph = item.Picture->Height();
    const std::int64_t cw = item.CellWidth();
    const std::int64_t ch = item.CellHeight();
    if (cw == pw && ch == ph) return {1, 1};
    const std::int64_t stepX = cw + item.SkipWidth;
    const std::int64_t stepY = ch + item.SkipHeight;
    if (stepX <= 0 || stepY <= 0) return {};
    const std::int64_t columns = (pw + item.SkipWidth) / stepX;
    const std::int64_t rows = (ph + item.SkipHeight) / stepY;
    if (columns <= 0 || rows <= 0) return {};
    return {columns, rows};
}

}  // namespace

int TPictureCollectionItem::PatternCount() const {
    const Grid g = CellGrid(*this);
    const std::int64_t n = g.columns * g.rows;
    return static_cast<int>(std::min<std::int64_t>(n, INT32_MAX));
}

TRect TPictureCollectionItem::PatternRect(int k) const {
    const Grid g = CellGrid(*this);
    if (k < 0 || k >= g.columns * g.rows) return {};
    const std::int64_t col = k % g.columns;
    const std::int64_t row = k / g.columns;
    if (g.columns == 1 && g.rows == 1 && CellWidth() == Picture->Width() && CellHeight() == Picture->Height())
        return {0, 0, Picture->Width(), Picture->Height()};
    const std::int64_t left = col * (CellWidth() + std::int64_t{SkipWidth});
    const std::int64_t top = row * (CellHeight() + std::int64_t{SkipHeight});
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + CellWidth()),
            static_cast<int>(top + CellHeight())};
}

TPictureCollection::TPictureCollection() = default;
TPictureCollection::~TPictureCollection() = default;

int TPictureCollection::Find(std::string_view name) const {
    const auto it = index_.find(FoldName(name));
    if (it == index_.end() || it->second.empty()) return -1;
    return it->second.back()->index_;
}

TPictureCollectionItem& TPictureCollection::FindItem(std::string_view name) {
    const int i = Find(name);
    if (i < 0) throw EPictureCollectionError("Image '" + std::string(name) + "' not found");
    return Item(i);
}

const TPictureCollectionItem& TPictureCollection::FindItem(std::string_view name) const {
    return const_cast<TPictureCollection*>(this)->FindItem(name);
}

TPictureCollectionItem& TPictureCollection::Add() {
    auto item = std::make_unique<TPictureCollectionItem>(this);
    item->index_ = Count();
    item->nameSerial_ = ++nameSerial_;
    index_[std::string()].push_back(item.get());
    items_.push_back(std::move(item));
    return *items_.back();
}

void TPictureCollection::Clear() {
    index_.clear();
    items_.clear();
}

void TPictureCollection::Refile(TPictureCollectionItem& item, const std::string& oldName) {
    const auto old = index_.find(FoldName(oldName));
    if (old != index_.end()) {
        auto& v = old->second;
        v.erase(std::remove(v.begin(), v.end(), &item), v.end());
        if (v.empty()) index_.erase(old);
    }
    item.nameSerial_ = ++nameSerial_;
    index_[FoldName(item.name_)].push_back(&item);
}

}  // namespace zt::pictures
