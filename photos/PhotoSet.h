// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tile set from a folder or a choice of photos: which files go in and in
// what order, reading them on every core, and the library they make. What
// dxgtool pack and the game's own import share.
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/SaveFile.h"
#include "photos/Fit.h"

namespace zt::photos {

// One picture of the set.
struct PhotoInput {
    std::string Shown;  // as the user will recognise it in messages
    std::string Path;   // byte for byte, as the system names it
    std::string Name;   // the item's name, UTF-8
};

// The tile back of the game's own set, built in: item 0 unless one is given.
PhotoInput BuiltInBack();

// Why a folder gives no pictures.
enum class FolderProblem { None, CannotList, NoPictures };

// What a folder holds, pictures in natural name order. Hidden files and
// subfolders are passed over.
struct FolderPictures {
    std::vector<PhotoInput> Pictures;
    std::vector<std::string> Others;   // files that are not pictures, sorted
    std::vector<std::string> Special;  // FIFOs, devices, sockets: never opened
    FolderProblem Problem = FolderProblem::None;
    std::string SystemError;  // CannotList: what the system said
};
FolderPictures ListFolder(const std::string& folder);
// "no pictures in this folder", "cannot list the folder: ..."; empty when
// there is no problem. Without the folder's name: the caller names it.
std::string FolderProblemText(const FolderPictures& folder);

// A picture given by name: its file name without the extension names the item.
PhotoInput PictureFile(const std::string& path);

// By its extension, what a folder contributes: one of these, in any case.
bool HasPictureExtension(const std::filesystem::path& p);
QStringList PictureExtensions();  // ".jpg" and the like

// Natural order of file names: runs of digits compare by value ("2" before
// "10"), the rest ignoring letter case.
bool NaturalLess(const QString& a, const QString& b);

// The board sizes a set of faces can deal, as dxgtool pack prints them.
std::string BoardReport(int faces);

struct SetOptions {
    FitOptions Fit;
    std::optional<QRgb> Key;  // the colour key of every item, if any
};

struct PackedPhoto {
    std::string Error;                // why the picture could not be read; empty when it was
    std::string Note;                 // what was done to it beyond the fit (shrunk to the game's limit)
    std::vector<std::uint8_t> Block;  // the picture as stored in the library
    int Width = 0;
    int Height = 0;
    QImage Look;  // SmallestBoardLook of the picture
};

// Reads and fits every input, on all cores, each worker holding one picture
// at a time within the decode budgets. progress gets the count done so far, from the workers' threads.
// Once stop is set, pictures not yet begun are left out: their result has
// neither an error nor a block. What the decoders say while they read goes
// into the picture's error, never to the log; a warning fails the picture.
std::vector<PackedPhoto> ReadPhotos(const std::vector<PhotoInput>& inputs, const SetOptions& options,
                                    const std::function<void(std::size_t done)>& progress = {},
                                    const std::atomic<bool>* stop = nullptr);

// Pairs (later, earlier) of pictures that came out with the same pixels:
// they would make pairs that look alike but never match.
std::vector<std::pair<std::size_t, std::size_t>> SamePictures(const std::vector<PackedPhoto>& photos);

// Pairs of pictures that are not the same but look alike on the 8 x 8
// board (LookDifference below kAlikeBelow): players cannot tell them apart.
struct Alike {
    std::size_t Later, Earlier;
    int Difference;
};
std::vector<Alike> AlikePictures(const std::vector<PackedPhoto>& photos);

// The library's bytes: inputs[i] with the picture of photos[i], every one read.
std::vector<std::uint8_t> SetLibrary(const std::vector<PhotoInput>& inputs, std::vector<PackedPhoto> photos,
                                     const SetOptions& options);

// The largest size within the game's limits of one picture (16384 pixels a
// side, 64 MB stored) for a picture of size, keeping its shape; size itself
// when it is within them.
QSize WithinPictureLimits(QSize size);

// True when path can be opened but does not start like a picture library:
// a resource header, then the component stream's signature.
bool IsNotALibrary(const std::string& path);

// What a pack does with pictures it cannot read.
enum class UnreadablePictures {
    FailThePack,  // nothing is written; every one is named
    LeaveOut,     // the set is made of the others
};

// A pack from start to end, as dxgtool pack and the game's import both
// make one; where they differ, the difference is a field here.
struct PackJob {
    std::string Output;
    std::vector<PhotoInput> Inputs;  // the tile back first
    SetOptions Options;
    UnreadablePictures Unreadable = UnreadablePictures::FailThePack;
    bool FailedBefore = false;   // an input failed before the pack (a folder without pictures)
    std::size_t LeastFaces = 1;  // with fewer faces read, nothing is written
    bool CompareFaces = false;   // find faces that are the same or look alike
    // From the workers' threads: pictures read so far.
    std::function<void(std::size_t done)> Progress;
    // Once set, nothing more is read and nothing written.
    const std::atomic<bool>* Stop = nullptr;
    // The temporary library exists, under this name, until the pack ends.
    std::function<void(const std::string& temporary)> Opened;
};

enum class PackEnd {
    Written,
    Stopped,
    OutputRefused,  // the output is no place for a library: see PackResult::Refused
    CannotWrite,    // the output could not be opened or written: writeError
    Unreadable,     // pictures that could not be read fail the pack (or the back could not be)
    TooFewFaces,
};

// Why the output is no place for a library.
enum class OutputRefusal { None, IsAFolder, NotALibrary, IsAnInput };

struct PackResult {
    PackEnd End = PackEnd::Written;
    OutputRefusal Refused = OutputRefusal::None;
    std::string WriteError;                                      // "cannot write OUTPUT: why"
    std::vector<std::pair<std::size_t, std::string>> Failed;     // inputs not read, and why
    std::vector<std::pair<std::size_t, std::string>> Notes;      // what was done to a picture beyond the fit
    std::vector<std::pair<std::size_t, std::size_t>> SameFaces;  // (later, earlier) inputs, when compared
    std::vector<Alike> AlikeFaces;                               // as inputs, when compared
    std::size_t Faces = 0;                                       // faces read (and written, when Written)
    QSize CommonSize;                                            // every picture's size when they share one
};

// Checks the output, opens it (before a picture is read: a name that cannot
// be written fails at once), reads the pictures on all cores, then writes
// the library of those read. Inputs are named by their index in job.Inputs.
PackResult PackPhotos(const PackJob& job);

// The library is written through a temporary file beside its name, read
// back with the game's own reader, flushed and renamed into place, so a
// failed pack never leaves where the game looks half a library, or one the
// game cannot load. Opened before the pictures are read, so that a name
// that cannot be written fails at once.
class LibraryOutput {
public:
    explicit LibraryOutput(std::string output);
    bool Open(std::string& error);
    bool Commit(const std::vector<std::uint8_t>& bytes, std::string& error);
    const std::string& TempPath() const { return file_.TempPath(); }

private:
    template <typename Step>
    bool Try(Step step, std::string& error);

    std::string output_;
    files::SaveFile file_;
};

}  // namespace zt::photos
