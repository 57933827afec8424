// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JPEG through libjpeg-turbo itself: reduced while it is decoded (progressive
// files too), and a warning about damaged data fails the picture, where Qt's
// reader would fill the rest with grey and call it a success.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "photos/DecodeBudget.h"

namespace zt::photos {

struct JpegResult {
    QImage Image;   // RGB32, upright, in sRGB when the file has a profile; null on failure
    QString Error;  // why not
    // The picture's share of the decode budget, counting the copy its fit
    // makes too: kept for as long as the picture is worked on.
    std::shared_ptr<const DecodeBudget::Share> Held;
};

// The EXIF orientation (1 to 8) of a JPEG's APP1 block, 1 when there is none
// or it cannot be read. exif is the block after its marker and length.
int ExifOrientation(const QByteArray& exif);

// decodeSize gets the size as stored and as upright and returns the least
// size (upright) the caller needs, or an invalid size for the whole picture;
// it may also refuse the picture by setting the error (a size over a limit).
// The decoder reduces by 1/2, 1/4 or 1/8 as far as that still gives it.
using JpegNeed = std::function<QSize(QSize upright, QString& error)>;
JpegResult DecodeJpeg(const QByteArray& bytes, const JpegNeed& need);

}  // namespace zt::photos
