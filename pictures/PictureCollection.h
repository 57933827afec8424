// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bytes/ByteReader.h"
#include "pictures/Graphic.h"
#include "pictures/LibraryFile.h"
#include "pictures/Types.h"

namespace zt::pictures {

using bytes::ByteBlock;

class TPictureCollection;

// How a picture is cut into pattern cells: columns by rows of CellWidth x
// CellHeight, StepX and StepY apart. Count 0: no cells.
struct PatternGrid {
    int CellWidth = 0;
    int CellHeight = 0;
    std::int64_t StepX = 0;
    std::int64_t StepY = 0;
    std::int64_t Columns = 0;
    std::int64_t Rows = 0;

    int Count() const;
    // Left and top of cell k, 0 <= k < Count().
    std::int64_t Left(int k) const { return k % Columns * StepX; }
    std::int64_t Top(int k) const { return k / Columns * StepY; }
};

class TPictureCollectionItem {
public:
    explicit TPictureCollectionItem(TPictureCollection* owner) : owner_(owner) {}
    TPictureCollectionItem(const TPictureCollectionItem&) = delete;
    TPictureCollectionItem& operator=(const TPictureCollectionItem&) = delete;

    // Names are Windows-1251 bytes, kept as they were read.
    const std::string& Name() const { return name_; }
    void SetName(std::string name);  // re-files the item for lookup

    std::int32_t PatternHeight = 0;
    std::int32_t PatternWidth = 0;
    std::unique_ptr<Graphic> Picture;
    std::int32_t SkipHeight = 0;
    std::int32_t SkipWidth = 0;
    bool SystemMemory = false;
    bool Transparent = true;
    TColor TransparentColor = clBlack;

    int CellWidth() const;
    int CellHeight() const;
    int PatternCount() const;
    // The cells of the picture as it is now; every cell lies inside it.
    PatternGrid Grid() const;

    const TPictureCollection* Owner() const { return owner_; }

private:
    friend class TPictureCollection;
    TPictureCollection* owner_;
    std::string name_;
    int index_ = 0;
    // Where the item is filed under its name (see TPictureCollection::index_).
    std::list<TPictureCollectionItem*>::iterator filed_;
};

class TPictureCollection {
public:
    TPictureCollection();
    ~TPictureCollection();
    TPictureCollection(const TPictureCollection&) = delete;
    TPictureCollection& operator=(const TPictureCollection&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    TPictureCollectionItem& Item(int index) { return *items_[static_cast<std::size_t>(index)]; }
    const TPictureCollectionItem& Item(int index) const { return *items_[static_cast<std::size_t>(index)]; }

    // Index of the item with that name (letter case ignored), or -1; the item
    // whose name was set last wins.
    int Find(std::string_view name) const;
    // Throws EPictureCollectionError "Image '%s' not found".
    TPictureCollectionItem& FindItem(std::string_view name);
    const TPictureCollectionItem& FindItem(std::string_view name) const;

    TPictureCollectionItem& Add();
    void Clear();

    std::array<std::uint8_t, 1024> ColorTable{};

    // Replace the contents with a picture library: the file at path, or a
    // whole file's bytes (its resource header and the stream). LoadFromLibraryFile
    // throws FileOpenError when the file cannot be opened (the list is untouched),
    // both throw ReadError when the library is damaged (items read so far stay).
    // Both are the library reader's, in LibraryReader.cpp.
    void LoadFromLibraryFile(const std::string& path);
    void LoadFromLibraryBytes(const ByteBlock& file);
    // The same within memoryBudget bytes, for a library's twin, which gets
    // what its library left.
    void LoadFromLibraryBytes(const ByteBlock& file, std::uint64_t memoryBudget);

    // Of the last library read: the bytes of its file that may be held (0
    // for bytes given), the memory counted against its budget, and the mark a
    // twin of its file would carry.
    std::uint64_t FileBytes() const { return fileBytes_; }
    std::uint64_t MemorySpent() const { return memorySpent_; }
    const TwinMark& FileMark() const { return fileMark_; }

    // Changes whenever items are removed, so that whatever is kept per item
    // elsewhere (prepared pixels) can tell that an item it knew may be gone.
    std::uint64_t Generation() const { return generation_; }
    // Counts the library reads that came to their end; a failed read leaves
    // its items unprepared.
    std::uint64_t CompletedReads() const { return completedReads_; }

private:
    friend class TPictureCollectionItem;
    void File(TPictureCollectionItem& item);
    void Unfile(TPictureCollectionItem& item);

    std::vector<std::unique_ptr<TPictureCollectionItem>> items_;
    // Per folded name, its items in the order their names were set, so the
    // last is the one found. Filing and unfiling are constant time, so a
    // library that renames an item over and over loads in linear time.
    std::unordered_map<std::string, std::list<TPictureCollectionItem*>> index_;
    std::uint64_t generation_ = 0;
    std::uint64_t completedReads_ = 0;
    std::uint64_t fileBytes_ = 0;
    std::uint64_t memorySpent_ = 0;
    TwinMark fileMark_;
};

}  // namespace zt::pictures
