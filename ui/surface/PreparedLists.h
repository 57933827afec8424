// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a surface has made drawable of each picture list it draws from. The
// items are known by address only, so what was prepared for a list is void
// once the list's generation moves on (an item may be gone and its address
// reused). A bound list is prepared again by the surface whenever it is
// made, and after each read of the list that came to its end.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "pictures/PictureCollection.h"
#include "ui/surface/PictureCache.h"

namespace zt::ui {

class PreparedLists {
public:
    // cache makes the pictures and keeps their scaled copies; it outlives this.
    explicit PreparedLists(PictureCache& cache) : cache_(cache) {}

    void Bind(const pictures::TPictureCollection& list) { lists_[&list].Bound = true; }
    // Forgets the list and what was prepared for it.
    void Unbind(const pictures::TPictureCollection& list) {
        lists_.erase(&list);
        ++changes_;
    }
    // Every item of list made drawable afresh.
    void Prepare(const pictures::TPictureCollection& list);
    void PrepareBound();
    // What was prepared for the bound lists is dropped with the back surface.
    void DropBound();

    // The picture prepared for item, or nullptr; when mayPrepare, a bound
    // list that finished a read since is prepared again first.
    SurfacePicture* Find(const pictures::TPictureCollectionItem& item, bool mayPrepare);
    // Counts every making and dropping of prepared pictures: one prepared
    // picture is the same as an earlier one only while this stands still.
    std::uint64_t Changes() const { return changes_; }

private:
    struct List {
        bool Bound = false;
        std::uint64_t Generation = 0;
        std::uint64_t CompletedReads = 0;
        std::unordered_map<const pictures::TPictureCollectionItem*, std::unique_ptr<SurfacePicture>> Items;
    };

    PictureCache& cache_;
    std::unordered_map<const pictures::TPictureCollection*, List> lists_;
    std::uint64_t changes_ = 0;
};

}  // namespace zt::ui
