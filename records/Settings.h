// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file: section "Main" with the picture library's path and the
// board's width and height; the window's zoom and full screen only when the
// player chose them.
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

// The settings as read, and what to tell the user when the file is there but
// could not be read (empty when there is nothing to tell).
struct LoadedSettings {
    Settings Values;
    std::string Problem;
};

// Never fails: a missing or unreadable file, section, key or number gives the
// defaults, and a width or height below 0 or above 16 counts as missing,
// as does a zoom outside kDefaultZoom..kMaxZoom.
// A file over kMaxSettingsBytes still gives its [Main] section when that
// section stands whole within the limit.
LoadedSettings ReadSettingsFile(const std::string& iniPath);
Settings LoadSettings(const std::string& iniPath);

// The start-up messages of ReadSettingsFile, naming the file in full:
// kSettingsUnreadable and the path, then kSettingsTooLarge for a file over
// the limit. The window finds them by these words to show them translated.
inline constexpr const char* kSettingsUnreadable = "Не удалось прочитать файл настроек ";
inline constexpr const char* kSettingsTooLarge = ": он больше 16 МБ";
std::string SettingsTooLargeMessage(const std::string& iniPath);
std::string SettingsUnreadableMessage(const std::string& iniPath);

// Writes the three keys, and Zoom and FullScreen when they are not the
// defaults (removing them when they are), into the file as it stands at the moment of saving
// (another copy of the program may have saved since this one started), under
// the save lock, keeping every other line of it. Throws
// files::SaveError("Unable to write to <full path>"); a file that cannot be read, or
// one over kMaxSettingsBytes, is then left as it is.
void SaveSettings(const std::string& iniPath, const Settings& s, files::FileSystem& fs = files::RealFileSystem());

}  // namespace zt::records
