// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/IniFile.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "text/Cp1251.h"

namespace zt::records {

namespace {

// Splits initialization-file text into lines that each carry their own line break, and answers
// lookups and edits directly on that list, with no separate index of sections or keys. FindSection
// and SectionEnd bound a section by scanning for headers, and KeyValue parses a line again
// whenever it is looked at, so an edit leaves nothing else to keep in step. Reading, writing and
// deleting share these helpers and therefore agree on which line a name means. Text() joins the
// byte order mark, lines and breaks again, giving back the input exactly if nothing was edited.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsQuote(char c) { return c == '"' || c == '\''; }

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A value that trimming or quote stripping would change on the way back in.
bool NeedsQuotes(std::string_view value) {
    if (value != TrimBlanks(value)) return true;
    // KeyValue strips one matching pair, so 'a' with its quotes must be stored as "'a'" to come
    // back whole. A single quote character is too short to be stripped and needs no wrapping.
    return value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back();
}

// One allocation, and no '"literal" + std::string', on which GCC 12 at -O3
// reports a false -Wrestrict.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    std::string out;
    out.reserve(size);
    for (std::string_view part : parts) out += part;
    return out;
}

// Rejects names that would not parse back as written: a key a=b would be read as key a, and one
// starting with ';' as a comment. The empty test must come first, because front() needs a
// character.
void CheckName(std::string_view name) {
    if (name.empty() || name != TrimBlanks(name) || name.find_first_of("=[]\r\n") != std::string_view::npos ||
        name.front() == ';') {
        throw std::invalid_argument("unusable initialization-file name");
    }
}

}  // namespace

std::string_view TrimBlanks(std::string_view s) {
    // A carriage return counts too: a last line may end in one without its
    // '\n', and must read the same once a later write completes its break.
    constexpr const char* kBlanks = " \t\r";
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

bool IniNamesEqual(std::string_view a, std::string_view b) {
    // Bytes outside A-Z compare unchanged here, so identical names match whatever their script,
    // even those the Windows-1251 step below would refuse.
    if (a.size() == b.size()) {
        bool same = true;
        for (std::size_t i = 0; i < a.size() && same; ++i) same = AsciiLower(a[i]) == AsciiLower(b[i]);
        if (same) return true;
    }
    // Cyrillic letters fold through Windows-1251; text it cannot hold must
    // match exactly, since '?' would make different names equal.
    const std::string a1251 = text::Utf8ToCp1251(a);
    const std::string b1251 = text::Utf8ToCp1251(b);
    if (text::Cp1251ToUtf8(a1251) != a || text::Cp1251ToUtf8(b1251) != b) return false;
    return text::Cp1251EqualNoCase(a1251, b1251);
}

// The byte order mark is kept apart, since in front of '[' it would hide a header on the first
// line. "[A]\r\nx=1" becomes {"[A]", "\r\n"} and {"x=1", ""}; text ending in a line break adds no
// empty last line.
IniFile::IniFile(std::string_view text) {
    if (text.starts_with(kBom)) {
        bom_ = kBom;
        text.remove_prefix(kBom.size());
    }
    while (!text.empty()) {
        const auto nl = text.find('\n');
        if (nl == std::string_view::npos) {
            lines_.push_back({std::string(text), ""});
            break;
        }
        std::string_view body = text.substr(0, nl);
        const bool crlf = body.ends_with('\r');
        if (crlf) body.remove_suffix(1);
        lines_.push_back({std::string(body), crlf ? "\r\n" : "\n"});
        text.remove_prefix(nl + 1);
    }
}

std::optional<std::string_view> IniFile::SectionName(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.starts_with('[')) return std::nullopt;
    const auto close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // With '[' at index 0, close is at least 1, so the length cannot wrap. "[ab] x" has close = 3
    // and gives the two characters "ab"; whatever follows the bracket is ignored.
    return TrimBlanks(text.substr(1, close - 1));
}

std::optional<IniFile::KeyLine> IniFile::KeyValue(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
    // The first '=' divides the line, so "a=b=c" is key "a" with value "b=c". The views returned
    // point into the caller's text and last no longer than it does.
    const auto eq = text.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view key = TrimBlanks(text.substr(0, eq));
    if (key.empty()) return std::nullopt;
    std::string_view value = TrimBlanks(text.substr(eq + 1));
    // Quotes go after trimming, so blanks inside them survive.
    if (value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back()) {
        value = value.substr(1, value.size() - 2);
    }
    return KeyLine{key, value};
}

std::size_t IniFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i].text);
        if (name && IniNamesEqual(*name, section)) return i;
    }
    return std::string::npos;
}

// The header must be a real index: npos + 1 would wrap to 0, so callers test for npos first.
std::size_t IniFile::SectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < lines_.size() && !SectionName(lines_[i].text)) ++i;
    return i;
}

std::optional<std::string> IniFile::ReadString(std::string_view section, std::string_view key) const {
    const std::size_t header = FindSection(section);
    if (header == std::string::npos) return std::nullopt;
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const auto kv = KeyValue(lines_[i].text);
        // Copied, because the view points into lines_, which a later write may change or
        // reallocate.
        if (kv && IniNamesEqual(kv->key, key)) return std::string(kv->value);
    }
    return std::nullopt;
}

bool IniFile::LooksLikeIni() const {
    bool inSection = false;
    for (const Line& line : lines_) {
        if (line.text.find('\0') != std::string::npos) return false;
        // Past the first header a line is still checked for NUL bytes but for nothing else. A file
        // with no lines passes.
        if (inSection) continue;
        const std::string_view trimmed = TrimBlanks(line.text);
        if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') continue;
        if (!SectionName(line.text)) return false;
        inSection = true;
    }
    return true;
}

bool IniFile::SectionIsClosed(std::string_view section) const {
    const std::size_t header = FindSection(section);
    return header != std::string::npos && SectionEnd(header) < lines_.size();
}

std::string IniFile::NewLineEol() const {
    // New lines follow the file's own line breaks.
    for (const Line& line : lines_) {
        if (!line.eol.empty()) return line.eol;
    }
    return "\n";
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    CheckName(section);
    CheckName(key);
    if (HasLineBreak(value)) throw std::invalid_argument("a line break cannot be stored in an initialization file");
    // Both names and the value have been checked by now, so a rejected argument leaves the lines
    // untouched.
    const std::string stored = NeedsQuotes(value) ? Join({"\"", value, "\""}) : std::string(value);
    const std::string eol = NewLineEol();

    const std::size_t header = FindSection(section);
    if (header == std::string::npos) {
        if (!lines_.empty()) {
            // An unterminated last line must get its break first, or the new header would be glued
            // to it. "[A]\nx=1" thus gains a break, an empty line, then the new section.
            if (lines_.back().eol.empty()) lines_.back().eol = eol;
            if (!TrimBlanks(lines_.back().text).empty()) lines_.push_back({"", eol});
        }
        lines_.push_back({Join({"[", section, "]"}), eol});
        lines_.push_back({Join({key, "=", stored}), eol});
        return;
    }

    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const auto kv = KeyValue(lines_[i].text);
        if (!kv || !IniNamesEqual(kv->key, key)) continue;
        // Keep the line's own spelling of the key and its blanks around '='.
        std::string& text = lines_[i].text;
        // KeyValue accepted this line, so an '=' is present. For "Size = 10" and a new value 20,
        // eq is 5 and valueStart 7; the text is cut to "Size = " and becomes "Size = 20". Old
        // quotes and trailing blanks go with the old value.
        const auto eq = text.find('=');
        const auto valueStart = text.find_first_not_of(" \t", eq + 1);
        text.resize(valueStart == std::string::npos ? text.size() : valueStart);
        text += stored;
        return;
    }

    // After the section's last non-blank line, so a blank separator stays
    // in front of the next section.
    std::size_t at = end;
    while (at > header + 1 && TrimBlanks(lines_[at - 1].text).empty()) --at;
    // The loop stops at header + 1 at the lowest, so at - 1 is a valid index and may be the header
    // itself, as when the file is just "[A]" without a break.
    if (lines_[at - 1].eol.empty()) lines_[at - 1].eol = eol;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{Join({key, "=", stored}), eol});
}

bool IniFile::DeleteKey(std::string_view section, std::string_view key) {
    const std::size_t header = FindSection(section);
    if (header == std::string::npos) return false;
    const std::size_t end = SectionEnd(header);
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(header + 1);
    const auto last = lines_.begin() + static_cast<std::ptrdiff_t>(end);
    // Kept lines move forward in their order, each with its own break, and the range ends at the
    // section's end, so the same key in other sections stays.
    const auto kept = std::remove_if(first, last, [key](const Line& line) {
        const auto kv = KeyValue(line.text);
        return kv && IniNamesEqual(kv->key, key);
    });
    if (kept == last) return false;
    lines_.erase(kept, last);
    return true;
}

std::string IniFile::Text() const {
    std::string out = bom_;
    for (const Line& line : lines_) {
        out += line.text;
        out += line.eol;
    }
    return out;
}

}  // namespace zt::records
