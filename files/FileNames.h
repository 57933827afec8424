// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of files: where a link leads, the folder a file lies in, the full
// name for messages.
#include <string>

#include "files/FileSystem.h"

namespace zt::files {

// The file a path names once symbolic links are followed (a dangling link
// gives the path it points to); the path itself when it is no link.
std::string LinkTarget(const std::string& path, FileSystem& fs = RealFileSystem());

// The folder that holds `path`; "." for a bare name.
std::string FolderOf(const std::string& path);

// The path made absolute, for messages that name a file in full.
std::string FullPath(const std::string& path);

}  // namespace zt::files
