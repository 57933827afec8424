// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An initialization file kept as its lines, so that a write changes one value
// and every other byte of the file stays where it was. Conventions of the
// Windows profile functions: names compared without regard to letter case,
// names and values trimmed, ';' lines are comments, the first of duplicate
// sections and keys wins, a value inside matching quotes loses the quotes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt::records {

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string_view text);

    // nullopt when the section or the key is missing.
    std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
    // True when the section is there and another section header follows it,
    // so that text after this one cannot add to it.
    bool SectionIsClosed(std::string_view section) const;

    // Replaces the value of the first matching key, or appends the key to the
    // first matching section, or appends the section. Names must be non-empty and
    // trimmed, not start with ';' and hold no '=', '[', ']' or line break; a value must hold
    // no line break (std::invalid_argument otherwise).
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Removes every line of the key from the first matching section, so no
    // later duplicate takes its place; false when there was none.
    bool DeleteKey(std::string_view section, std::string_view key);

    std::string Text() const;
    // Whether the text has the shape of an initialization file: no NUL
    // bytes, and nothing but blank lines and comments (';' or '#') before
    // the first section header; what follows is the sections' business, as
    // Windows reads it. A script or a binary file linked in under our name
    // fails this, and must not be replaced by our settings.
    bool LooksLikeIni() const;

private:
    struct Line {
        std::string text;  // without its line break
        std::string eol;   // "\n", "\r\n" or "" for a last line without one
    };
    struct KeyLine {
        std::string_view key;
        std::string_view value;
    };

    static std::optional<std::string_view> SectionName(std::string_view text);
    static std::optional<KeyLine> KeyValue(std::string_view text);
    // Index of the first section header with this name, or npos.
    std::size_t FindSection(std::string_view section) const;
    // Index past the last line of the section whose header is at `header`.
    std::size_t SectionEnd(std::size_t header) const;
    std::string NewLineEol() const;

    std::string bom_;
    std::vector<Line> lines_;
};

// Whitespace trimmed from names and values: blanks, tabs, carriage returns.
std::string_view TrimBlanks(std::string_view s);

// Comparison of section and key names without regard to letter case, for
// Latin and (through Windows-1251) Cyrillic letters.
bool IniNamesEqual(std::string_view a, std::string_view b);

}  // namespace zt::records
