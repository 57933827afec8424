// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file whole or not at all. The bytes go to a temporary file
// beside the target, are flushed to disk and renamed over it, so a failure
// never leaves a torn or emptied file behind. A symbolic link of the user's
// (or root's) is written through to its target, another user's never
// (ForeignLinkError); the file replaced keeps its owner and permissions;
// a file the user may not write is never replaced (a rename would need only
// the folder's permission).
#include <cstddef>
#include <string>
#include <string_view>

#include "files/FileSystem.h"

namespace zt::files {

// Whether a file that a rename cannot replace well is rewritten in place.
enum class InPlace {
    // Replace or fail: a failed save leaves the old file as it was.
    Never,
    // In place: a file with other hard links (a rename would cut them
    // loose), one in a folder where no temporary file can be made, or one
    // whose owner or permissions the replacement cannot take over. Such a
    // write overwrites from the start and cuts the file to the new length
    // afterwards, so a short write keeps as much of the old content as it can.
    WhereNeeded,
};

// Open(), Write() as often as needed, Commit(). A SaveFile destroyed or
// cancelled before its Commit() removes its temporary file and leaves the
// target as it was. Every step throws FileError on failure, after which the
// temporary file is gone and the target unchanged (written in place, it may
// hold part of the new bytes).
class SaveFile {
public:
    explicit SaveFile(std::string path, InPlace inPlace = InPlace::Never, FileSystem& fs = RealFileSystem());
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Makes the temporary file (or opens the file to write in place). An
    // existing target that is a folder fails with EISDIR, anything else
    // that is not a regular file with EINVAL, one the user may not write
    // with the error of that check (EACCES).
    void Open();
    void Write(std::string_view bytes);
    // Flushes the bytes to disk and puts them in the target's place.
    void Commit();
    // Drops what was written; the target stays as it was.
    void Cancel();

    // The temporary file while one is open; empty otherwise.
    const std::string& TempPath() const { return tempPath_; }

private:
    bool OpenTemp(const struct stat* old);
    void OpenInPlace();
    const char* TakeOverOwnerAndMode(int fd, const struct stat& old);
    [[noreturn]] void Fail(int err, const char* step);
    const std::string& Writing() const { return tempPath_.empty() ? target_ : tempPath_; }

    std::string path_;
    InPlace inPlace_;
    FileSystem& fs_;
    std::string target_;    // path_ once links are followed
    std::string tempPath_;  // empty when writing in place
    int fd_ = -1;
    std::size_t written_ = 0;
};

// Removes temporaries "<target>.~PID.N" that a SaveFile left behind when its
// process died; those of running processes stay.
void RemoveStaleTemporaries(const std::string& target, FileSystem& fs = RealFileSystem());

}  // namespace zt::files
