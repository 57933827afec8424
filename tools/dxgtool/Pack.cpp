// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/dxgtool/Pack.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>

#include "files/FileNames.h"
#include "photos/Fit.h"
#include "photos/PhotoSet.h"

namespace zt::dxgtool {
namespace {

namespace fs = std::filesystem;
using namespace photos;

// Takes "WxH" with a small or capital x and gives nullopt for anything else. The split is at the
// first x, so in "1x2x3" the height would be "2x3", which number() refuses.
std::optional<QSize> ParseSize(std::string_view s) {
    const auto x = s.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    // Gives -1 for an empty part, for more than four characters and for anything but digits, signs
    // and spaces included. The limit of four keeps v at 9999 or less, so it cannot overflow; the
    // -1 then fails the range test below.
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

// gOldActions is filled and read by the same index as this list, so constructor and destructor
// must both walk it in this order.
constexpr int kCleanUpSignals[] = {SIGINT, SIGTERM, SIGHUP};
// A signal handler can be given no argument of ours and must not touch a std::string, so the path
// lies in a fixed global buffer. An empty string means that no handlers are installed. There is
// one buffer for the process, so one RemoveOnSignal can be active at a time.
char gRemoveOnSignal[PATH_MAX];
struct sigaction gOldActions[std::size(kCleanUpSignals)];

// Calls only functions that are allowed in a signal handler. After the file is gone it restores
// the default action and raises the signal again, so that the process ends by that signal and the
// shell or parent sees it as interrupted, not as a normal exit.
extern "C" void RemoveAndEnd(int sig) {
    ::unlink(gRemoveOnSignal);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

// Folders add their pictures in natural order; a missing path stays an input,
// so that it is reported with the reason like any unreadable picture.
void Expand(const std::string& arg, std::vector<PhotoInput>& inputs, std::vector<std::string>& errors,
            std::ostream& err) {
    // With the error_code form a missing or unreadable path is simply "no folder" and does not
    // throw.
    std::error_code ec;
    if (!fs::is_directory(arg, ec)) {
        inputs.push_back(PictureFile(arg));
        return;
    }
    FolderPictures folder = ListFolder(arg);
    // Names at most five of the files left out: of seven, the first five are listed and ", ..."
    // stands for the rest, while the count still says 7.
    const auto note = [&](const std::vector<std::string>& files, const char* one, const char* many) {
        if (files.empty()) return;
        err << "note: " << arg << ": left out " << files.size() << (files.size() == 1 ? one : many);
        for (std::size_t i = 0; i < files.size() && i < 5; ++i) err << (i ? ", " : " ") << files[i];
        if (files.size() > 5) err << ", ...";
        err << "\n";
    };
    note(folder.Others, " file that is not a picture:", " files that are not a picture:");
    note(folder.Special, " special file (a FIFO, device or socket):", " special files (FIFOs, devices or sockets):");
    // Collected instead of thrown, so that the other arguments are still looked at and the user
    // gets all the problems in one run. Pack passes on that there were some as FailedBefore.
    if (folder.Problem != FolderProblem::None) {
        errors.push_back(arg + ": " + FolderProblemText(folder));
        return;
    }
    inputs.insert(inputs.end(), folder.Pictures.begin(), folder.Pictures.end());
}

}  // namespace

// When the path is refused, the buffer stays empty and no handler is set; the destructor
// recognises that by the empty buffer.
RemoveOnSignal::RemoveOnSignal(const std::string& path) {
    if (path.empty() || path.size() >= sizeof gRemoveOnSignal) return;  // never cut: it would name another file
    // The path, with its closing zero, must be in place before the first sigaction, because a
    // signal can arrive right after it.
    std::memcpy(gRemoveOnSignal, path.c_str(), path.size() + 1);
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kCleanUpSignals); ++i)
        ::sigaction(kCleanUpSignals[i], &action, &gOldActions[i]);
}

RemoveOnSignal::~RemoveOnSignal() {
    if (gRemoveOnSignal[0] == '\0') return;
    // The earlier actions go back first and the path is cleared after that, so the handler is not
    // left installed with an empty path.
    for (std::size_t i = 0; i < std::size(kCleanUpSignals); ++i)
        ::sigaction(kCleanUpSignals[i], &gOldActions[i], nullptr);
    gRemoveOnSignal[0] = '\0';
}

// Accepts one to six hex digits after 0x, 0X or #, and reads them as a number: #FF8000 gives
// 0xFFFF8000. A colour without a prefix is refused.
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
        // Shifts the digits so far by one hex place and adds the new one: "1A" gives 1, then 1 *
        // 16 + 10 = 26. Six digits fill 24 bits at most, which leaves the top byte free for the
        // alpha.
        rgb = rgb * 16 + static_cast<QRgb>(v);
    }
    // The alpha is set to opaque, since the option's text has no place for it.
    return 0xFF000000u | rgb;
}

// Works in three steps: read the options, collect the inputs, then let PackPhotos do the work and
// turn its result into messages. Usage errors are thrown before PackPhotos is called, so a wrong
// command line writes no library.
int Pack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    FitOptions fit;
    // The key and the background stay empty until given, whatever the order of the options.
    // Afterwards the background falls back from --background to the key and then to opaque white.
    std::optional<QRgb> key;
    std::optional<QRgb> background;
    std::optional<std::string> back;
    std::vector<std::string> names;
    std::vector<std::string> files;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Files and options may be mixed. An empty word, a single "-" and everything after "--"
        // count as files.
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
        // Splits at the first equals sign, so "--name=a=b" gives the name "a=b". "--name=" gives
        // an empty value, which is not the same as a missing one.
        if (const auto eq = a.find('='); eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
        }
        // The chain below treats whatever it does not test for as a colour, so an option added to
        // this list needs a branch of its own there.
        static const char* const kOptions[] = {"--transparent-color", "--name",   "--back", "--fit", "--size",
                                               "--background",        "--gravity"};
        if (std::find_if(std::begin(kOptions), std::end(kOptions), [&](const char* o) { return name == o; }) ==
            std::end(kOptions))
            throw UsageError{"unknown option " + name};
        // Takes the next word as it is, even if it starts with a dash, and moves i past it so that
        // it is not read again as a file. Unknown options are refused before this, so they do not
        // ask for a value.
        if (!value) {
            if (i + 1 >= args.size()) throw UsageError{name + " needs a value"};
            value = args[++i];
        }
        // Names add up in the order given; for the other options the last one wins.
        if (name == "--name") {
            names.push_back(*value);
        } else if (name == "--back") {
            back = *value;
        } else if (name == "--fit") {
            if (*value == "crop")
                fit.Mode = FitMode::Crop;
            else if (*value == "pad")
                fit.Mode = FitMode::Pad;
            else if (*value == "none")
                fit.Mode = FitMode::None;
            else
                throw UsageError{"bad --fit " + *value + " (expected crop, pad or none)"};
        } else if (name == "--gravity") {
            if (*value == "auto")
                fit.Gravity = Gravity::Auto;
            else if (*value == "center" || *value == "centre")
                fit.Gravity = Gravity::Centre;
            else if (*value == "top")
                fit.Gravity = Gravity::Top;
            else if (*value == "bottom")
                fit.Gravity = Gravity::Bottom;
            else
                throw UsageError{"bad --gravity " + *value + " (expected auto, center, top or bottom)"};
        } else if (name == "--size") {
            const auto size = ParseSize(*value);
            if (!size) throw UsageError{"bad size " + *value + " (expected WxH, at most 640x480)"};
            fit.Size = *size;
        } else {
            const auto color = ParseColor(*value);
            if (!color) throw UsageError{"bad colour " + *value + " (expected #RRGGBB or 0xRRGGBB)"};
            (name == "--background" ? background : key) = *color;
        }
    }
    // The first file is OUTPUT and the others are inputs, hence at least two.
    if (files.size() < 2) throw UsageError{"pack needs OUTPUT and at least one PICTURE or FOLDER"};
    // Transparent parts become the key, so that the board shows through them.
    fit.Background = background.value_or(key.value_or(0xFFFFFFFFu));

    PackJob job;
    job.Output = files[0];
    const std::string& output = job.Output;
    std::vector<std::string> errors;
    // The back must go in first: it is item 0 of the library, and the count of faces and the
    // places of the names below rely on that.
    job.Inputs.push_back(back ? PictureFile(*back) : BuiltInBack());
    for (std::size_t i = 1; i < files.size(); ++i) Expand(files[i], job.Inputs, errors, err);
    const std::vector<PhotoInput>& inputs = job.Inputs;
    const std::size_t faces = inputs.size() - 1;
    // Can be checked only now, because a folder's number of pictures is known after Expand.
    if (names.size() > faces) throw UsageError{"more --name options than pictures"};
    // Name 0 belongs to input 1, the first face. With two names and five faces, the last three
    // keep the names they came with.
    for (std::size_t i = 0; i < names.size(); ++i) job.Inputs[i + 1].Name = names[i];

    job.Options = {fit, key};
    job.Unreadable = UnreadablePictures::FailThePack;
    job.FailedBefore = !errors.empty();
    job.CompareFaces = true;
    // Declared outside the callback so that the handlers outlive it: they stay until Pack returns,
    // by whichever way.
    std::optional<RemoveOnSignal> removeTemporary;
    // The name of the temporary file is known only once PackPhotos has opened it, so the clean-up
    // is set up from this callback.
    job.Opened = [&](const std::string& temporary) { removeTemporary.emplace(temporary); };
    const PackResult r = PackPhotos(job);

    // Only Written goes on to the reports below; the other ends return 1 from within the switch.
    switch (r.End) {
        case PackEnd::OutputRefused:
            err << "error: cannot write " << output;
            if (r.Refused == OutputRefusal::IsAFolder)
                err << ": it is a folder; give the library a file name, such as "
                    << (fs::path(output) / "tiles.dxg").string() << "\n";
            else if (r.Refused == OutputRefusal::NotALibrary)
                err << ": it exists and is not a picture library; name a new file or a library to replace (nothing "
                       "written)\n";
            else
                err << ": it is also one of the pictures to pack (nothing written)\n";
            return 1;
        case PackEnd::CannotWrite: err << "error: " << r.WriteError << "\n"; return 1;
        case PackEnd::Unreadable: {
            // The numbers in the result are places in inputs, with the back as 0, so they can be
            // looked up there directly. Folder problems have no input and come from errors.
            for (const auto& [i, why] : r.Failed) err << "error: " << inputs[i].Shown << ": " << why << "\n";
            for (const std::string& e : errors) err << "error: " << e << "\n";
            err << "error: nothing written";
            // Counted among the player's pictures, the built-in back would make the sum look wrong.
            const std::size_t given = inputs.size() - (back ? 0 : 1);
            // With three pictures and the built-in back there are four inputs, and the message
            // counts three. If only folders failed, the count is left out.
            if (!r.Failed.empty()) err << " (" << r.Failed.size() << " of " << given << " pictures could not be read)";
            err << "\n";
            return 1;
        }
        case PackEnd::Stopped:
        case PackEnd::TooFewFaces: return 1;  // neither without a stop flag or a least count
        case PackEnd::Written: break;
    }
    // Notes and warnings go to err and leave the status at 0, because the library has been
    // written.
    for (const auto& [i, note] : r.Notes) err << "note: " << inputs[i].Shown << ": " << note << "\n";
    for (const auto& [later, earlier] : r.SameFaces)
        err << "warning: " << inputs[later].Shown << " is the same picture as " << inputs[earlier].Shown
            << (fit.Mode == FitMode::None ? "" : " after fitting") << "\n";
    for (const Alike& a : r.AlikeFaces)
        err << "warning: " << inputs[a.Later].Shown << " looks like " << inputs[a.Earlier].Shown
            << " on the 8 x 8 board (they differ by " << a.Difference
            << "/255 on average): players will hardly tell them apart\n";

    out << "wrote " << output << ": tile back and " << faces << (faces == 1 ? " face" : " faces");
    // The size is left out of the line when the result holds no valid common size.
    if (r.CommonSize.isValid()) out << ", " << r.CommonSize.width() << " x " << r.CommonSize.height();
    // BoardReport gets the number of faces without the back.
    out << "\n" << BoardReport(static_cast<int>(faces));
    return 0;
}

}  // namespace zt::dxgtool
