// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/surface/PreparedLists.h"

#include "ui/surface/PixelColor.h"

namespace zt::ui {

// Keeps drawable pictures per list and hands them out only while they still match it. Prepare
// refills an entry and stamps it with the list's generation and read count, which Find compares
// before it looks up an item's address. Refilling or dropping destroys the earlier pictures, so a
// pointer from Find must not be held across either.
void PreparedLists::Prepare(const pictures::TPictureCollection& list) {
    List& prepared = lists_[&list];
    prepared.Items.clear();
    ++changes_;
    prepared.Generation = list.Generation();
    prepared.CompletedReads = list.CompletedReads();
    for (int i = 0; i < list.Count(); ++i) {
        const pictures::TPictureCollectionItem& item = list.Item(i);
        const bool keyed = item.Transparent && item.TransparentColor != pictures::clNone;
        if (auto picture = cache_.Prepare(item, keyed, PixelColor(item.TransparentColor)))
            prepared.Items.emplace(&item, std::move(picture));
    }
}

void PreparedLists::PrepareBound() {
    // Prepare looks up a key already in the map, so nothing is inserted while this loop runs.
    for (auto& [list, prepared] : lists_)
        if (prepared.Bound) Prepare(*list);
}

void PreparedLists::DropBound() {
    ++changes_;
    for (auto& [list, prepared] : lists_)
        if (prepared.Bound) prepared.Items.clear();
}

SurfacePicture* PreparedLists::Find(const pictures::TPictureCollectionItem& item, bool mayPrepare) {
    const pictures::TPictureCollection* list = item.Owner();
    const auto found = lists_.find(list);
    if (found == lists_.end()) return nullptr;
    List& prepared = found->second;
    // Refills the same map entry, so prepared stays valid and carries the new generation into the
    // next check.
    if (prepared.Bound && mayPrepare && list->CompletedReads() != prepared.CompletedReads) Prepare(*list);
    if (list->Generation() != prepared.Generation) return nullptr;
    const auto it = prepared.Items.find(&item);
    if (it == prepared.Items.end()) return nullptr;
    SurfacePicture* picture = it->second.get();
    const pictures::Graphic* g = item.Picture.get();
    if (g != picture->Source || g->Width() != picture->PictureWidth || g->Height() != picture->PictureHeight)
        return nullptr;
    return picture;
}

}  // namespace zt::ui
