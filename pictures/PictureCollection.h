#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bytes/ByteReader.h"
#include "pictures/Graphic.h"
#include "pictures/Types.h"

namespace zt::pictures {

using bytes::ByteBlock;

class TPictureCollection;

// What a drawing surface keeps for an item once it has prepared it.
class PreparedPicture {
public:
    virtual ~PreparedPicture() = default;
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
    TRect PatternRect(int k) const;

    // The drawable copy; nullptr while the item is not prepared.
    std::unique_ptr<PreparedPicture> Prepared;

private:
    friend class TPictureCollection;
    TPictureCollection* owner_;
    std::string name_;
    int index_ = 0;
    std::uint64_t nameSerial_ = 0;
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

    // Replace the contents with a picture library. LoadFromLibraryFile throws
    // FileOpenError when the file cannot be opened (the list is untouched),
    // both throw ReadError when the library is damaged (items read so far stay).
    void LoadFromLibraryFile(const std::string& path);
    void ReadLibraryStream(const ByteBlock& stream);

    // Runs after every library read that succeeded; the drawing surface uses
    // it to prepare the pictures when it is ready.
    std::function<void(TPictureCollection&)> AfterRead;

private:
    friend class TPictureCollectionItem;
    void Refile(TPictureCollectionItem& item, const std::string& oldName);

    std::vector<std::unique_ptr<TPictureCollectionItem>> items_;
    std::unordered_map<std::string, std::vector<TPictureCollectionItem*>> index_;
    std::uint64_t nameSerial_ = 0;
};

// Outcome of loading the tile library, for the main window to report.
enum class LoadTilesResult { NotFound, TooFew, Loaded };

// Loads the library at path into list: NotFound when the file cannot be opened
// (list untouched), TooFew when it holds fewer than two pictures, Loaded
// otherwise. Any other failure throws ReadError with the user's message.
LoadTilesResult LoadTileLibrary(TPictureCollection& list, const std::string& path);

}  // namespace zt::pictures
