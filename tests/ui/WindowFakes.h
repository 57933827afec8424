// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests put in place of the user: message boxes that are
// recorded instead of shown, an open-file dialog that answers by itself, and
// small picture libraries written on the spot.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "picturewriter/LibraryWriter.h"
#include "ui/Prompts.h"

namespace zt::testing {

struct RecordedMessages : ui::MessageBoxes {
    QStringList boxes;  // "caption|text"
    void ShowError(QWidget*, const QString& caption, const QString& text) override { boxes << caption + "|" + text; }
};

// Answers with `answer`, or is cancelled when there is none; FileName() is
// the answer of the last showing, as the real dialog keeps its file name.
// With photos, it answers as the dialog does under the photos filter.
struct AnsweringOpenDialog : ui::OpenFileDialog {
    std::optional<QString> answer;
    QString name;
    QStringList photos;
    bool Execute(QWidget*) override {
        if (!photos.isEmpty()) return true;
        if (!answer) return false;
        name = *answer;
        return true;
    }
    QString FileName() const override { return name; }
    QStringList Photos() const override { return photos; }
};

// A library of `count` opaque 16 x 12 pictures, each its own colour with a
// white top-left pixel, so that drawn tiles can be told apart.
// count pictures of 16 x 12 times scale, picture i of colour TestColour(i, base).
inline std::uint32_t TestColour(int i, std::uint32_t base = 0x203040) {
    return 0xFF000000u | (base + static_cast<std::uint32_t>(i) * 0x1F0B07u);
}
// With twinOf, the library is written as the twin of the library file at
// that path, as a pack beside it writes it.
inline void WriteTestLibrary(const std::string& path, int count, int scale = 1, std::uint32_t base = 0x203040,
                             const std::string& twinOf = {}) {
    std::vector<pictures::LibraryItem> items;
    for (int i = 0; i < count; ++i) {
        const int width = 16 * scale, height = 12 * scale;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), TestColour(i, base));
        pixels[0] = 0xFFFFFFFFu;
        pictures::LibraryItem item;
        item.Name = "tile" + std::to_string(i);
        item.PictureData = pictures::EncodeDibBlock(width, height, pixels);
        item.Transparent = false;
        items.push_back(std::move(item));
    }
    std::vector<std::uint8_t> bytes = pictures::WriteLibrary(items);
    if (!twinOf.empty()) {
        std::ifstream in(twinOf, std::ios::binary);
        const std::vector<std::uint8_t> library{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        pictures::MarkAsTwinOf(bytes, library);
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zt::testing
