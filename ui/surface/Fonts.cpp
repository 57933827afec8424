// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/surface/Fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>

namespace zt::ui {

namespace {

// Registers the bundled font faces from the Qt resources once per process, handing uncompressed
// ones to the font database as raw bytes and the others by path.
bool AddResourceFont(const QString& path) {
    // Packed, the faces are decoded into memory of the database's own;
    // stored as they are, it reads them in place.
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return QFontDatabase::addApplicationFont(path) >= 0;
    }
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                     static_cast<qsizetype>(resource.size()));
    return QFontDatabase::addApplicationFontFromData(bytes) >= 0;
}

}  // namespace

bool LoadBundledFonts() {
    static const bool loaded = [] {
        bool all = true;
        for (const char* name :
             {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationMono-Regular.ttf"}) {
            all = AddResourceFont(QStringLiteral(":/fonts/") + QLatin1String(name)) && all;
        }
        return all;
    }();
    return loaded;
}

}  // namespace zt::ui
