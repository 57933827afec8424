// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "records/Settings.h"

#ifndef ZT_VERSION
// Used when the build defines no ZT_VERSION; --version then prints "zantrope 0".
#define ZT_VERSION "0"
#endif

namespace zt::ui {
namespace {

constexpr const char* kUsage =
    "Usage: zantrope [--help] [--version] [--small|--medium|--large] [--zoom=PERCENT]\n"
    "                [--fullscreen] [--language=CODE] [Qt options such as -platform NAME]\n"
    "                [LIBRARY.dxg]\n";

constexpr const char* kHelp =
    "Usage: zantrope [OPTION]... [LIBRARY.dxg]\n"
    "Zantrope, a memory game: turn the tiles over two at a time and find every\n"
    "pair in as few moves as you can. LIBRARY.dxg: play with this picture library.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "      --small, --medium, --large\n"
    "                 start a game on the 4 x 4, 6 x 6 or 8 x 8 board\n"
    "      --zoom=PERCENT  the window at PERCENT of 640 x 480, 100 to 1000\n"
    "                 (Ctrl+Plus, Ctrl+Minus and Ctrl+0 in the game)\n"
    "      --fullscreen  start in full screen (F11 in the game)\n"
    "      --language=CODE  the windows' language for this run: ru, en, de, fr,\n"
    "                 es, it, pt_BR, pl or uk; without it the desktop's when it\n"
    "                 is one of these, Russian for a C or POSIX locale, else English\n"
    "\n"
    "The toolkit's own options are accepted too, e.g. -platform offscreen,\n"
    "-style fusion, -reverse.\n"
    "\n"
    "Data: Quorvel.ini (settings) and Quorvel.cnf (best players) lie beside the\n"
    "executable when the bundled Zantrope.dxg lies there too (a portable copy);\n"
    "an installed game keeps them in $XDG_CONFIG_HOME/zantrope and\n"
    "$XDG_DATA_HOME/zantrope.\n"
    "See zantrope(6).\n";

// Qt's options that take a value as the next argument (or after "=").
constexpr std::array<std::string_view, 17> kQtValueOptions = {
    "platform", "platformpluginpath", "platformtheme", "plugin",      "qwindowgeometry",
    "geometry", "qwindowtitle",       "title",         "qwindowicon", "icon",
    "style",    "stylesheet",         "session",       "display",     "name",
    "visual",   "qmljsdebugger"};
// Qt's switches.
constexpr std::array<std::string_view, 6> kQtSwitches = {"reverse", "widgetcount", "testability",
                                                         "sync",    "nograb",      "dograb"};

// An exact, case-sensitive match; N is deduced, so one template serves both option tables whatever
// their lengths.
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view name) {
    for (std::string_view item : list)
        if (item == name) return true;
    return false;
}

// Out stays empty and the message goes into Err with exit code 2, so standard output carries
// nothing when the arguments are refused.
CommandLineOutcome UsageError(const std::string& what) { return {2, {}, "zantrope: " + what + "\n" + kUsage}; }

// The order matters: Read stores the index found here as StartRequest::Preset, so "--medium" at
// index 1 becomes preset 1.
constexpr std::array<std::string_view, 3> kPresets = {"--small", "--medium", "--large"};

// The value of --zoom=PERCENT, or nullopt when arg is not one that fits.
std::optional<int> ZoomOption(std::string_view arg) {
    constexpr std::string_view kZoom = "--zoom=";
    if (!arg.starts_with(kZoom)) return std::nullopt;
    arg.remove_prefix(kZoom.size());
    int percent = 0;
    const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), percent);
    // from_chars stops at the first character that is no digit, so the end must be checked too:
    // "150%" parses as 150 but leaves "%" and is refused. An empty value, a leading plus sign and
    // a number too large for int also give nullopt.
    if (error != std::errc() || end != arg.data() + arg.size()) return std::nullopt;
    // Both bounds are allowed values; anything outside them counts as no zoom at all, which Read
    // then turns into a usage error.
    if (percent < records::kDefaultZoom || percent > records::kMaxZoom) return std::nullopt;
    return percent;
}

// The value of --language=CODE, or nullopt when arg is not one that fits.
std::optional<Language> LanguageOption(std::string_view arg) {
    constexpr std::string_view kLanguage = "--language=";
    if (arg.starts_with(kLanguage)) return LanguageOfCode(arg.substr(kLanguage.size()));
    return std::nullopt;
}

// The outcome that ends the program, or nullopt with what the run asks in line.
std::optional<CommandLineOutcome> Read(const std::vector<std::string>& args, CommandLine& line) {
    StartRequest& start = line.Start;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") return CommandLineOutcome{0, kHelp, {}};
        if (arg == "--version") return CommandLineOutcome{0, std::string("zantrope ") + ZT_VERSION + "\n", {}};
        if (arg == "--fullscreen") {
            line.Window.FullScreen = true;
            continue;
        }
        if (const std::optional<int> percent = ZoomOption(arg)) {
            line.Window.ZoomPercent = percent;
            continue;
        }
        if (arg.starts_with("--zoom")) return UsageError("'" + arg + "': the zoom is --zoom=PERCENT, 100 to 1000");
        if (const std::optional<Language> language = LanguageOption(arg)) {
            line.ForcedLanguage = language;
            continue;
        }
        if (arg.starts_with("--language"))
            return UsageError("'" + arg + "': the language is --language=CODE, one of ru en de fr es it pt_BR pl uk");
        if (const auto preset = std::find(kPresets.begin(), kPresets.end(), arg); preset != kPresets.end()) {
            start.Preset = static_cast<int>(preset - kPresets.begin());
            continue;
        }
        // One library; "-" is no file name.
        if (!arg.empty() && !arg.starts_with('-') && start.Library.empty()) {
            start.Library = arg;
            continue;
        }
        // Qt reads "-option" and "--option" alike.
        std::string_view name(arg);
        if (name.size() < 2 || name[0] != '-') return UsageError("unexpected argument '" + arg + "'");
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        const std::string_view key = name.substr(0, equals);
        if (Contains(kQtValueOptions, key)) {
            if (equals == std::string_view::npos) {
                if (i + 1 >= args.size()) return UsageError("option '" + arg + "' needs a value");
                ++i;
            }
            continue;
        }
        if (Contains(kQtSwitches, key) && equals == std::string_view::npos) continue;
        return UsageError("unknown option '" + arg + "'");
    }
    return std::nullopt;
}

}  // namespace

Language CommandLine::StartLanguage() const { return ForcedLanguage.value_or(DesktopLanguage()); }

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    if (std::optional<CommandLineOutcome> exit = Read(args, line)) {
        CommandLine ends;
        ends.Exit = std::move(exit);
        return ends;
    }
    return line;
}

CommandLine ReadCommandLine(int argc, char** argv) {
    return ReadCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
}

int PrintOutcome(const CommandLineOutcome& outcome) {
    std::fputs(outcome.Out.c_str(), stdout);
    std::fputs(outcome.Err.c_str(), stderr);
    return outcome.ExitCode;
}

}  // namespace zt::ui
