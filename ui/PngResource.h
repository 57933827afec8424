// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PNG of the program's own resources, read without asking every image
// format plugin whether it knows the data: that question loads all of them
// (tens of milliseconds at start) for a format Qt reads itself.
#include <QImage>
#include <QImageReader>
#include <QString>

namespace zt::ui {

inline QImage ReadPngResource(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace zt::ui
