// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Settings.h"

#include <limits>
#include <utility>

#include "files/FileNames.h"
#include "files/RegularFile.h"
#include "files/SaveMerged.h"
#include "records/IniFile.h"

namespace zt::records {

namespace {

constexpr std::string_view kSection = "Main";
constexpr std::int32_t kMaxBoardSide = 16;  // the board grid

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::int32_t BoardSide(const IniFile& ini, std::string_view key) {
    const auto text = ini.ReadString(kSection, key);
    if (!text) return kDefaultBoardSide;
    const auto value = ParseWholeNumber(*text);
    // 0 stays: the deal turns it into 2. Anything off the grid is not a size.
    if (!value || *value < 0 || *value > kMaxBoardSide) return kDefaultBoardSide;
    return *value;
}

std::int32_t ZoomPercent(const IniFile& ini) {
    const auto text = ini.ReadString(kSection, "Zoom");
    const auto value = text ? ParseWholeNumber(*text) : std::nullopt;
    if (!value || *value < kDefaultZoom || *value > kMaxZoom) return kDefaultZoom;
    return *value;
}

}  // namespace

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    const std::string_view rest = text.substr(i);
    std::size_t digitsAt = 0;
    if (rest.starts_with('$')) {
        digitsAt = 1;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        digitsAt = 2;
    }
    if (digitsAt != 0) {
        const std::string_view digits = rest.substr(digitsAt);
        if (digits.empty()) return std::nullopt;
        std::uint64_t value = 0;
        for (char c : digits) {
            const int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(d);
            if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        }
        auto bits = static_cast<std::uint32_t>(value);
        if (negative) bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }

    if (rest.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

namespace {

bool Flag(const IniFile& ini, const char* key) {
    return ParseWholeNumber(ini.ReadString(kSection, key).value_or("0")).value_or(0) != 0;
}

// A choice the player made: "1" while on, no line while off, and whatever
// stands in the file kept as it is while the run did not change it.
void WriteChoice(IniFile& ini, const char* key, bool now, bool asRead) {
    if (now == asRead) return;
    if (now) {
        ini.WriteString(kSection, key, "1");
    } else {
        ini.DeleteKey(kSection, key);
    }
}

Settings FromIni(const IniFile& ini) {
    Settings s;
    s.LibName = ini.ReadString(kSection, "LibName").value_or("");
    s.Width = BoardSide(ini, "Width");
    s.Height = BoardSide(ini, "Height");
    s.Zoom = ZoomPercent(ini);
    s.FullScreen = Flag(ini, "FullScreen");
    s.Sound = Flag(ini, "Sound");
    s.ShowTime = Flag(ini, "ShowTime");
    return s;
}

// The first of duplicate sections and keys wins, so what a prefix of the file
// says of [Main] is final once the section has ended inside it, or once all
// three keys have been found in it.
bool MainIsFinal(const IniFile& ini) {
    if (ini.SectionIsClosed(kSection)) return true;
    for (const char* key : {"LibName", "Width", "Height"}) {
        if (!ini.ReadString(kSection, key)) return false;
    }
    return true;
}

}  // namespace

LoadedSettings ReadSettingsFile(const std::string& iniPath, std::size_t maxBytes) {
    LoadedSettings loaded;
    files::FileRead read = files::ReadRegularFile(iniPath, maxBytes);
    switch (read.Status) {
        case files::ReadStatus::Ok: loaded.Values = FromIni(IniFile(std::move(read.Bytes))); break;
        case files::ReadStatus::Missing: break;
        case files::ReadStatus::Unreadable: loaded.Problem = SettingsProblem::Unreadable; break;
        case files::ReadStatus::TooLarge: {
            // Whole lines only: the limit may cut the last one short.
            const auto lastBreak = read.Bytes.rfind('\n');
            read.Bytes.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
            const IniFile ini(std::move(read.Bytes));
            if (MainIsFinal(ini)) {
                loaded.Values = FromIni(ini);
            } else {
                loaded.Problem = SettingsProblem::TooLarge;
            }
            break;
        }
    }
    return loaded;
}

Settings LoadSettings(const std::string& iniPath) { return ReadSettingsFile(iniPath).Values; }

void SaveSettings(const std::string& iniPath, const Settings& s, const Settings& asRead, files::FileSystem& fs,
                  std::size_t maxBytes) {
    const auto merge = [&s, &asRead](const std::optional<std::string>& current) {
        IniFile ini(current.value_or(""));
        // A path with a line break cannot live in the file; an empty one at
        // least keeps the other lines intact (the next start then opens the
        // bundled library, as when the settings name none).
        const bool storable = s.LibName.find_first_of("\r\n") == std::string::npos;
        ini.WriteString(kSection, "LibName", storable ? s.LibName : std::string());
        ini.WriteString(kSection, "Width", std::to_string(s.Width));
        ini.WriteString(kSection, "Height", std::to_string(s.Height));
        // Only a player who chose them finds these keys in the file, and
        // whatever stands there is left alone by a run that did not change it.
        if (s.Zoom != asRead.Zoom) {
            if (s.Zoom != kDefaultZoom) {
                ini.WriteString(kSection, "Zoom", std::to_string(s.Zoom));
            } else {
                ini.DeleteKey(kSection, "Zoom");
            }
        }
        WriteChoice(ini, "FullScreen", s.FullScreen, asRead.FullScreen);
        WriteChoice(ini, "Sound", s.Sound, asRead.Sound);
        WriteChoice(ini, "ShowTime", s.ShowTime, asRead.ShowTime);
        return ini.Text();
    };
    files::SaveMerged(iniPath, maxBytes, merge, "Unable to write to " + files::FullPath(iniPath), fs);
}

void SaveSettings(const std::string& iniPath, const Settings& s, files::FileSystem& fs) {
    SaveSettings(iniPath, s, Settings{}, fs);
}

}  // namespace zt::records
