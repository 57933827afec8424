// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SaveMerged.h"

#include <cerrno>
#include <exception>
#include <string>
#include <utility>

#include "files/FileNames.h"
#include "files/RegularFile.h"
#include "files/SaveFile.h"

namespace zt::files {

void SaveMerged(const std::string& path, std::size_t maxBytes, const MergeFunction& merge,
                const std::string& failureMessage, FileSystem& fs, std::chrono::milliseconds wait) {
    try {
        const std::string target = OwnLinkTarget(path, fs);
        const SaveLock lock(target, fs, wait);
        RemoveStaleTemporaries(target, fs);
        FileRead current = ReadRegularFile(target, maxBytes, fs);
        std::optional<std::string> content;
        switch (current.Status) {
            case ReadStatus::Ok: content = std::move(current.Bytes); break;
            case ReadStatus::Missing: break;
            case ReadStatus::Unreadable:
            case ReadStatus::TooLarge:
                // Writing would lose what we could not read.
                throw SaveError(failureMessage);
        }
        const std::string bytes = merge(content);
        SaveFile file(target, InPlace::WhereNeeded, fs);
        file.Open();
        file.Write(bytes);
        file.Commit();
    } catch (const ForeignLinkError& e) {
        throw SaveError(failureMessage, FullPath(e.Path()) + " is a symbolic link of another user (uid " +
                                            std::to_string(e.Owner()) + "); nothing is written through it");
    } catch (const FileError& e) {
        // A lock someone holds is the one cause the message would not show:
        // the folder and the file look fine.
        if (e.Step() != "locking" || e.code().value() != ETIMEDOUT) throw SaveError(failureMessage);
        const auto ms = wait.count();
        const std::string waited = ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
        throw SaveError(failureMessage,
                        "the lock " + FullPath(e.Path()) + " has been held by another program for " + waited);
    } catch (const SaveError& e) {
        throw SaveError(failureMessage, e.Reason());
    } catch (const std::exception&) {
        throw SaveError(failureMessage);
    }
}

}  // namespace zt::files
