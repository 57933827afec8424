// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/dxgtool/Dxgtool.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "files/RegularFile.h"
#include "photos/PhotoSet.h"
#include "pictures/Errors.h"
#include "pictures/LibraryFile.h"
#include "pictures/PictureCollection.h"
#include "text/Cp1251.h"
#include "tools/dxgtool/GuiApplication.h"
#include "tools/dxgtool/Pack.h"
#include "tools/dxgtool/PngWriter.h"
#include "tools/dxgtool/Sheet.h"

namespace zt::dxgtool {
namespace {

using pictures::FileOpenError;
using pictures::GraphicKind;
using pictures::ReadError;
using pictures::TPictureCollection;
using pictures::TPictureCollectionItem;

// The text is shown in two ways: RunDxgtool prints it to out for --help with status 0, and to err
// after the message of a usage error with status 2. Pack parses its own options, so a change to
// them has to be made there as well as here.
constexpr const char* kUsage =
    "Usage:\n"
    "  dxgtool pack [OPTIONS] OUTPUT PICTURE|FOLDER...\n"
    "  dxgtool info LIBRARY\n"
    "  dxgtool extract LIBRARY DIR\n"
    "  dxgtool sheet LIBRARY OUT.png\n"
    "  dxgtool --help | --version\n"
    "\n"
    "pack     write OUTPUT, a tile set the game loads: the pictures become the\n"
    "         faces, in the order given; a FOLDER adds its pictures in name\n"
    "         order (2 before 10). Reads JPEG, PNG, BMP, GIF (first frame),\n"
    "         WebP, TIFF, SVG and HEIC, up to 100 megapixels each; turns\n"
    "         photos upright by their EXIF orientation. Every picture that\n"
    "         cannot be read is named with the reason, and then nothing is\n"
    "         written. Item names are the file names without extension.\n"
    "info     load LIBRARY as the game does and list its items\n"
    "extract  write each item's picture as DIR/<index>.png (RGBA, opaque)\n"
    "sheet    draw every picture of LIBRARY as the 8 x 8 board shows it, with\n"
    "         (in yellow, after \u2248, the earlier face it can hardly be told from)\n"
    "         its index and name, into the PNG file OUT.png\n"
    "\n"
    "pack options:\n"
    "  --back FILE                the tile back (item 0); without it the\n"
    "                             game's own tile back is used\n"
    "  --fit crop|pad|none        crop: fill the tile, cutting the picture to\n"
    "                             its shape around the centre (default);\n"
    "                             pad: show all of it on --background;\n"
    "                             none: store the picture at its own size\n"
    "                             (shrunk to what the game reads)\n"
    "  --gravity auto|center|top|bottom\n"
    "                             what a crop keeps of a picture taller than\n"
    "                             the tile: auto keeps the upper part, where a\n"
    "                             portrait's subject mostly is (default)\n"
    "  --size WxH                 the tile size to fit to (default 142x103,\n"
    "                             the 4 x 4 board; 6 x 6 shows 90x65, 8 x 8\n"
    "                             66x46)\n"
    "  --background COLOR         behind transparent parts and around padded\n"
    "                             pictures (default #FFFFFF)\n"
    "  --transparent-color COLOR  draw every item with this colour key:\n"
    "                             transparent parts take this colour and the\n"
    "                             board shows through them\n"
    "  --name NAME                name of the next face (repeat in order)\n"
    "COLOR is #RRGGBB or 0xRRGGBB. Options may also be written --option=VALUE.\n"
    "\n"
    "Example: dxgtool pack holiday.dxg ~/Photos/holiday/\n"
    "then choose holiday.dxg in the game's menu.\n";

// An item may hold no picture object at all or hold an empty one. Both are tested before Kind() is
// asked, the null pointer first because Empty() is called through it.
const char* PictureKind(const TPictureCollectionItem& item) {
    if (!item.Picture) return "none";
    if (item.Picture->Empty()) return "empty";
    switch (item.Picture->Kind()) {
        case GraphicKind::Dib: return "dib";
        case GraphicKind::Bitmap: return "bitmap";
        case GraphicKind::Icon: return "icon";
        case GraphicKind::Metafile: return "metafile";
    }
    // Reached when Kind() gives a value the switch does not list; such a picture is shown like a
    // missing one.
    return "none";
}

// Names are shown in double quotes; quotes, backslashes and control
// characters inside are escaped so that each item stays one parsable line.
std::string QuoteName(const std::string& cp1251) {
    // Conversion comes first, so the escaping below works on UTF-8 bytes. Bytes of 0x80 and above
    // pass through unchanged, which keeps Cyrillic names readable.
    const std::string utf8 = text::Cp1251ToUtf8(cp1251);
    std::string out = "\"";
    for (const char ch : utf8) {
        // Where char is signed, a byte such as 0xD0 would be negative, pass the test for less than
        // 0x20 and be escaped as a control character.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            // Room for the backslash, the x, two digits and the closing zero: a tab becomes \x09.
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
// damaged library, or a file that is none, leaves its message in failure and
// the items read in list.
bool Load(TPictureCollection& list, const std::string& path, std::string& failure, std::ostream& err) {
    // The error_code form does not throw: a path that does not exist counts as no folder here and
    // goes on to the loader, which reports it as a file that cannot be opened.
    if (std::error_code ec; std::filesystem::is_directory(path, ec)) {
        err << "error: " << path << ": is a folder, not a picture library (.dxg)\n";
        return false;
    }
    // Settled before loading, but used only if the reader fails: it decides whether the message
    // says that the file is no library at all or just repeats the reader's words.
    const bool notALibrary = photos::IsNotALibrary(path);
    try {
        list.LoadFromLibraryFile(path);
    } catch (const FileOpenError& e) {
        err << "error: " << e.what() << "\n";
        // Here the message is already written, so callers return 1 without adding one. After a
        // ReadError it is the other way round: the result is true, and the caller must print
        // failure itself.
        return false;
    } catch (const ReadError& e) {
        // The reader's own words stay at the end of the line: they are what
        // the game shows for the same file.
        failure = notALibrary ? path + ": not a picture library (.dxg): " + e.what() : e.what();
    }
    return true;
}

int Info(const std::string& path, std::ostream& out, std::ostream& err) {
    // The items that could be read are listed even when the library is damaged; the error then
    // follows on err and the status is 1. A script must therefore look at the status, not just at
    // the output.
    TPictureCollection list;
    std::string failure;
    if (!Load(list, path, failure, err)) return 1;
    out << "items: " << list.Count() << "\n";
    for (int i = 0; i < list.Count(); ++i) {
        const TPictureCollectionItem& item = list.Item(i);
        // An item without a picture object is listed with size 0x0 instead of being left out, so
        // the number of lines agrees with the count printed above them.
        const int w = item.Picture ? item.Picture->Width() : 0;
        const int h = item.Picture ? item.Picture->Height() : 0;
        char color[16];
        // The cast makes the colour print as plain 32-bit hex with leading zeros: 255 gives
        // 0x000000FF. That takes 11 bytes with the closing zero, within the 16 of the buffer.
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

// Writes what could be read, also from a damaged library, and reports the damage last. A status of
// 1 can thus leave a folder with usable pictures in it.
int Extract(const std::string& path, const std::string& dir, std::ostream& err) {
    TPictureCollection list;
    std::string failure;
    if (!Load(list, path, failure, err)) return 1;
    if (list.Count() == 0 && !failure.empty()) {  // nothing to extract: no folder made for it
        err << "error: " << failure << "\n";
        return 1;
    }
    // A folder that exists already is no error, so extracting again into the same DIR is possible.
    // Missing parent folders are made too.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        err << "error: cannot create " << dir << ": " << ec.message() << "\n";
        return 1;
    }
    for (int i = 0; i < list.Count(); ++i) {
        const TPictureCollectionItem& item = list.Item(i);
        // Skipped items leave gaps in the numbering, because the file name is the item's index in
        // the library: with item 1 empty, the files are 0.png and 2.png.
        if (!item.Picture || item.Picture->Empty()) continue;
        const std::string file = (std::filesystem::path(dir) / (std::to_string(i) + ".png")).string();
        std::string error;
        // The first picture that cannot be written ends the run; the files written before it stay
        // in the folder.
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

}  // namespace

// True when path can be opened but does not start like a picture library:
// a resource header, then the component stream's signature.
int RunDxgtool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The two handlers at the end give the statuses: UsageError is not derived from std::exception
    // and needs its own, which returns 2, while other exceptions from the commands end as 1.
    try {
        // Looks through all arguments before any command runs, so "pack --help" shows the help
        // instead of packing. After "--" the words are file names, and a file called --help can be
        // packed.
        for (const std::string& a : args) {
            if (a == "--") break;
            if (a == "--help" || a == "-h") {
                out << kUsage;
                return 0;
            }
            if (a == "--version") {
                out << "dxgtool " << ZT_VERSION << "\n";
                return 0;
            }
        }
        // Must stand before args[0] is read and before the copy from begin() + 1, neither of which
        // is valid for an empty list.
        if (args.empty()) throw UsageError{"no command given"};
        const std::string& command = args[0];
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (command == "pack") {
            // Comes before any picture is decoded, since Qt's image readers need the application
            // object. The info and extract commands run without it.
            EnsureGuiApplication();
            return Pack(rest, out, err);
        }
        // These commands have no options of their own, so a word starting with a dash is refused
        // before the arguments are counted. A single "-" passes as a file name. Pack has returned
        // by now and checks its options itself.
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
        if (command == "sheet") {
            if (rest.size() != 2) throw UsageError{"sheet needs LIBRARY and OUT.png"};
            // The sheet has each picture's index and name written on it, and Qt's fonts need the
            // application object.
            EnsureGuiApplication();
            TPictureCollection list;
            std::string failure;
            if (!Load(list, rest[0], failure, err)) return 1;
            // As in Extract, a damaged library of which no item was read gives no file. A sound
            // library without items has an empty failure and goes on to WriteSheet.
            if (list.Count() == 0 && !failure.empty()) {
                err << "error: " << failure << "\n";
                return 1;
            }
            // WriteSheet gets err for its own messages, so a failure adds none here.
            if (!WriteSheet(list, rest[1], err)) return 1;
            // The sheet of the readable items is already written at this point; the status still
            // tells that the library is damaged.
            if (!failure.empty()) {
                err << "error: " << failure << "\n";
                return 1;
            }
            return 0;
        }
        throw UsageError{"unknown command " + command};
    } catch (const UsageError& e) {
        // Message is meant for the person typing, so the whole usage follows it. Errors about
        // files, below, come without it.
        err << "dxgtool: " << e.Message << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        err << "error: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace zt::dxgtool
