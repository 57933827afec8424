// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file: section "Main" with the picture library's path and the
// board's width and height; the window's zoom and full screen, the sound and
// the time shown only when the player chose them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/SaveMerged.h"

namespace zt::records {

struct Settings {
    std::string LibName;  // UTF-8
    std::int32_t Width = 4;
    std::int32_t Height = 4;
    std::int32_t Zoom = 100;  // percent of 640 x 480
    bool FullScreen = false;
    bool Sound = false;     // sound effects on
    bool ShowTime = false;  // the game's time beside the moves
};

// Zoom percentages a file or the command line may ask for.
inline constexpr std::int32_t kDefaultZoom = 100;
inline constexpr std::int32_t kMaxZoom = 1000;

inline constexpr std::int32_t kDefaultBoardSide = 4;
// Ours is well under a kilobyte; of a larger file only this much is read,
// which bounds the memory its lines take, and it is never written over.
inline constexpr std::size_t kMaxSettingsBytes = 16 * 1024 * 1024;

// A whole number as the settings file holds it: blanks, an optional sign, then
// decimal digits or hexadecimal ones after "$", "0x" or "0X". Hexadecimal
// takes up to 32 bits and wraps into the sign; a decimal number must fit a
// signed 32-bit integer. nullopt for anything else.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// What kept the settings file from being read, for the window to tell.
enum class SettingsProblem : std::uint8_t {
    None,
    Unreadable,  // there, but it cannot be opened or read, or is no regular file
    TooLarge,    // over the limit, and [Main] does not stand whole within it
};

// The settings as read, and what to tell the user when the file is there but
// could not be read.
struct LoadedSettings {
    Settings Values;
    SettingsProblem Problem = SettingsProblem::None;
};

// Never fails: a missing or unreadable file, section, key or number gives the
// defaults, and a width or height below 0 or above 16 counts as missing,
// as does a zoom outside kDefaultZoom..kMaxZoom.
// A file over maxBytes still gives its [Main] section when that section
// stands whole within the limit.
LoadedSettings ReadSettingsFile(const std::string& iniPath, std::size_t maxBytes = kMaxSettingsBytes);
Settings LoadSettings(const std::string& iniPath);

// Writes the three keys into the file as it stands at the moment of saving
// (another copy of the program may have saved since this one started), under
// the save lock, keeping every other line of it. Zoom and FullScreen are
// touched only when they differ from `asRead`, what the run found at its
// start: written, or removed when back at the default; so are Sound and
// ShowTime. Throws
// files::SaveError("Unable to write to <full path>"); a file that cannot be
// read, or one over maxBytes, is then left as it is.
void SaveSettings(const std::string& iniPath, const Settings& s, const Settings& asRead,
                  files::FileSystem& fs = files::RealFileSystem(), std::size_t maxBytes = kMaxSettingsBytes);
// The same for a run that found the defaults.
void SaveSettings(const std::string& iniPath, const Settings& s, files::FileSystem& fs = files::RealFileSystem());

}  // namespace zt::records
