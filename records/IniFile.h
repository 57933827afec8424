// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An initialization file kept as its text, so that a write changes one value
// and every other byte of the file stays where it was. Conventions of the
// Windows profile functions: names compared without regard to letter case,
// names and values trimmed, ';' lines are comments, the first of duplicate
// sections and keys wins, a value inside matching quotes loses the quotes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zt::records {

class IniFile {
public:
    IniFile() = default;
    // The text is all it keeps: a file of a million empty lines costs what
    // it weighs, not a million lines' bookkeeping.
    explicit IniFile(std::string text);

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

    const std::string& Text() const { return text_; }

private:
    // One line: [Begin, End) its text without the line break, Next where the
    // line after it begins (the text's end for the last line).
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        std::size_t Next = 0;
        bool HasBreak() const { return Next > End; }
    };
    struct KeyLine {
        std::string_view key;
        std::string_view value;
    };

    static std::optional<std::string_view> SectionName(std::string_view text);
    static std::optional<KeyLine> KeyValue(std::string_view text);
    // The line that begins at `at` (at most the text's size).
    Line LineAt(std::size_t at) const;
    std::string_view Body(const Line& line) const {
        return std::string_view(text_).substr(line.Begin, line.End - line.Begin);
    }
    std::size_t FirstLine() const;
    // The header line of the first section with this name, if any.
    std::optional<Line> FindSection(std::string_view section) const;
    // Where the section whose header is `header` ends: the next header's
    // start or the text's end.
    std::size_t SectionEnd(const Line& header) const;
    std::string NewLineEol() const;

    std::string text_;
};

// Whitespace trimmed from names and values: blanks, tabs, carriage returns.
std::string_view TrimBlanks(std::string_view s);

// Comparison of section and key names without regard to letter case, for
// Latin and (through Windows-1251) Cyrillic letters.
bool IniNamesEqual(std::string_view a, std::string_view b);

}  // namespace zt::records
