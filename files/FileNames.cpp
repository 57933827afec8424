// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileNames.h"

#include <filesystem>
#include <system_error>

namespace zt::files {

std::string LinkTarget(const std::string& path, FileSystem& fs) {
    std::filesystem::path p = path;
    // As many links as the system itself follows; a loop then fails on open.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (fs.LinkStat(p.string(), st) != 0 || !S_ISLNK(st.st_mode)) break;
        std::string text;
        if (fs.ReadLink(p.string(), text) != 0) break;
        const std::filesystem::path to = text;
        p = (to.is_absolute() ? to : p.parent_path() / to).lexically_normal();
    }
    return p.string();
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string FullPath(const std::string& path) {
    std::error_code ec;
    const auto full = std::filesystem::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

}  // namespace zt::files
