// SPDX-License-Identifier: GPL-3.0-or-later
// Whole library files: header, component stream and every picture block,
// then the pixels of what decoded, so lazy RLE expansion runs too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "pictures/Errors.h"
#include "pictures/PictureCollection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::pictures;
    // Owned by a do-nothing deleter, as a file buffer is owned: the decoders
    // keep rows in place, and reads past the input are caught.
    const ByteBlock file{{data, size}, std::shared_ptr<const void>(data, [](const void*) {})};
    TPictureCollection list;
    try {
        list.LoadFromLibraryBytes(file);
    } catch (const ReadError&) {
        // Items read before the failure stay and are used below.
    }
    std::vector<std::uint32_t> out;
    for (int i = 0; i < list.Count(); ++i) {
        const TPictureCollectionItem& item = list.Item(i);
        (void)list.Find(item.Name());
        const PatternGrid grid = item.Grid();
        const int cells = grid.Count();
        if (cells == 0) continue;
        const auto left = static_cast<int>(grid.Left(cells - 1));
        const auto top = static_cast<int>(grid.Top(cells - 1));
        const Rect cell{left, top, left + grid.CellWidth, top + grid.CellHeight};
        if (cell.Empty()) continue;
        // A few bytes of RLE can ask for 64 MiB of pixels: allowed, but slow to fuzz.
        const Graphic& g = *item.Picture;
        if (std::int64_t{g.Width()} * g.Height() > (std::int64_t{1} << 20)) continue;
        const int w = cell.Width() < 64 ? cell.Width() : 64;
        const int h = cell.Height() < 64 ? cell.Height() : 64;
        if (cell.Left < 0 || cell.Top < 0 || cell.Left + w > g.Width() || cell.Top + h > g.Height()) continue;
        out.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        g.ToArgb32(cell.Left, cell.Top, w, h, out.data(), w);
    }
    return 0;
}
