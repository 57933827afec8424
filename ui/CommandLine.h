// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own command line, read once before the application object
// exists, so that --help and --version need no display. Qt's own options
// (-platform, -style, ...) pass through untouched for Qt to read.
#include <optional>
#include <string>
#include <vector>

#include "ui/Language.h"

namespace zt::ui {

// Texts to print and the code to exit with: 0 for --help and --version, 2
// for anything the game and Qt do not take.
struct CommandLineOutcome {
    int ExitCode = 0;
    std::string Out;  // for standard output
    std::string Err;  // for standard error
};

// What a command line that starts the game asks of the start: a preset board
// (--small, --medium, --large, as the desktop entry's actions give them) and
// a picture library to open (`zantrope FILE.dxg`, as a file manager gives it).
struct StartRequest {
    int Preset = -1;  // 0 small, 1 medium, 2 large; -1 none
    std::string Library;
};

// The window's size for this run (--zoom=PERCENT, --fullscreen); nullopt
// leaves it to the settings.
struct WindowChoice {
    std::optional<int> ZoomPercent;
    std::optional<bool> FullScreen;
};

// One run's command line. Of repeated options the last one counts.
struct CommandLine {
    // Set: the game does not start (print, exit) and the rest stays empty.
    std::optional<CommandLineOutcome> Exit;
    StartRequest Start;
    WindowChoice Window;
    // --language=CODE; nullopt follows the desktop.
    std::optional<Language> ForcedLanguage;

    // The language of this run: the one forced, else the desktop's.
    Language StartLanguage() const;
};

CommandLine ReadCommandLine(const std::vector<std::string>& args);
// The same over main's arguments.
CommandLine ReadCommandLine(int argc, char** argv);

// Prints the outcome's texts; returns its exit code.
int PrintOutcome(const CommandLineOutcome& outcome);

}  // namespace zt::ui
