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

namespace {

// Runs a save as one read, merge and replace under a single lock, so that no other copy's save can
// land between the read and the write. The link is resolved once, and the lock, the read, the copy
// set aside and the final write all use that result. A step variable advances ahead of each stage,
// and the handlers at the end turn whatever was thrown into a SaveError carrying it.
void WriteWhole(const std::string& path, const std::string& bytes, InPlace inPlace, FileSystem& fs) {
    SaveFile file(path, inPlace, fs);
    file.Open();
    file.Write(bytes);
    file.Commit();
}

}  // namespace

std::string SetAsideName(const std::string& target) { return target + ".damaged"; }

void SaveMerged(const std::string& path, std::size_t maxBytes, const MergeFunction& merge,
                const std::string& failureMessage, FileSystem& fs, std::chrono::milliseconds wait) {
    // Declared outside the try block because the handlers read it; each stage must set it before
    // its first call that can throw, or a failure is reported under the stage before.
    SaveStep step = SaveStep::Locking;
    try {
        const std::string target = OwnLinkTarget(path, fs);
        const SaveLock lock(target, fs, wait);
        step = SaveStep::Reading;
        RemoveStaleTemporaries(target, fs);
        FileRead current = ReadRegularFile(target, maxBytes, fs);
        std::optional<std::string> content;
        switch (current.Status) {
            case ReadStatus::Ok: content = std::move(current.Bytes); break;
            case ReadStatus::Missing: break;
            case ReadStatus::Unreadable:
            case ReadStatus::TooLarge:
                // Writing would lose what we could not read.
                throw SaveError(failureMessage, {}, step);
        }
        step = SaveStep::Merging;
        const Merged merged = merge(content);
        // With no file yet there are no old bytes to keep, so a merge that asks for the copy
        // anyway gets none.
        if (merged.SetAside && content) {
            step = SaveStep::SettingAside;
            // A fresh file of its own: a rename would take the old one's
            // owner and links along, and it must never be written in place.
            WriteWhole(SetAsideName(target), *content, InPlace::Never, fs);
        }
        step = SaveStep::Writing;
        WriteWhole(target, merged.Bytes, InPlace::WhereNeeded, fs);
    } catch (const ForeignLinkError& e) {
        throw SaveError(failureMessage,
                        FullPath(e.Path()) + " is a symbolic link of another user (uid " + std::to_string(e.Owner()) +
                            "); nothing is written through it",
                        SaveStep::Writing);
    } catch (const FileError& e) {
        if (step == SaveStep::SettingAside) {
            throw SaveError(failureMessage,
                            FullPath(path) + " is damaged and no copy of it can be kept beside it (" + e.what() +
                                "); it is left as it was",
                            step);
        }
        // A lock someone holds is the one cause the message would not show:
        // the folder and the file look fine.
        if (step != SaveStep::Locking || e.code().value() != ETIMEDOUT) throw SaveError(failureMessage, {}, step);
        const auto ms = wait.count();
        // Whole seconds are shown as such: 10000 ms gives "10 s", while 1500 ms stays "1500 ms".
        const std::string waited = ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
        throw SaveError(failureMessage,
                        "the lock " + FullPath(e.Path()) + " has been held by another program for " + waited, step);
    } catch (const SaveError& e) {
        // Caught ahead of std::exception, its base, which would lose the reason. The step comes
        // from here, not from the exception, whose own defaults to Merging.
        throw SaveError(failureMessage, e.Reason(), step);
    } catch (const std::exception&) {
        throw SaveError(failureMessage, {}, step);
    }
}

}  // namespace zt::files
