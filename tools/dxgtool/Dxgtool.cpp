#include "tools/dxgtool/Dxgtool.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include "pictures/Errors.h"
#include "pictures/GraphicData.h"
#include "pictures/LibraryReader.h"
#include "pictures/LibraryWriter.h"
#include "pictures/PictureCollection.h"
#include "pictures/Png.h"
#include "text/Cp1251.h"
#include "tools/dxgtool/PngWriter.h"

namespace zt::pictures {
namespace {

constexpr const char* kUsage =
    "Usage:\n"
    "  dxgtool info LIBRARY\n"
    "  dxgtool extract LIBRARY DIR\n"
    "  dxgtool pack [--transparent-color COLOR] [--name NAME]... OUTPUT IMAGE...\n"
    "  dxgtool --help\n"
    "\n"
    "info     load LIBRARY as the game does and list its items\n"
    "extract  write each item's picture as DIR/<index>.png (RGBA, opaque)\n"
    "pack     write a library of the PNG or BMP images: the first is the tile\n"
    "         back, the others the faces; item names are the file names\n"
    "         without extension unless --name gives them in order\n"
    "\n"
    "  --transparent-color COLOR  draw every item with this colour key\n"
    "                             (0xRRGGBB or #RRGGBB); fully transparent\n"
    "                             pixels of the images take this colour.\n"
    "                             Without it items are drawn opaque.\n"
    "  --name NAME                name of the next image (repeat in order)\n";

struct UsageError {
    std::string message;
};

const char* PictureKind(const TPictureCollectionItem& item) {
    if (!item.Picture) return "none";
    if (item.Picture->Empty()) return "empty";
    switch (item.Picture->Kind()) {
        case GraphicKind::Dib: return "dib";
        case GraphicKind::Bitmap: return "bitmap";
        case GraphicKind::Icon: return "icon";
        case GraphicKind::Metafile: return "metafile";
    }
    return "none";
}

// Names are shown in double quotes; quotes, backslashes and control
// characters inside are escaped so that each item stays one parsable line.
std::string QuoteName(const std::string& cp1251) {
    const std::string utf8 = text::Cp1251ToUtf8(cp1251);
    std::string out = "\"";
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// Loads as the game does. Returns false when the file cannot be opened; a
// damaged library leaves its message in failure and the items read in list.
bool Load(TPictureCollection& list, const std::string& path, std::string& failure, std::ostream& err) {
    try {
        list.LoadFromLibraryFile(path);
    } catch (const FileOpenError& e) {
        err << "error: " << e.what() << "\n";
        return false;
    } catch (const ReadError& e) {
        failure = e.what();
    }
    return true;
}

int Info(const std::string& path, std::ostream& out, std::ostream& err) {
    TPictureCollection list;
    std::string failure;
    if (!Load(list, path, failure, err)) return 1;
    out << "items: " << list.Count() << "\n";
    for (int i = 0; i < list.Count(); ++i) {
        const TPictureCollectionItem& item = list.Item(i);
        const int w = item.Picture ? item.Picture->Width() : 0;
        const int h = item.Picture ? item.Picture->Height() : 0;
        char color[16];
        std::snprintf(color, sizeof color, "0x%08X", static_cast<unsigned>(item.TransparentColor));
        out << i << " name=" << QuoteName(item.Name()) << " size=" << w << "x" << h << " cells=" << item.PatternCount()
            << " pattern=" << item.PatternWidth << "x" << item.PatternHeight << " skip=" << item.SkipWidth << "x"
            << item.SkipHeight << " transparent=" << (item.Transparent ? "true" : "false") << " color=" << color
            << " sysmem=" << (item.SystemMemory ? "true" : "false") << " picture=" << PictureKind(item) << "\n";
    }
    if (!failure.empty()) {
        err << "error: " << failure << "\n";
        return 1;
    }
    return 0;
}

int Extract(const std::string& path, const std::string& dir, std::ostream& err) {
    TPictureCollection list;
    std::string failure;
    if (!Load(list, path, failure, err)) return 1;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        err << "error: cannot create " << dir << ": " << ec.message() << "\n";
        return 1;
    }
    for (int i = 0; i < list.Count(); ++i) {
        const TPictureCollectionItem& item = list.Item(i);
        if (!item.Picture || item.Picture->Empty()) continue;
        const std::string file = (std::filesystem::path(dir) / (std::to_string(i) + ".png")).string();
        std::string error;
        if (!WritePictureAsPng(*item.Picture, file, error)) {
            err << "error: " << error << "\n";
            return 1;
        }
    }
    if (!failure.empty()) {
        err << "error: " << failure << "\n";
        return 1;
    }
    return 0;
}

// 0xRRGGBB or #RRGGBB, as colours are usually written, into a TColor.
std::optional<TColor> ParseColor(std::string_view s) {
    if (s.starts_with("0x") || s.starts_with("0X"))
        s.remove_prefix(2);
    else if (s.starts_with("#"))
        s.remove_prefix(1);
    else
        return std::nullopt;
    if (s.empty() || s.size() > 6) return std::nullopt;
    std::uint32_t rgb = 0;
    for (const char c : s) {
        int v = 0;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            return std::nullopt;
        rgb = rgb * 16 + static_cast<std::uint32_t>(v);
    }
    return static_cast<TColor>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

RgbaImage LoadImage(const std::string& path) {
    const ByteBlock file = ReadWholeFile(path);
    const auto bytes = file.bytes;
    static constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= 8 && std::equal(bytes.begin(), bytes.begin() + 8, kPngSignature)) return DecodePng(bytes);
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        // A BMP file is exactly what a TBitmap block carries after its length.
        std::vector<std::uint8_t> block;
        block.reserve(bytes.size() + 12);
        block.push_back(7);
        block.insert(block.end(), {'T', 'B', 'i', 't', 'm', 'a', 'p'});
        const auto n = static_cast<std::uint32_t>(bytes.size());
        for (int i = 0; i < 4; ++i) block.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
        block.insert(block.end(), bytes.begin(), bytes.end());
        const auto picture = ReadGraphicData(ByteBlock{block, nullptr});
        RgbaImage image;
        if (picture && !picture->Empty()) {
            image.width = picture->Width();
            image.height = picture->Height();
            image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
            picture->ToArgb32(0, 0, image.width, image.height, image.pixels.data(), image.width);
        }
        return image;
    }
    throw ReadError("not a PNG or BMP image");
}

int Pack(const std::vector<std::string>& args, std::ostream& err) {
    std::optional<TColor> key;
    std::vector<std::string> names;
    std::vector<std::string> files;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnd || a.empty() || a[0] != '-' || a == "-") {
            files.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnd = true;
            continue;
        }
        std::string name = a;
        std::optional<std::string> value;
        if (const auto eq = a.find('='); eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
        }
        if (name != "--transparent-color" && name != "--name") throw UsageError{"unknown option " + name};
        if (!value) {
            if (i + 1 >= args.size()) throw UsageError{name + " needs a value"};
            value = args[++i];
        }
        if (name == "--name") {
            names.push_back(*value);
        } else {
            key = ParseColor(*value);
            if (!key) throw UsageError{"bad colour " + *value + " (expected 0xRRGGBB or #RRGGBB)"};
        }
    }
    if (files.size() < 2) throw UsageError{"pack needs OUTPUT and at least one IMAGE"};
    if (names.size() > files.size() - 1) throw UsageError{"more --name options than images"};

    const std::string output = files[0];
    std::vector<LibraryItem> items;
    for (std::size_t i = 1; i < files.size(); ++i) {
        RgbaImage image;
        try {
            image = LoadImage(files[i]);
        } catch (const ReadError& e) {
            err << "error: " << files[i] << ": " << e.what() << "\n";
            return 1;
        }
        LibraryItem item;
        const std::string utf8Name =
            i - 1 < names.size() ? names[i - 1] : std::filesystem::path(files[i]).stem().string();
        item.name = text::Utf8ToCp1251(utf8Name);
        item.transparent = key.has_value();
        if (key) {
            item.transparentColor = *key;
            const std::uint32_t keyRgb =
                ((*key & 0xFF) << 16) | (*key & 0xFF00) | ((static_cast<std::uint32_t>(*key) >> 16) & 0xFF);
            for (auto& p : image.pixels)
                if ((p >> 24) == 0) p = keyRgb;
        }
        item.pictureData = EncodeDibBlock(image.width, image.height, image.pixels);
        items.push_back(std::move(item));
    }

    const auto bytes = WriteLibrary(items);
    // Written beside the target and renamed, so a failed pack never leaves
    // half a library where the game would look for one.
    const std::string temp = output + ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            err << "error: cannot write " << output << "\n";
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, output, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        err << "error: cannot write " << output << ": " << ec.message() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int RunDxgtool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        for (const std::string& a : args) {
            if (a == "--") break;
            if (a == "--help" || a == "-h") {
                out << kUsage;
                return 0;
            }
        }
        if (args.empty()) throw UsageError{"no command given"};
        const std::string& command = args[0];
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (command == "pack") return Pack(rest, err);
        for (const std::string& a : rest)
            if (a.size() > 1 && a[0] == '-') throw UsageError{"unknown option " + a};
        if (command == "info") {
            if (rest.size() != 1) throw UsageError{"info needs exactly one LIBRARY"};
            return Info(rest[0], out, err);
        }
        if (command == "extract") {
            if (rest.size() != 2) throw UsageError{"extract needs LIBRARY and DIR"};
            return Extract(rest[0], rest[1], err);
        }
        throw UsageError{"unknown command " + command};
    } catch (const UsageError& e) {
        err << "dxgtool: " << e.message << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        err << "error: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace zt::pictures
