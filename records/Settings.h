#pragma once
// The settings file: section "Main" with the picture library's path and the
// board's width and height.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/Files.h"

namespace zt::records {

struct Settings {
    std::string LibName;  // UTF-8
    std::int32_t Width = 4;
    std::int32_t Height = 4;
};

inline constexpr std::int32_t kDefaultBoardSide = 4;
// Ours is well under a kilobyte; a larger file is not ours and gives the
// defaults, which also bounds the memory its lines take.
inline constexpr std::size_t kMaxSettingsBytes = 16 * 1024 * 1024;

// A whole number as the settings file holds it: blanks, an optional sign, then
// decimal digits or hexadecimal ones after "$", "0x" or "0X". Hexadecimal
// takes up to 32 bits and wraps into the sign; a decimal number must fit a
// signed 32-bit integer. nullopt for anything else.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// Never fails: a missing or unreadable file, section, key or number gives the
// defaults, and a width or height below 0 or above 16 counts as missing.
Settings LoadSettings(const std::string& iniPath);

// Writes the three keys in one atomic replace of the file, keeping every other
// line of it. Throws SaveError("Unable to write to <full path>").
void SaveSettings(const std::string& iniPath, const Settings& s);
void SaveSettings(const std::string& iniPath, const Settings& s, FileSystem& fs);

}  // namespace zt::records
