// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a PNG, GIF, WebP or BMP file is whole, from its own lengths, and
// which missing plugin a file's first bytes point to. Both read a file no
// decoder has looked at yet.
#include <QList>

#include <cstddef>
#include <cstdint>

#include "QtFuzz.h"
#include "photos/Complete.h"
#include "photos/ReadPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::photos;
    const QByteArray bytes = zt::fuzz::Bytes(data, size);
    (void)IncompleteFile(bytes);
    static const QList<QByteArray> none;
    (void)MissingReader(bytes.left(512), QStringLiteral("picture.svg"), none);
    (void)MissingReader(bytes.left(512), QStringLiteral("picture"), none);
    return 0;
}
