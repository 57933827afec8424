// SPDX-License-Identifier: GPL-3.0-or-later
// Picture data blocks: every class reader, then the pixel conversion of
// whatever decodes, so the row and RLE paths run too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "pictures/Errors.h"
#include "pictures/GraphicData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::pictures;
    // The block stays where libFuzzer put it, so reads past it are caught.
    const ByteBlock block{{data, size}, std::shared_ptr<const void>(data, [](const void*) {})};
    std::unique_ptr<Graphic> graphic;
    try {
        graphic = ReadGraphicData(block);
    } catch (const ReadError&) {
        return 0;
    }
    if (!graphic || graphic->Empty()) return 0;
    // Run-length pictures expand whole on first use: a few bytes can ask for
    // 64 MiB, which is allowed but makes fuzzing crawl.
    if (std::int64_t{graphic->Width()} * graphic->Height() > (std::int64_t{1} << 20)) return 0;
    // Limit the work per input, not the picture.
    const int w = graphic->Width() < 128 ? graphic->Width() : 128;
    const int h = graphic->Height() < 128 ? graphic->Height() : 128;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    graphic->ToArgb32(0, 0, w, h, out.data(), w);
    // An odd corner, for the packed 1- and 4-bit offsets.
    const int x = graphic->Width() - 1 < 3 ? graphic->Width() - 1 : 3;
    const int y = graphic->Height() - 1;
    graphic->ToArgb32(x, y, graphic->Width() - x < 64 ? graphic->Width() - x : 64, 1, out.data(), 0);
    return 0;
}
