// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/dxgtool/Pack.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <thread>

#include "files/FileNames.h"
#include "files/SaveFile.h"
#include "picturewriter/LibraryWriter.h"
#include "text/Cp1251.h"
#include "tools/dxgtool/Fit.h"
#include "tools/dxgtool/ReadPicture.h"

namespace zt::dxgtool {
namespace {

namespace fs = std::filesystem;

// The tile back of the game's own set, drawn by artgen and built in.
constexpr const char* kBundledBack = ":/dxgtool/Back.png";
constexpr const char* kBundledBackName = "Back";

// What a folder contributes; other files there are left out with a note.
bool HasPictureExtension(const fs::path& p) {
    const QString ext = QString::fromStdString(p.extension().string()).toLower();
    for (const char* e : {".jpg", ".jpeg", ".jpe", ".jfif", ".png", ".bmp", ".dib", ".gif", ".webp", ".tif", ".tiff",
                          ".svg", ".svgz", ".heic", ".heif", ".hif"})
        if (ext == QLatin1String(e)) return true;
    return false;
}

struct Input {
    std::string shown;  // as the user will recognise it in messages
    std::string path;   // byte for byte, as the system names it
    std::string name;   // UTF-8
};

struct Result {
    std::string error;
    std::vector<std::uint8_t> block;
    int width = 0;
    int height = 0;
};

std::optional<QSize> ParseSize(std::string_view s) {
    const auto x = s.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view t) -> int {
        if (t.empty() || t.size() > 4) return -1;
        int v = 0;
        for (const char c : t) {
            if (c < '0' || c > '9') return -1;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    const int w = number(s.substr(0, x)), h = number(s.substr(x + 1));
    // The game's largest drawing is its 640 x 480 surface.
    if (w < 1 || h < 1 || w > 640 || h > 480) return std::nullopt;
    return QSize(w, h);
}

std::string Stem(const std::string& path) { return fs::path(path).stem().string(); }

// The library is written through a temporary file beside OUTPUT, flushed and
// renamed into place, so a failed pack never leaves half a library where the
// game looks. Opened before the pictures are read, so that an OUTPUT that
// cannot be written fails at once.
class OutputFile {
public:
    explicit OutputFile(std::string output) : output_(std::move(output)), file_(output_) {}

    bool Open(std::string& error) {
        std::error_code ec;
        if (fs::is_directory(output_, ec)) {
            error = "cannot write " + output_ + ": it is a folder; give the library a file name, such as " +
                    (fs::path(output_) / "tiles.dxg").string();
            return false;
        }
        return Try([&] { file_.Open(); }, error);
    }

    bool Commit(const std::vector<std::uint8_t>& bytes, std::string& error) {
        return Try(
            [&] {
                file_.Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
                file_.Commit();
            },
            error);
    }

private:
    template <typename Step>
    bool Try(Step step, std::string& error) {
        try {
            step();
            return true;
        } catch (const files::FileError& e) {
            error = "cannot write " + output_ + ": " + e.code().message() + " (" + e.Step() + " " + e.Path() + ")";
            return false;
        }
    }

public:
    const std::string& TempPath() const { return file_.TempPath(); }

private:
    std::string output_;
    files::SaveFile file_;
};

constexpr int kCleanUpSignals[] = {SIGINT, SIGTERM, SIGHUP};
char gRemoveOnSignal[PATH_MAX];
struct sigaction gOldActions[std::size(kCleanUpSignals)];

extern "C" void RemoveAndEnd(int sig) {
    ::unlink(gRemoveOnSignal);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

// Folders add their pictures in natural order; a missing path stays an input,
// so that it is reported with the reason like any unreadable picture.
void Expand(const std::string& arg, std::vector<Input>& inputs, std::vector<std::string>& errors,
            std::ostream& err) {
    std::error_code ec;
    if (!fs::is_directory(arg, ec)) {
        inputs.push_back({arg, arg, Stem(arg)});
        return;
    }
    std::vector<fs::path> pictures;
    std::vector<std::string> others;
    std::vector<std::string> special;  // FIFOs, devices, sockets: never opened
    fs::directory_iterator it(arg, ec);
    if (ec) {
        errors.push_back(arg + ": cannot list the folder: " + ec.message());
        return;
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const fs::path& p = it->path();
        const std::string file = p.filename().string();
        if (file.empty() || file[0] == '.') continue;
        std::error_code e2;
        if (!it->is_regular_file(e2)) {
            const fs::file_type type = it->status(e2).type();
            if (type != fs::file_type::directory && type != fs::file_type::not_found) special.push_back(file);
            continue;
        }
        if (HasPictureExtension(p))
            pictures.push_back(p);
        else
            others.push_back(file);
    }
    if (ec) {
        errors.push_back(arg + ": cannot list the folder: " + ec.message());
        return;
    }
    std::sort(pictures.begin(), pictures.end(), [](const fs::path& a, const fs::path& b) {
        return NaturalLess(QString::fromStdString(a.filename().string()), QString::fromStdString(b.filename().string()));
    });
    if (!others.empty()) {
        std::sort(others.begin(), others.end());
        err << "note: " << arg << ": left out " << others.size() << (others.size() == 1 ? " file" : " files")
            << " that " << (others.size() == 1 ? "is" : "are") << " not a picture:";
        for (std::size_t i = 0; i < others.size() && i < 5; ++i) err << (i ? ", " : " ") << others[i];
        if (others.size() > 5) err << ", ...";
        err << "\n";
    }
    if (!special.empty()) {
        std::sort(special.begin(), special.end());
        err << "note: " << arg << ": left out " << special.size()
            << (special.size() == 1 ? " special file (a FIFO, device or socket):" : " special files (FIFOs, devices or sockets):");
        for (std::size_t i = 0; i < special.size() && i < 5; ++i) err << (i ? ", " : " ") << special[i];
        if (special.size() > 5) err << ", ...";
        err << "\n";
    }
    if (pictures.empty()) {
        errors.push_back(arg + ": no pictures in this folder");
        return;
    }
    for (const fs::path& p : pictures) inputs.push_back({p.string(), p.string(), p.stem().string()});
}

// What the decoders say through Qt (libpng's and libtiff's warnings) while
// this thread reads a picture: folded into its message when it fails, not
// printed among the tool's own lines.
thread_local QStringList tDecoderLines;

void KeepDecoderLine(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg) tDecoderLines.append(message);
}

Result Process(const Input& input, const FitOptions& fit, bool keyed) {
    Result r;
    tDecoderLines.clear();
    try {
        const ReadResult read = ReadFittedPicture(input.path, fit, keyed);
        if (read.image.isNull()) {
            r.error = read.error.toStdString();
            if (!tDecoderLines.isEmpty()) r.error += " (" + tDecoderLines.join(QStringLiteral("; ")).toStdString() + ")";
            return r;
        }
        // A decoder that warns about the data has guessed part of the picture.
        if (!tDecoderLines.isEmpty()) {
            r.error = "damaged picture: " + tDecoderLines.join(QStringLiteral("; ")).toStdString();
            return r;
        }
        const QImage& image = read.image;
        r.width = image.width();
        r.height = image.height();
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height));
        for (int y = 0; y < r.height; ++y)
            std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(r.width),
                        image.constScanLine(y), static_cast<std::size_t>(r.width) * 4);
        r.block = pictures::EncodeDibBlock(r.width, r.height, pixels);
    } catch (const std::exception& e) {
        r.error = e.what();
    }
    return r;
}

}  // namespace

RemoveOnSignal::RemoveOnSignal(const std::string& path) {
    if (path.empty() || path.size() >= sizeof gRemoveOnSignal) return;  // never cut: it would name another file
    std::memcpy(gRemoveOnSignal, path.c_str(), path.size() + 1);
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kCleanUpSignals); ++i) ::sigaction(kCleanUpSignals[i], &action, &gOldActions[i]);
}

RemoveOnSignal::~RemoveOnSignal() {
    if (gRemoveOnSignal[0] == '\0') return;
    for (std::size_t i = 0; i < std::size(kCleanUpSignals); ++i) ::sigaction(kCleanUpSignals[i], &gOldActions[i], nullptr);
    gRemoveOnSignal[0] = '\0';
}

std::optional<QRgb> ParseColor(std::string_view s) {
    if (s.starts_with("0x") || s.starts_with("0X"))
        s.remove_prefix(2);
    else if (s.starts_with("#"))
        s.remove_prefix(1);
    else
        return std::nullopt;
    if (s.empty() || s.size() > 6) return std::nullopt;
    QRgb rgb = 0;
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
        rgb = rgb * 16 + static_cast<QRgb>(v);
    }
    return 0xFF000000u | rgb;
}

bool NaturalLess(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype i2 = i, j2 = j;
            while (i2 < a.size() && a[i2].isDigit()) ++i2;
            while (j2 < b.size() && b[j2].isDigit()) ++j2;
            // Compare by value: drop leading zeros, then the longer is larger.
            qsizetype zi = i, zj = j;
            while (zi + 1 < i2 && a[zi] == u'0') ++zi;
            while (zj + 1 < j2 && b[zj] == u'0') ++zj;
            if (i2 - zi != j2 - zj) return i2 - zi < j2 - zj;
            const int c = QStringView(a).mid(zi, i2 - zi).compare(QStringView(b).mid(zj, j2 - zj));
            if (c != 0) return c < 0;
            i = i2;
            j = j2;
            continue;
        }
        const int c = QString(a[i]).compare(QString(b[j]), Qt::CaseInsensitive);
        if (c != 0) return c < 0;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j)) return a.size() - i < b.size() - j;
    return a < b;  // equal but for case or leading zeros: any fixed order
}

std::string BoardReport(int faces) {
    std::string s;
    for (const int side : {4, 6, 8}) {
        const int need = side * side / 2;
        s += std::to_string(side) + " x " + std::to_string(side) + " board: ";
        if (faces >= need)
            s += "yes (needs " + std::to_string(need) + " faces)\n";
        else
            s += "no (needs " + std::to_string(need) + " faces, " + std::to_string(need - faces) + " more)\n";
    }
    int bestW = 0, bestH = 0;
    for (int w = 2; w <= 8; ++w)
        for (int h = 2; h <= w; ++h)
            if (w * h % 2 == 0 && w * h / 2 <= faces && w * h > bestW * bestH) bestW = w, bestH = h;
    s += "custom W x H boards need W*H/2 faces: ";
    if (bestW == 0)
        s += "none can be dealt (the smallest, 2 x 2, needs 2)\n";
    else
        s += "up to " + std::to_string(bestW * bestH) + " tiles, such as " + std::to_string(bestW) + " x " +
             std::to_string(bestH) + "\n";
    return s;
}

int Pack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    FitOptions fit;
    std::optional<QRgb> key;
    std::optional<QRgb> background;
    std::optional<std::string> back;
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
        static const char* const kOptions[] = {"--transparent-color", "--name", "--back", "--fit", "--size",
                                               "--background"};
        if (std::find_if(std::begin(kOptions), std::end(kOptions), [&](const char* o) { return name == o; }) ==
            std::end(kOptions))
            throw UsageError{"unknown option " + name};
        if (!value) {
            if (i + 1 >= args.size()) throw UsageError{name + " needs a value"};
            value = args[++i];
        }
        if (name == "--name") {
            names.push_back(*value);
        } else if (name == "--back") {
            back = *value;
        } else if (name == "--fit") {
            if (*value == "crop")
                fit.mode = FitMode::Crop;
            else if (*value == "pad")
                fit.mode = FitMode::Pad;
            else if (*value == "none")
                fit.mode = FitMode::None;
            else
                throw UsageError{"bad --fit " + *value + " (expected crop, pad or none)"};
        } else if (name == "--size") {
            const auto size = ParseSize(*value);
            if (!size) throw UsageError{"bad size " + *value + " (expected WxH, at most 640x480)"};
            fit.size = *size;
        } else {
            const auto color = ParseColor(*value);
            if (!color) throw UsageError{"bad colour " + *value + " (expected #RRGGBB or 0xRRGGBB)"};
            (name == "--background" ? background : key) = *color;
        }
    }
    if (files.size() < 2) throw UsageError{"pack needs OUTPUT and at least one PICTURE or FOLDER"};
    // Transparent parts become the key, so that the board shows through them.
    fit.background = background.value_or(key.value_or(0xFFFFFFFFu));

    const std::string output = files[0];
    std::vector<std::string> errors;
    std::vector<Input> inputs;
    if (back)
        inputs.push_back({*back, *back, Stem(*back)});
    else
        inputs.push_back({"the built-in tile back", kBundledBack, kBundledBackName});
    for (std::size_t i = 1; i < files.size(); ++i) Expand(files[i], inputs, errors, err);
    const std::size_t faces = inputs.size() - 1;
    if (names.size() > faces) throw UsageError{"more --name options than pictures"};
    for (std::size_t i = 0; i < names.size(); ++i) inputs[i + 1].name = names[i];

    // A photo named first by mistake (pack *.jpg) is no place for a library.
    std::error_code ec;
    if (fs::is_regular_file(output, ec) && fs::file_size(output, ec) > 0 && IsNotALibrary(output)) {
        err << "error: cannot write " << output
            << ": it exists and is not a picture library; name a new file or a library to replace (nothing written)\n";
        return 1;
    }
    for (const Input& input : inputs) {
        if (fs::equivalent(output, input.path, ec)) {
            err << "error: cannot write " << output << ": it is also one of the pictures to pack (nothing written)\n";
            return 1;
        }
    }

    // What a pack killed before its end left behind.
    files::RemoveStaleTemporaries(files::LinkTarget(output));
    OutputFile file(output);
    std::string writeError;
    if (!file.Open(writeError)) {
        err << "error: " << writeError << "\n";
        return 1;
    }
    const RemoveOnSignal removeTemporary(file.TempPath());

    // Each worker holds one picture at a time, so memory stays at a few
    // decoded pictures however large the set.
    std::vector<Result> results(inputs.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < inputs.size();) results[i] = Process(inputs[i], fit, key.has_value());
    };
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> threads;
    const QtMessageHandler previous = qInstallMessageHandler(KeepDecoderLine);
    for (unsigned t = 1; t < workers && t < inputs.size(); ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    qInstallMessageHandler(previous);

    std::size_t failed = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (results[i].error.empty()) continue;
        err << "error: " << inputs[i].shown << ": " << results[i].error << "\n";
        ++failed;
    }
    for (const std::string& e : errors) err << "error: " << e << "\n";
    if (failed + errors.size() > 0) {
        err << "error: nothing written";
        // Counted among the player's pictures, the built-in back would make the sum look wrong.
        const std::size_t given = inputs.size() - (back ? 0 : 1);
        if (failed > 0) err << " (" << failed << " of " << given << " pictures could not be read)";
        err << "\n";
        return 1;
    }

    // Same pixels twice make pairs that look alike but never match.
    std::multimap<std::size_t, std::size_t> seen;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const std::vector<std::uint8_t>& block = results[i].block;
        const std::size_t h = std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(block.data()), block.size()));
        const auto [lo, hi] = seen.equal_range(h);
        for (auto it = lo; it != hi; ++it)
            if (results[it->second].block == block) {
                err << "warning: " << inputs[i].shown << " is the same picture as " << inputs[it->second].shown
                    << (fit.mode == FitMode::None ? "" : " after fitting") << "\n";
                break;
            }
        seen.emplace(h, i);
    }

    std::vector<pictures::LibraryItem> items(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        pictures::LibraryItem& item = items[i];
        item.Name = text::Utf8ToCp1251(inputs[i].name);
        item.Transparent = key.has_value();
        if (key)
            item.TransparentColor = static_cast<pictures::TColor>(qRed(*key) | (qGreen(*key) << 8) | (qBlue(*key) << 16));
        item.PictureData = std::move(results[i].block);
    }
    if (!file.Commit(pictures::WriteLibrary(items), writeError)) {
        err << "error: " << writeError << "\n";
        return 1;
    }

    out << "wrote " << output << ": tile back and " << faces << (faces == 1 ? " face" : " faces");
    const bool sameSize = std::all_of(results.begin(), results.end(), [&](const Result& r) {
        return r.width == results[0].width && r.height == results[0].height;
    });
    if (sameSize) out << ", " << results[0].width << " x " << results[0].height;
    out << "\n" << BoardReport(static_cast<int>(faces));
    return 0;
}

}  // namespace zt::dxgtool
