// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SaveMerged.h"

#include <exception>
#include <utility>

#include "files/FileNames.h"
#include "files/RegularFile.h"
#include "files/SaveFile.h"

namespace zt::files {

void SaveMerged(const std::string& path, std::size_t maxBytes, const MergeFunction& merge,
                const std::string& failureMessage, FileSystem& fs, std::chrono::milliseconds wait) {
    try {
        const std::string target = LinkTarget(path, fs);
        const SaveLock lock(target, fs, wait);
        RemoveStaleTemporaries(target, fs);
        FileRead current = ReadRegularFile(target, maxBytes, fs);
        std::optional<std::string> content;
        switch (current.Status) {
        case ReadStatus::Ok:
            content = std::move(current.Bytes);
            break;
        case ReadStatus::Missing:
            break;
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
    } catch (const std::exception&) {
        throw SaveError(failureMessage);
    }
}

}  // namespace zt::files
