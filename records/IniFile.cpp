// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/IniFile.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "text/Cp1251.h"

namespace zt::records {

namespace {

// Edits an initialization file held as one string, scanning it from the start on each call and
// keeping no index between calls. LineAt cuts the text into lines, SectionName and KeyValue
// classify a line's body, and FindSection and SectionEnd bound the section that reading, writing
// and deleting then walk. Line offsets and the views Body returns refer to text_ as it stands, so
// a change to the text before them makes them stale.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsQuote(char c) { return c == '"' || c == '\''; }

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A value that trimming or quote stripping would change on the way back in.
bool NeedsQuotes(std::string_view value) {
    if (value != TrimBlanks(value)) return true;
    // A value "a" with its own quotes is stored as ""a""; KeyValue strips one pair and gives back
    // "a" with quotes.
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

void CheckName(std::string_view name) {
    // Such a name would not read back as written: a ']' closes a header early, an '=' ends a key
    // early, and a leading ';' turns a key line into a comment.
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
    if (a.size() == b.size()) {
        bool same = true;
        // Bytes outside A-Z are compared as they are, so identical UTF-8 names match here without
        // any conversion.
        for (std::size_t i = 0; i < a.size() && same; ++i) same = AsciiLower(a[i]) == AsciiLower(b[i]);
        if (same) return true;
    }
    // Letters of plain ASCII fold only among themselves.
    const auto ascii = [](std::string_view s) {
        for (char c : s) {
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        }
        return true;
    };
    if (ascii(a) || ascii(b)) return false;
    // Cyrillic letters fold through Windows-1251; text it cannot hold must
    // match exactly, since '?' would make different names equal.
    const std::string a1251 = text::Utf8ToCp1251(a);
    const std::string b1251 = text::Utf8ToCp1251(b);
    if (text::Cp1251ToUtf8(a1251) != a || text::Cp1251ToUtf8(b1251) != b) return false;
    return text::Cp1251EqualNoCase(a1251, b1251);
}

IniFile::IniFile(std::string text) : text_(std::move(text)) {}

// Scans start past the byte order mark; otherwise a header on the first line would not begin with
// '[' and would be missed.
std::size_t IniFile::FirstLine() const { return text_.starts_with(kBom) ? kBom.size() : 0; }

IniFile::Line IniFile::LineAt(std::size_t at) const {
    const auto nl = text_.find('\n', at);
    // Equal End and Next mark a line without a break, which is what HasBreak tests.
    if (nl == std::string::npos) return {at, text_.size(), text_.size()};
    // For "a=1\r\n" at 0, nl is 4, End 3 and Next 5. The nl > at test keeps an empty line from
    // looking at the character before its own start.
    const std::size_t end = (nl > at && text_[nl - 1] == '\r') ? nl - 1 : nl;
    return {at, end, nl + 1};
}

std::optional<std::string_view> IniFile::SectionName(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.starts_with('[')) return std::nullopt;
    const auto close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // Text after the first ']' is ignored. "[]" yields an empty name rather than nullopt, so it
    // still ends the section above it.
    return TrimBlanks(text.substr(1, close - 1));
}

std::optional<IniFile::KeyLine> IniFile::KeyValue(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
    // The first '=' splits the line: "a=b=c" has key a and value b=c.
    const auto eq = text.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view key = TrimBlanks(text.substr(0, eq));
    if (key.empty()) return std::nullopt;
    std::string_view value = TrimBlanks(text.substr(eq + 1));
    // The size test keeps a lone quote from serving as both ends. Trimming came first, so blanks
    // inside the quotes survive.
    if (value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back()) {
        value = value.substr(1, value.size() - 2);
    }
    return KeyLine{key, value};
}

std::optional<IniFile::Line> IniFile::FindSection(std::string_view section) const {
    for (std::size_t at = FirstLine(); at < text_.size();) {
        const Line line = LineAt(at);
        const auto name = SectionName(Body(line));
        if (name && IniNamesEqual(*name, section)) return line;
        at = line.Next;
    }
    return std::nullopt;
}

std::size_t IniFile::SectionEnd(const Line& header) const {
    std::size_t at = header.Next;
    while (at < text_.size()) {
        const Line line = LineAt(at);
        // A repeated header of the same name ends the section too, so keys under the duplicate are
        // not reached.
        if (SectionName(Body(line))) break;
        at = line.Next;
    }
    return at;
}

std::optional<std::string> IniFile::ReadString(std::string_view section, std::string_view key) const {
    const auto header = FindSection(section);
    if (!header) return std::nullopt;
    const std::size_t end = SectionEnd(*header);
    for (std::size_t at = header->Next; at < end;) {
        const Line line = LineAt(at);
        const auto kv = KeyValue(Body(line));
        // Returns a copy, which later edits cannot disturb; a key with nothing after '=' gives an
        // empty string, not nullopt.
        if (kv && IniNamesEqual(kv->key, key)) return std::string(kv->value);
        at = line.Next;
    }
    return std::nullopt;
}

bool IniFile::SectionIsClosed(std::string_view section) const {
    const auto header = FindSection(section);
    return header && SectionEnd(*header) < text_.size();
}

std::string IniFile::NewLineEol() const {
    // New lines follow the file's own line breaks; a new file gets those of
    // the files the game has always written.
    const auto nl = text_.find('\n', FirstLine());
    if (nl == std::string::npos) return "\r\n";
    // The first line break decides for the whole file, even if later ones differ.
    return nl > FirstLine() && text_[nl - 1] == '\r' ? "\r\n" : "\n";
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    CheckName(section);
    CheckName(key);
    // All checks come before the first edit, so a rejected call leaves the text unchanged.
    if (HasLineBreak(value)) throw std::invalid_argument("a line break cannot be stored in an initialization file");
    const std::string stored = NeedsQuotes(value) ? Join({"\"", value, "\""}) : std::string(value);
    const std::string eol = NewLineEol();

    const auto header = FindSection(section);
    if (!header) {
        if (text_.size() > FirstLine()) {
            // The last line, completed and followed by a blank one.
            std::size_t last = FirstLine();
            for (std::size_t at = last; at < text_.size(); at = LineAt(at).Next) last = at;
            const Line line = LineAt(last);
            if (!line.HasBreak()) text_ += eol;
            // After "x=1" without a break, the first eol completes the line and this one adds the
            // blank line. Appending does not move the offsets in line, so Body still sees "x=1".
            if (!TrimBlanks(Body(line)).empty()) text_ += eol;
        }
        text_ += Join({"[", section, "]", eol, key, "=", stored, eol});
        return;
    }

    const std::size_t end = SectionEnd(*header);
    // After the section's last non-blank line, so a blank separator stays
    // in front of the next section.
    std::size_t insertAt = header->Next;
    // With a header as the unbroken last line, the new key would otherwise be glued to it.
    bool breakMissing = !header->HasBreak();
    for (std::size_t at = header->Next; at < end;) {
        const Line line = LineAt(at);
        const std::string_view body = Body(line);
        const auto kv = KeyValue(body);
        if (kv && IniNamesEqual(kv->key, key)) {
            // Keep the line's own spelling of the key and its blanks around '='.
            const auto eq = body.find('=');
            const auto valueStart = body.find_first_not_of(" \t", eq + 1);
            // In "Name = old" the value starts at 7, so only "old" is replaced; with no value, the
            // new one goes at the body's end. Old quotes and trailing blanks go with the old
            // value.
            const std::size_t from = line.Begin + (valueStart == std::string_view::npos ? body.size() : valueStart);
            text_.replace(from, line.End - from, stored);
            return;
        }
        if (!TrimBlanks(body).empty()) {
            // Comment lines count as non-blank, so a new key goes after them as well.
            insertAt = line.Next;
            breakMissing = !line.HasBreak();
        }
        at = line.Next;
    }
    std::string added = Join({key, "=", stored, eol});
    // Only the text's last line can lack a break, so insertAt is then the text's end: "[a]\nx=1"
    // gains "\ny=2\n".
    if (breakMissing) added.insert(0, eol);
    text_.insert(insertAt, added);
}

bool IniFile::DeleteKey(std::string_view section, std::string_view key) {
    const auto header = FindSection(section);
    if (!header) return false;
    std::size_t end = SectionEnd(*header);
    bool deleted = false;
    for (std::size_t at = header->Next; at < end;) {
        const Line line = LineAt(at);
        const auto kv = KeyValue(Body(line));
        if (kv && IniNamesEqual(kv->key, key)) {
            text_.erase(line.Begin, line.Next - line.Begin);
            // The section's end moves back with the erased text; left as it was, the scan could
            // run on into the next section.
            end -= line.Next - line.Begin;
            deleted = true;
            // The following line now begins at the same offset, so at must not advance.
            continue;
        }
        at = line.Next;
    }
    return deleted;
}

}  // namespace zt::records
