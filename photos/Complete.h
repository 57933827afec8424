// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a picture file is whole. Qt's readers of PNG, GIF, WebP and BMP
// give what they could decode of a file cut short, and call that a success;
// the files themselves say how long they are (chunks, blocks, sizes) and,
// for PNG, carry checksums.
#include <QByteArray>
#include <QString>

namespace zt::photos {

// Empty when bytes are a whole file of their format, or of a format not
// checked here (the decoder alone judges those); otherwise what is wrong.
QString IncompleteFile(const QByteArray& bytes);

}  // namespace zt::photos
