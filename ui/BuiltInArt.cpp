// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BuiltInArt.h"

#include <QByteArray>
#include <QResource>
#include <QString>
#include <cstring>
#include <memory>
#include <string>

#include "ui/LanguageArt.h"

namespace zt::ui {
namespace {

QString LibraryName(BuiltInArt which) {
    switch (which) {
        case BuiltInArt::Title: return QStringLiteral("title");
        case BuiltInArt::GameOver: return QStringLiteral("over");
        case BuiltInArt::TitleTwice: return QStringLiteral("title@2x");
        case BuiltInArt::GameOverTwice: break;
    }
    return QStringLiteral("over@2x");
}

pictures::ByteBlock Whole(std::shared_ptr<QByteArray> bytes) {
    const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                                             static_cast<std::size_t>(bytes->size()));
    return {view, std::move(bytes)};
}

// In place when stored as it is; decoded into memory of its own otherwise.
// Empty when the program carries no such resource.
pictures::ByteBlock ResourceBytes(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid()) return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        // The resource lives as long as the program: an owner that frees nothing.
        return {{resource.data(), static_cast<std::size_t>(resource.size())},
                std::shared_ptr<const void>(resource.data(), [](const void*) {})};
    }
    return Whole(std::make_shared<QByteArray>(resource.uncompressedData()));
}

// The Russian bytes xor the difference stored at path, or empty when the
// program carries none there.
pictures::ByteBlock Differing(const pictures::ByteBlock& russian, const QString& path) {
    const QResource difference(path);
    if (!difference.isValid()) return {};
    auto bytes = std::make_shared<QByteArray>(difference.uncompressedData());
    const std::span<const std::uint8_t> base = russian.Bytes;
    if (static_cast<std::size_t>(bytes->size()) != base.size())
        throw std::runtime_error("The built-in pictures are damaged: " + path.toStdString());
    char* out = bytes->data();
    std::size_t i = 0;
    for (; i + 8 <= base.size(); i += 8) {
        std::uint64_t a = 0, b = 0;
        std::memcpy(&a, out + i, 8);
        std::memcpy(&b, base.data() + i, 8);
        a ^= b;
        std::memcpy(out + i, &a, 8);
    }
    for (; i < base.size(); ++i) out[i] = static_cast<char>(out[i] ^ static_cast<char>(base[i]));
    return Whole(std::move(bytes));
}

pictures::ByteBlock RussianLibrary(BuiltInArt which) {
    return ResourceBytes(QStringLiteral(":/art/%1.dxg").arg(LibraryName(which)));
}

// The picture without words, which the other languages draw theirs onto.
pictures::ByteBlock PlainLibrary(BuiltInArt which) {
    const pictures::ByteBlock russian = RussianLibrary(which);
    if (russian.Bytes.empty()) return russian;
    pictures::ByteBlock plain = Differing(russian, QStringLiteral(":/art/plain/%1.difference").arg(LibraryName(which)));
    return plain.Bytes.empty() ? russian : plain;
}

// The picture as drawn in language, when the program carries it so: the
// Russian ones and the title of every language, which the first frame draws.
pictures::ByteBlock DrawnLibrary(BuiltInArt which, Language language) {
    const pictures::ByteBlock russian = RussianLibrary(which);
    if (language == Language::Russian || russian.Bytes.empty()) return russian;
    const std::string_view code = LanguageCode(language);
    return Differing(russian, QStringLiteral(":/art/%1/%2.difference")
                                  .arg(QString::fromLatin1(code.data(), qsizetype(code.size())), LibraryName(which)));
}

}  // namespace

void ReadBuiltInArt(BuiltInArt which, Language language, pictures::TPictureCollection& list) {
    const bool twice = which == BuiltInArt::TitleTwice || which == BuiltInArt::GameOverTwice;
    if (twice && language != Language::Russian) {
        // Made from the Russian one and the one without words of its own size.
        const BuiltInArt single = which == BuiltInArt::TitleTwice ? BuiltInArt::Title : BuiltInArt::GameOver;
        const pictures::ByteBlock bytes = RussianLibrary(which);
        if (bytes.Bytes.empty()) return;
        list.LoadFromLibraryBytes(bytes);
        pictures::TPictureCollection russian, plain;
        russian.LoadFromLibraryBytes(RussianLibrary(single));
        plain.LoadFromLibraryBytes(PlainLibrary(single));
        WordlessTwice(list, russian, plain);
        DrawLanguageWords(list, language);
        return;
    }
    if (const pictures::ByteBlock drawn = DrawnLibrary(which, language); !drawn.Bytes.empty()) {
        list.LoadFromLibraryBytes(drawn);
        return;
    }
    const pictures::ByteBlock bytes = PlainLibrary(which);
    if (bytes.Bytes.empty()) return;
    list.LoadFromLibraryBytes(bytes);
    DrawLanguageWords(list, language);
}

void AddBuiltInArt(BuiltInArt which, Language language, pictures::TPictureCollection& list) {
    pictures::TPictureCollection read;
    ReadBuiltInArt(which, language, read);
    AddBuiltInArt(read, list);
}

void AddBuiltInArt(pictures::TPictureCollection& read, pictures::TPictureCollection& list) {
    for (int i = 0; i < read.Count(); ++i) {
        pictures::TPictureCollectionItem& from = read.Item(i);
        pictures::TPictureCollectionItem& to = list.Add();
        to.SetName(from.Name());
        to.PatternHeight = from.PatternHeight;
        to.PatternWidth = from.PatternWidth;
        to.Picture = std::move(from.Picture);
        to.SkipHeight = from.SkipHeight;
        to.SkipWidth = from.SkipWidth;
        to.SystemMemory = from.SystemMemory;
        to.Transparent = from.Transparent;
        to.TransparentColor = from.TransparentColor;
    }
    read.Clear();
}

}  // namespace zt::ui
