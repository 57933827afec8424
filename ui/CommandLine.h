// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own command line, looked at before the application object
// exists, so that --help and --version need no display. Qt's own options
// (-platform, -style, ...) pass through untouched for Qt to read.
#include <optional>
#include <string>
#include <vector>

#include "ui/Language.h"

namespace zt::ui {

struct CommandLineOutcome {
    int ExitCode = 0;
    std::string Out;  // for standard output
    std::string Err;  // for standard error
};

// nullopt: start the game. Otherwise print the texts and exit with the code:
// 0 for --help and --version, 2 for anything the game and Qt do not take.
std::optional<CommandLineOutcome> ReadCommandLine(const std::vector<std::string>& args);

// The same over main's arguments; prints and returns the exit code, or
// nullopt to go on.
std::optional<int> HandleCommandLine(int argc, char** argv);

// What a command line that starts the game asks of the start: a preset board
// (--small, --medium, --large, as the desktop entry's actions give them) and
// a picture library to open (`zantrope FILE.dxg`, as a file manager gives it).
struct StartRequest {
    int Preset = -1;  // 0 small, 1 medium, 2 large; -1 none
    std::string Library;
};
StartRequest ReadStartRequest(const std::vector<std::string>& args);

// The window's size for this run (--zoom=PERCENT, --fullscreen); nullopt
// leaves it to the settings. For arguments ReadCommandLine let through.
struct WindowChoice {
    std::optional<int> Zoom;
    std::optional<bool> FullScreen;
};
WindowChoice ReadWindowChoice(const std::vector<std::string>& args);
WindowChoice ReadWindowChoice(int argc, char** argv);

// The language forced for this run (--language=ru|en; the last one counts),
// nullopt to follow the desktop. For arguments ReadCommandLine let through.
std::optional<Language> ReadLanguageChoice(const std::vector<std::string>& args);
// The language of this run: the one forced, else the desktop's.
Language StartLanguage(const std::vector<std::string>& args);

}  // namespace zt::ui
