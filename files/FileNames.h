// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of files: where a link leads, the folder a file lies in, the full
// name for messages.
#include <optional>
#include <string>

#include "files/FileSystem.h"

namespace zt::files {

// The file a path names once symbolic links are followed (a dangling link
// gives the path it points to); the path itself when it is no link.
std::string LinkTarget(const std::string& path, FileSystem& fs = RealFileSystem());

// LinkTarget for a write: every link on the way must belong to the program's
// user or to root. In a folder others may write, another user's link could
// otherwise make us overwrite any file of ours; the kernel's guard for links
// in sticky folders never sees a link we resolve ourselves. Throws
// ForeignLinkError naming the first link that belongs to someone else.
std::string OwnLinkTarget(const std::string& path, FileSystem& fs = RealFileSystem());

class ForeignLinkError : public FileError {
public:
    ForeignLinkError(std::string link, uid_t owner);
    uid_t Owner() const { return owner_; }

private:
    uid_t owner_;
};

// The folder that holds `path`; "." for a bare name.
std::string FolderOf(const std::string& path);

// The path made absolute, for messages that name a file in full.
std::string FullPath(const std::string& path);

// The same file at twice the pixels, by Qt's convention: "@2x" before the
// file name's extension ("tiles.dxg" -> "tiles@2x.dxg").
std::string TwiceNamed(const std::string& path);
// The other way: the file that `path` is the twin of ("tiles@2x.dxg" ->
// "tiles.dxg"), or nullopt when its name has no "@2x" before the extension.
std::optional<std::string> OnceNamed(const std::string& path);

}  // namespace zt::files
