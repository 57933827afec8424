// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileNames.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace zt::files {

namespace {

// Resolves symbolic links one hop at a time and works on the text of paths. LinkTarget and
// OwnLinkTarget share this loop and differ only in whether a link's owner is checked before its
// text is read. The loop ends at the first path that is no link or cannot be examined, so a
// missing file yields its path and no error.
std::string FollowLinks(const std::string& path, FileSystem& fs, bool ownOnly) {
    std::filesystem::path p = path;
    // As many links as the system itself follows; a loop then fails on open.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (fs.LinkStat(p.string(), st) != 0 || !S_ISLNK(st.st_mode)) break;
        if (ownOnly && st.st_uid != 0 && st.st_uid != fs.UserId()) throw ForeignLinkError(p.string(), st.st_uid);
        std::string text;
        if (fs.ReadLink(p.string(), text) != 0) break;
        const std::filesystem::path to = text;
        // A relative text counts from the folder holding the link: "/a/b/link" with the text
        // "../c" becomes "/a/b/../c", then "/a/c".
        p = (to.is_absolute() ? to : p.parent_path() / to).lexically_normal();
    }
    return p.string();
}

}  // namespace

std::string LinkTarget(const std::string& path, FileSystem& fs) { return FollowLinks(path, fs, false); }

std::string OwnLinkTarget(const std::string& path, FileSystem& fs) { return FollowLinks(path, fs, true); }

ForeignLinkError::ForeignLinkError(std::string link, uid_t owner)
    : FileError(EPERM, "following the link", std::move(link)), owner_(owner) {}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string FullPath(const std::string& path) {
    std::error_code ec;
    const auto full = std::filesystem::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

namespace {

// Where the extension of the file name in path begins (its dot), or the end.
std::size_t ExtensionStart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    // A leading dot starts a hidden file's name, not its extension.
    return dot == std::string::npos || dot <= nameStart ? path.size() : dot;
}

constexpr std::string_view kTwiceMark = "@2x";

}  // namespace

std::string TwiceNamed(const std::string& path) {
    const std::size_t dot = ExtensionStart(path);
    return path.substr(0, dot) + std::string(kTwiceMark) + path.substr(dot);
}

std::optional<std::string> OnceNamed(const std::string& path) {
    const std::size_t dot = ExtensionStart(path);
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // "@2x.dxg" alone is a hidden twin of nothing.
    if (dot < nameStart + kTwiceMark.size() + 1 ||
        std::string_view(path).substr(dot - kTwiceMark.size(), kTwiceMark.size()) != kTwiceMark)
        return std::nullopt;
    return path.substr(0, dot - kTwiceMark.size()) + path.substr(dot);
}

}  // namespace zt::files
