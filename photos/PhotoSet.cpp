// SPDX-License-Identifier: GPL-3.0-or-later
#include "photos/PhotoSet.h"

#include <QRegularExpression>

#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <span>
#include <string_view>
#include <thread>

#include "files/FileNames.h"
#include "files/FileSystem.h"
#include "files/RegularFile.h"
#include "photos/ReadPicture.h"
#include "pictures/DibImage.h"
#include "pictures/Errors.h"
#include "pictures/LibraryFile.h"
#include "pictures/LibraryReader.h"
#include "picturewriter/LibraryWriter.h"
#include "text/Cp1251.h"

#ifdef ZT_HAVE_TIFF
#include <tiffio.h>

#include <cstdarg>
#include <cstdio>
#endif

namespace zt::photos {
namespace {

namespace fs = std::filesystem;

// The file name without its last extension: "a/b.c.jpg" gives "b.c".
std::string Stem(const std::string& path) { return fs::path(path).stem().string(); }

// What the decoders say through Qt (libpng's warnings, for one) while
// a worker reads a picture: kept for the picture's message. Other threads'
// messages go on to the handler that was there before.
thread_local bool tReading = false;
// One list per thread, so a worker collects its own picture's lines without a lock.
thread_local QStringList tDecoderLines;
QtMessageHandler gPreviousHandler = nullptr;
// Guards gPreviousHandler and gReaders, and the two libtiff handlers as well.
std::mutex gHandlerMutex;
int gReaders = 0;

// libpng warns about ancillary chunks ("iCCP: known incorrect sRGB profile"
// in many a wallpaper): about the metadata, not the pixels, whose chunks'
// checksums are checked whole anyway. Such a line fails no picture.
bool AboutMetadataOnly(const QString& message) {
    // PNG marks an ancillary chunk by a lower-case first letter, so a line about iCCP matches and
    // one about IDAT does not. The trailing colon and space keep out other four-letter beginnings.
    static const QRegularExpression ancillary(QStringLiteral("^libpng warning: [a-z][A-Za-z]{3}: "));
    return ancillary.match(message).hasMatch();
}

// Qt calls this on whichever thread logs. A line from a reading thread is kept or dropped here and
// does not reach the earlier handler.
void KeepDecoderLine(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (tReading) {
        if (type != QtDebugMsg && !AboutMetadataOnly(message)) tDecoderLines.append(message);
        return;
    }
    // Under the lock: a worker may be putting the handlers back just now.
    QtMessageHandler previous = nullptr;
    {
        // The handler is copied under the lock but called outside it, so one that is slow, or that
        // logs something itself, does not hold up or deadlock the others.
        const std::lock_guard lock(gHandlerMutex);
        previous = gPreviousHandler;
    }
    if (previous != nullptr)
        previous(type, context, message);
    else
        qt_message_output(type, context, message);
}

#ifdef ZT_HAVE_TIFF
// libtiff writes its errors and warnings to stderr itself, past Qt, and Qt's
// TIFF reader shares this process's libtiff: its lines are the picture's.
TIFFErrorHandler gPreviousTiffError = nullptr;
TIFFErrorHandler gPreviousTiffWarning = nullptr;

QString TiffLine(const char* module, const char* format, va_list args) {
    // A longer message is cut at 511 characters; vsnprintf still ends it with a zero.
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    return module != nullptr ? QStringLiteral("%1: %2").arg(QString::fromUtf8(module), QString::fromUtf8(text))
                             : QString::fromUtf8(text);
}

// Errors count in full, unlike warnings. A line from a thread that is not reading a picture is
// dropped, not passed to the handler from before.
void KeepTiffError(const char* module, const char* format, va_list args) {
    const QString line = TiffLine(module, format, args);
    if (tReading) tDecoderLines.append(line);
}

// Most of libtiff's warnings are about odd tags a reader passes over
// (unknown private tags of cameras and scanners); one that could not read
// a tag's data has found the file cut short.
void KeepTiffWarning(const char* module, const char* format, va_list args) {
    const QString line = TiffLine(module, format, args);
    if (tReading && line.contains(QLatin1String("IO error"))) tDecoderLines.append(line);
}
#endif

// While it lives, decoder messages are caught; several may live at once.
class CatchDecoderLines {
public:
    CatchDecoderLines() {
        const std::lock_guard lock(gHandlerMutex);
        // Just the first of several living objects installs the handlers. A second installation
        // would store KeepDecoderLine as its own predecessor, and it would then call itself
        // without end.
        if (gReaders++ == 0) {
            // The new handler is live before its predecessor is stored. Another thread's message
            // in between waits for the mutex held here and then finds gPreviousHandler set.
            gPreviousHandler = qInstallMessageHandler(KeepDecoderLine);
#ifdef ZT_HAVE_TIFF
            gPreviousTiffError = TIFFSetErrorHandler(KeepTiffError);
            gPreviousTiffWarning = TIFFSetWarningHandler(KeepTiffWarning);
#endif
        }
    }
    ~CatchDecoderLines() {
        const std::lock_guard lock(gHandlerMutex);
        // The last one out puts the handlers back. gPreviousHandler keeps its value, so a message
        // already inside KeepDecoderLine still finds where to go.
        if (--gReaders == 0) {
            qInstallMessageHandler(gPreviousHandler);
#ifdef ZT_HAVE_TIFF
            TIFFSetErrorHandler(gPreviousTiffError);
            TIFFSetWarningHandler(gPreviousTiffWarning);
#endif
        }
    }
    CatchDecoderLines(const CatchDecoderLines&) = delete;
    CatchDecoderLines& operator=(const CatchDecoderLines&) = delete;
};

// Runs on a worker for one picture. Success is an empty Error with Block, Look and the size filled
// in; exceptions derived from std::exception become the Error too, since one escaping a
// std::thread would end the program.
PackedPhoto ReadOne(const PhotoInput& input, const SetOptions& options) {
    PackedPhoto r;
    // A worker reads many pictures in turn, so the lines of the one before must go first.
    tDecoderLines.clear();
    tReading = true;
    // Clears the flag on every way out, exceptions included. The thread that called ReadPhotos
    // reads pictures too, and its later messages must reach the usual handler again.
    struct Done {
        ~Done() { tReading = false; }
    } done;
    try {
        const ReadResult read = ReadFittedPicture(input.Path, options.Fit, options.Key.has_value());
        tDecoderLines.removeDuplicates();  // a reader that probes and then reads says it twice
        if (read.Image.isNull()) {
            r.Error = read.Error.toStdString();
            // The decoder's own lines go behind the reader's error, since they often tell more
            // exactly what was wrong.
            if (!tDecoderLines.isEmpty())
                r.Error += " (" + tDecoderLines.join(QStringLiteral("; ")).toStdString() + ")";
            return r;
        }
        // A decoder that warns about the data has guessed part of the picture.
        if (!tDecoderLines.isEmpty()) {
            r.Error = "damaged picture: " + tDecoderLines.join(QStringLiteral("; ")).toStdString();
            return r;
        }
        QImage image = read.Image;
        // A picture kept at its own size may be larger than the game reads.
        if (const QSize within = WithinPictureLimits(image.size()); within != image.size()) {
            // The note is put together before image is replaced below, while it still has the old
            // size.
            r.Note = "shrunk from " + std::to_string(image.width()) + " x " + std::to_string(image.height()) + " to " +
                     std::to_string(within.width()) + " x " + std::to_string(within.height()) +
                     ", the largest the game reads (16384 pixels a side, 64 MB a picture)";
            // within keeps the picture's aspect but for rounding, so this crop takes off a sliver
            // at most.
            image = FitPicture(image, {FitMode::Crop, within, options.Fit.Background}, options.Key.has_value());
        }
        // Taken from the final pixels, after any shrinking, so AlikePictures compares what is
        // packed.
        r.Look = SmallestBoardLook(image);
        r.Width = image.width();
        r.Height = image.height();
        // The encoder gets rows packed without gaps. They are copied one at a time because QImage
        // decides for itself how far apart its rows lie.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(r.Width) * static_cast<std::size_t>(r.Height));
        for (int y = 0; y < r.Height; ++y)
            std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(r.Width),
                        image.constScanLine(y), static_cast<std::size_t>(r.Width) * 4);
        r.Block = pictures::EncodeDibBlock(r.Width, r.Height, pixels);
    } catch (const std::exception& e) {
        r.Error = e.what();
    }
    return r;
}

}  // namespace

// A path starting with ":/" names a Qt resource inside the program, not a file on disk.
PhotoInput BuiltInBack() { return {"the built-in tile back", ":/photos/Back.png", "Back"}; }

PhotoInput PictureFile(const std::string& path) { return {path, path, Stem(path)}; }

// Lower case and with the dot, since HasPictureExtension looks up the extension in just that form.
QStringList PictureExtensions() {
    return {".jpg",  ".jpeg", ".jpe",  ".jfif", ".png",  ".bmp",  ".dib",  ".gif",
            ".webp", ".tif",  ".tiff", ".svg",  ".svgz", ".heic", ".heif", ".hif"};
}

bool HasPictureExtension(const fs::path& p) {
    // Built once, as ListFolder asks for every regular file. ".JPG" is lowered and found; a name
    // without an extension gives an empty string, which is not in the list.
    static const QStringList extensions = PictureExtensions();
    return extensions.contains(QString::fromStdString(p.extension().string()).toLower());
}

// Lists one folder without going into its subfolders. Files are sorted by name and extension into
// Pictures, Others and Special; their contents are not looked at.
FolderPictures ListFolder(const std::string& folder) {
    FolderPictures r;
    std::error_code ec;
    std::vector<fs::path> pictures;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        r.Problem = FolderProblem::CannotList;
        r.SystemError = ec.message();
        return r;
    }
    // increment reports through ec instead of throwing. A failed step ends the loop, and ec is
    // looked at once more after it.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const fs::path& p = it->path();
        const std::string file = p.filename().string();
        if (file.empty() || file[0] == '.') continue;
        // A separate error code: one entry that cannot be examined must not look like a failure of
        // the whole listing.
        std::error_code e2;
        // This follows symbolic links, so a link to a photo counts as a photo.
        if (!it->is_regular_file(e2)) {
            const fs::file_type type = it->status(e2).type();
            // Folders and links that lead nowhere are passed over in silence. Pipes, sockets,
            // devices and entries of unknown type are named to the caller.
            if (type != fs::file_type::directory && type != fs::file_type::not_found) r.Special.push_back(file);
            continue;
        }
        if (HasPictureExtension(p))
            pictures.push_back(p);
        else
            r.Others.push_back(file);
    }
    if (ec) {
        // A listing that broke off is thrown away whole, as half a folder would otherwise pass for
        // all of it.
        r = {};
        r.Problem = FolderProblem::CannotList;
        r.SystemError = ec.message();
        return r;
    }
    // Directory order is arbitrary; sorting gives the pictures the same order on each run, with 2
    // before 10.
    std::sort(pictures.begin(), pictures.end(), [](const fs::path& a, const fs::path& b) {
        return NaturalLess(QString::fromStdString(a.filename().string()),
                           QString::fromStdString(b.filename().string()));
    });
    std::sort(r.Others.begin(), r.Others.end());
    std::sort(r.Special.begin(), r.Special.end());
    // Others and Special stay filled here, so the caller can still say what the folder does hold.
    if (pictures.empty()) r.Problem = FolderProblem::NoPictures;
    for (const fs::path& p : pictures) r.Pictures.push_back({p.string(), p.string(), p.stem().string()});
    return r;
}

std::string FolderProblemText(const FolderPictures& folder) {
    switch (folder.Problem) {
        case FolderProblem::None: return {};
        case FolderProblem::CannotList: return "cannot list the folder: " + folder.SystemError;
        case FolderProblem::NoPictures: return "no pictures in this folder";
    }
    return {};
}

// Compares text without regard to case and runs of digits by value: "img2" comes before "img10".
// std::sort needs a consistent order, so names that tie here are settled by the plain comparison
// at the end.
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
            // With leading zeros gone, more digits mean a larger number. The loops above leave one
            // digit standing, so "000" counts as "0". Nothing is converted to an integer, so long
            // runs cannot overflow.
            if (i2 - zi != j2 - zj) return i2 - zi < j2 - zj;
            // Both runs are now equally long, and comparing them as text gives their order by
            // value.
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
    // One name ran out first and comes first, as "img" before "img1". "img007" and "img7" both end
    // here with nothing left and go on to the last line.
    if ((a.size() - i) != (b.size() - j)) return a.size() - i < b.size() - j;
    return a < b;  // equal but for case or leading zeros: any fixed order
}

std::string BoardReport(int faces) {
    std::string s;
    for (const int side : {4, 6, 8}) {
        // Each face lies on two tiles, so the boards need 8, 18 and 32 faces.
        const int need = side * side / 2;
        s += std::to_string(side) + " x " + std::to_string(side) + " board: ";
        if (faces >= need)
            s += "yes (needs " + std::to_string(need) + " faces)\n";
        else
            s += "no (needs " + std::to_string(need) + " faces, " + std::to_string(need - faces) + " more)\n";
    }
    int bestW = 0, bestH = 0;
    // Tries the boards up to 8 x 8 with w at least h, skipping odd tile counts, which cannot be
    // paired. The strict comparison keeps the first of equal size: 12 faces allow 24 tiles,
    // reported as 6 x 4 and not 8 x 3.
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

// Reads the pictures on several threads and returns once all have ended. results[i] belongs to
// inputs[i], whatever order they finish in.
std::vector<PackedPhoto> ReadPhotos(const std::vector<PhotoInput>& inputs, const SetOptions& options,
                                    const std::function<void(std::size_t done)>& progress,
                                    const std::atomic<bool>* stop) {
    // Sized before the threads start and not resized after, so workers can write their own slots
    // without a lock.
    std::vector<PackedPhoto> results(inputs.size());
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    const auto work = [&] {
        // fetch_add hands out each index once. A worker that finishes early takes the next one, so
        // a slow picture does not hold the rest back.
        for (std::size_t i; (i = next.fetch_add(1)) < inputs.size();) {
            // Looked at between pictures: one being read is finished first. Slots not reached stay
            // default, with no error set, so a caller that stopped must not take them for pictures
            // read.
            if (stop != nullptr && stop->load()) return;
            results[i] = ReadOne(inputs[i], options);
            const std::size_t count = done.fetch_add(1) + 1;
            // Called on the worker threads, perhaps on several at once, and the counts may arrive
            // out of order.
            if (progress) progress(count);
        }
    };
    // Every core: what a picture holds while it is read is counted in the
    // decode budgets, so more workers only read more small pictures at once.
    const unsigned workers = std::max(std::thread::hardware_concurrency(), 1u);
    // Made before the threads start and gone after they are joined, so the handlers stay in place
    // for the whole of the reading.
    const CatchDecoderLines catchLines;
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread works too: three pictures on eight cores start two
    // threads.
    for (unsigned t = 1; t < workers && t < inputs.size(); ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    return results;
}

// Pairs each picture with the first earlier one of the same bytes, the later index first. Copies
// at 0, 3 and 5 give (3, 0) and (5, 0).
std::vector<std::pair<std::size_t, std::size_t>> SamePictures(const std::vector<PackedPhoto>& photos) {
    std::vector<std::pair<std::size_t, std::size_t>> same;
    // From a block's hash to its index. A multimap, since different blocks can share a hash; the
    // bytes themselves decide below.
    std::multimap<std::size_t, std::size_t> seen;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        const std::vector<std::uint8_t>& block = photos[i].Block;
        // Pictures that failed have no block and would otherwise all be the same as one another.
        if (block.empty()) continue;
        const std::size_t h =
            std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(block.data()), block.size()));
        const auto [lo, hi] = seen.equal_range(h);
        for (auto it = lo; it != hi; ++it)
            if (photos[it->second].Block == block) {
                same.emplace_back(i, it->second);
                break;
            }
        seen.emplace(h, i);
    }
    return same;
}

// Compares each picture with the earlier ones and reports the first that looks alike, so a picture
// appears at most once as the later of a pair. The work grows with the square of the count, on
// looks of 66 x 46.
std::vector<Alike> AlikePictures(const std::vector<PackedPhoto>& photos) {
    std::vector<Alike> alike;
    for (std::size_t i = 0; i < photos.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            // Identical blocks are left to SamePictures, so a pair is not reported twice.
            if (photos[i].Look.isNull() || photos[i].Block == photos[j].Block) continue;
            if (const int d = LookDifference(photos[i].Look, photos[j].Look); d < kAlikeBelow) {
                alike.push_back({i, j, d});
                break;
            }
        }
    return alike;
}

// inputs and photos run in parallel: photos[i] is the picture of inputs[i]. photos is taken by
// value because its blocks are moved out, which spares a second copy of the whole set.
std::vector<std::uint8_t> SetLibrary(const std::vector<PhotoInput>& inputs, std::vector<PackedPhoto> photos,
                                     const SetOptions& options) {
    std::vector<pictures::LibraryItem> items(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        pictures::LibraryItem& item = items[i];
        item.Name = text::Utf8ToCp1251(inputs[i].Name);
        item.Transparent = options.Key.has_value();
        // QRgb has red in the higher byte, TColor here in the lowest: 0xFF102030 becomes 0x302010.
        // The alpha is dropped.
        if (const std::optional<QRgb> key = options.Key)
            item.TransparentColor =
                static_cast<pictures::TColor>(qRed(*key) | (qGreen(*key) << 8) | (qBlue(*key) << 16));
        item.PictureData = std::move(photos[i].Block);
    }
    return pictures::WriteLibrary(items);
}

QSize WithinPictureLimits(QSize size) {
    // Measured as a 24-bit bitmap with its padded rows, in 64-bit numbers so that large sizes do
    // not overflow.
    const auto fits = [](std::int64_t w, std::int64_t h) {
        return w <= pictures::kMaxPictureSide && h <= pictures::kMaxPictureSide &&
               pictures::DibStride(static_cast<std::uint64_t>(w), 24) * static_cast<std::uint64_t>(h) <=
                   pictures::kMaxPictureBytes;
    };
    if (size.isEmpty() || fits(size.width(), size.height())) return size;
    // Shrink the longer side step by step from the side limit: a few hundred
    // tries at most, each exact.
    const double aspect = static_cast<double>(size.width()) / size.height();
    // With a side limit of 16384, 40000 x 100 has the aspect 400 and is first tried as 16384 x 40.
    // The shorter side is worked out anew from the original aspect at each try, so rounding does
    // not add up, and it does not fall below 1.
    for (std::int64_t longer = std::min<std::int64_t>(std::max(size.width(), size.height()), pictures::kMaxPictureSide);
         longer > 1; --longer) {
        std::int64_t w = longer, h = longer;
        if (aspect >= 1)
            h = std::max<std::int64_t>(1, static_cast<std::int64_t>(longer / aspect));
        else
            w = std::max<std::int64_t>(1, static_cast<std::int64_t>(longer * aspect));
        if (fits(w, h)) return {static_cast<int>(w), static_cast<int>(h)};
    }
    return {1, 1};
}

// Tells by the first bytes whether an existing file is something other than a library, so that
// PackPhotos does not write over it.
bool IsNotALibrary(const std::string& path) {
    files::RegularFile file(path);     // a FIFO must not hold the pack up
    if (!file.IsOpen()) return false;  // the loader reports why it cannot be opened
    std::uint8_t head[96] = {};
    std::size_t got = 0;
    // One read may bring fewer bytes than asked for. The loop goes on until the buffer is full,
    // the file ends (0) or reading fails (negative).
    for (long n; got < sizeof head && (n = file.Read(head + got, sizeof head - got)) > 0;)
        got += static_cast<std::size_t>(n);
    const std::span<const std::uint8_t> bytes(head, got);
    const std::optional<std::size_t> start = pictures::LibraryStreamOffset(bytes);
    // Short files count as not a library: four bytes must be there after the start before they are
    // compared.
    return !start || got - *start < 4 || std::memcmp(head + *start, "TPF0", 4) != 0;
}

// Goes from checks that touch nothing, through a temporary file and the reading, to one Commit at
// the end; each return before that leaves the output as it was. The first input is the tile back,
// the others are faces.
PackResult PackPhotos(const PackJob& job) {
    PackResult r;
    const auto stopped = [&] { return job.Stop != nullptr && job.Stop->load(); };
    const std::string& output = job.Output;
    std::error_code ec;
    if (fs::is_directory(output, ec)) {
        r.End = PackEnd::OutputRefused;
        r.Refused = OutputRefusal::IsAFolder;
        return r;
    }
    // A photo named first by mistake (pack *.jpg) is no place for a library.
    if (fs::is_regular_file(output, ec) && fs::file_size(output, ec) > 0 && IsNotALibrary(output)) {
        // An empty file is let through, as there is nothing in it to lose.
        r.End = PackEnd::OutputRefused;
        r.Refused = OutputRefusal::NotALibrary;
        return r;
    }
    // Compares the files themselves, not their paths, so an input reached through a link is found
    // too. An output that does not exist yet gives an error in ec and counts as different.
    for (const PhotoInput& input : job.Inputs)
        if (fs::equivalent(output, input.Path, ec)) {
            r.End = PackEnd::OutputRefused;
            r.Refused = OutputRefusal::IsAnInput;
            return r;
        }

    // What a pack killed before its end left behind.
    files::RemoveStaleTemporaries(files::LinkTarget(output));
    LibraryOutput file(output);
    // Opened before the pictures are read, so a folder that cannot be written to shows at once and
    // not after the long decoding.
    if (!file.Open(r.WriteError)) {
        r.End = PackEnd::CannotWrite;
        return r;
    }
    if (job.Opened) job.Opened(file.TempPath());

    std::vector<PackedPhoto> read = ReadPhotos(job.Inputs, job.Options, job.Progress, job.Stop);
    // Must come before the results are looked at: the pictures skipped by a stop have no error and
    // would be kept as if read.
    if (stopped()) {
        r.End = PackEnd::Stopped;
        return r;
    }
    // Indices into job.Inputs of the pictures that were read. What is reported later is translated
    // back through it.
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < job.Inputs.size(); ++i)
        if (read[i].Error.empty())
            kept.push_back(i);
        else
            r.Failed.emplace_back(i, read[i].Error);
    // The back is no face: kept {0, 1, 3} makes two faces. Without the back the count is 0.
    r.Faces = kept.empty() || kept.front() != 0 ? 0 : kept.size() - 1;
    const bool backFailed = !read.empty() && !read[0].Error.empty();
    // A back that cannot be read ends the pack under either setting. Failed faces, and those the
    // caller met before, end it just under FailThePack.
    if (backFailed || (job.Unreadable == UnreadablePictures::FailThePack && (!r.Failed.empty() || job.FailedBefore))) {
        r.End = PackEnd::Unreadable;
        return r;
    }
    if (r.Faces < job.LeastFaces) {
        r.End = PackEnd::TooFewFaces;
        return r;
    }

    std::vector<PhotoInput> inputs;
    std::vector<PackedPhoto> photos;
    for (const std::size_t i : kept) {
        if (!read[i].Note.empty()) r.Notes.emplace_back(i, read[i].Note);
        inputs.push_back(job.Inputs[i]);
        photos.push_back(std::move(read[i]));
    }
    // Has to come before SetLibrary, which moves the blocks out. The pairs count within photos:
    // with kept {0, 2, 3}, the pair (2, 1) is reported as (3, 2).
    if (job.CompareFaces) {
        for (const auto& [later, earlier] : SamePictures(photos)) r.SameFaces.emplace_back(kept[later], kept[earlier]);
        for (const Alike& a : AlikePictures(photos))
            r.AlikeFaces.push_back({kept[a.Later], kept[a.Earlier], a.Difference});
    }
    const QSize first(photos.front().Width, photos.front().Height);
    if (std::all_of(photos.begin(), photos.end(),
                    [&](const PackedPhoto& p) { return QSize(p.Width, p.Height) == first; }))
        r.CommonSize = first;
    // The last chance to stop: once Commit has begun, it runs to its end.
    if (stopped()) {
        r.End = PackEnd::Stopped;
        return r;
    }
    if (!file.Commit(SetLibrary(inputs, std::move(photos), job.Options), r.WriteError)) {
        r.End = PackEnd::CannotWrite;
        return r;
    }
    r.End = PackEnd::Written;
    return r;
}

// file_ is built from the member output_, as the parameter has been moved from by then. output_
// must therefore be declared before file_ in the class.
LibraryOutput::LibraryOutput(std::string output) : output_(std::move(output)), file_(output_) {}

bool LibraryOutput::Open(std::string& error) {
    return Try([&] { file_.Open(); }, error);
}

// Writes the bytes to the temporary file, loads them back as a library, and then lets them take
// the output's place. On false, error says why.
bool LibraryOutput::Commit(const std::vector<std::uint8_t>& bytes, std::string& error) {
    if (bytes.size() > pictures::kMaxLibraryFileBytes) {
        file_.Cancel();
        // Megabytes rounded up, so a set one byte over the limit is not shown as being just at it.
        error = "cannot write " + output_ + ": the set would take " +
                std::to_string((bytes.size() + (1 << 20) - 1) >> 20) + " MB and the game reads libraries of at most " +
                std::to_string(pictures::kMaxLibraryFileBytes >> 20) +
                " MB; fit the pictures to the tile (--fit crop or pad) or pack fewer (nothing written)";
        return false;
    }
    // A twin NAME@2x.dxg carries the mark of the library NAME.dxg beside
    // it, which the game checks before it takes the twin for the library's.
    std::vector<std::uint8_t> twin;
    if (const auto library = files::OnceNamed(output_)) {
        try {
            const pictures::ByteBlock libraryBytes = pictures::ReadWholeFile(*library);
            // The mark is set in a copy, since bytes belongs to the caller and stays unchanged.
            twin = bytes;
            pictures::MarkAsTwinOf(twin, libraryBytes.Bytes);
        } catch (const pictures::ReadError&) {
            twin.clear();  // no library beside it: a twin of nothing, never drawn
        }
    }
    // An empty twin means that the output is no twin or has no library beside it; then the bytes
    // go out as they came.
    const std::vector<std::uint8_t>& written = twin.empty() ? bytes : twin;
    if (!Try([&] { file_.Write(std::string_view(reinterpret_cast<const char*>(written.data()), written.size())); },
             error))
        return false;
    // What the game would make of it, before it takes the library's place.
    try {
        // This reads the temporary file from disk, so a set the loader refuses is found while the
        // old library is still in place.
        pictures::TPictureCollection list;
        if (pictures::LoadTileLibrary(list, file_.TempPath()) != pictures::LoadTilesResult::Loaded)
            throw pictures::ReadError(pictures::ReadErrorKind::Malformed, "it holds fewer than two pictures");
    } catch (const pictures::ReadError& e) {
        file_.Cancel();
        error =
            "cannot write " + output_ + ": the game could not read the set back: " + e.what() + " (nothing written)";
        return false;
    }
    // The old twin is removed after this has succeeded; doing it earlier would lose the twin when
    // the new library fails to arrive.
    if (!Try([&] { file_.Commit(); }, error)) return false;
    // The old library's twin is not the new one's: it goes with it.
    files::RealFileSystem().Remove(files::TwiceNamed(output_));
    return true;
}

// Turns a FileError from the step into a message naming the step and the path. Other exceptions
// pass through to the caller.
template <typename Step>
bool LibraryOutput::Try(Step step, std::string& error) {
    try {
        step();
        return true;
    } catch (const files::FileError& e) {
        error = "cannot write " + output_ + ": " + e.code().message() + " (" + e.Step() + " " + e.Path() + ")";
        return false;
    }
}

}  // namespace zt::photos
