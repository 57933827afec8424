// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureCollection.h"

#include <algorithm>
#include <atomic>

#include "pictures/Errors.h"
#include "text/Cp1251.h"

namespace zt::pictures {
namespace {

std::string FoldName(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = static_cast<char>(text::Cp1251Lower(static_cast<unsigned char>(c)));
    return key;
}

// Generations are unique across all lists, so a list made where one that is
// gone used to be never matches what was kept for the old one.
std::atomic<std::uint64_t> nextGeneration{1};

}  // namespace

void TPictureCollectionItem::SetName(std::string name) {
    if (owner_ != nullptr) owner_->Unfile(*this);
    name_ = std::move(name);
    if (owner_ != nullptr) owner_->File(*this);
}

int TPictureCollectionItem::CellWidth() const {
    if (PatternWidth > 0) return PatternWidth;
    return Picture ? Picture->Width() : 0;
}

int TPictureCollectionItem::CellHeight() const {
    if (PatternHeight > 0) return PatternHeight;
    return Picture ? Picture->Height() : 0;
}

int PatternGrid::Count() const { return static_cast<int>(std::min<std::int64_t>(Columns * Rows, INT32_MAX)); }

// Sizes come from library files, so the arithmetic is done in 64 bits. The
// cells always lie inside the picture: the last column's right edge is
// (columns - 1) * step + cell <= width, whatever the sign of the gap.
PatternGrid TPictureCollectionItem::Grid() const {
    if (!Picture || Picture->Empty()) return {};
    PatternGrid g;
    const std::int64_t pw = Picture->Width();
    const std::int64_t ph = Picture->Height();
    g.CellWidth = CellWidth();
    g.CellHeight = CellHeight();
    if (g.CellWidth == pw && g.CellHeight == ph) {
        g.Columns = g.Rows = 1;  // the whole picture, whatever the gaps
        return g;
    }
    g.StepX = std::int64_t{g.CellWidth} + SkipWidth;
    g.StepY = std::int64_t{g.CellHeight} + SkipHeight;
    if (g.StepX <= 0 || g.StepY <= 0) return {};
    const std::int64_t columns = (pw + SkipWidth) / g.StepX;
    const std::int64_t rows = (ph + SkipHeight) / g.StepY;
    if (columns <= 0 || rows <= 0) return {};
    g.Columns = columns;
    g.Rows = rows;
    return g;
}

int TPictureCollectionItem::PatternCount() const { return Grid().Count(); }

TPictureCollection::TPictureCollection() : generation_(nextGeneration++) {}
TPictureCollection::~TPictureCollection() = default;

int TPictureCollection::Find(std::string_view name) const {
    const auto it = index_.find(FoldName(name));
    if (it == index_.end()) return -1;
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
    File(*item);
    items_.push_back(std::move(item));
    return *items_.back();
}

void TPictureCollection::Clear() {
    index_.clear();
    items_.clear();
    generation_ = nextGeneration++;
}

void TPictureCollection::File(TPictureCollectionItem& item) {
    auto& filed = index_[FoldName(item.name_)];
    item.filed_ = filed.insert(filed.end(), &item);
}

void TPictureCollection::Unfile(TPictureCollectionItem& item) {
    const auto it = index_.find(FoldName(item.name_));
    it->second.erase(item.filed_);
    if (it->second.empty()) index_.erase(it);
}

}  // namespace zt::pictures
