// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records file that holds the best-players tables: per table a
// little-endian row count, then 48-byte rows (a length byte, the name in
// Windows-1251 padded to kMaxNameLength bytes, 3 unused bytes, the moves).
#include <chrono>
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/SaveMerged.h"
#include "records/BestTables.h"

namespace zt::records {

inline constexpr std::size_t kBestRowSize = 48;
// Ours holds at most 30 rows; of a larger file only this much is read, and it
// is never written over.
inline constexpr std::size_t kMaxRecordsBytes = 16 * 1024 * 1024;

// Rows as they come, unsorted and unlimited; stops quietly at the first count
// or row the stream cannot supply in full.
BestTableSet ReadBestTables(std::istream& in);
BestTableSet ReadBestTables(std::string_view bytes);
// A missing or unreadable file, or anything but a regular file, gives three
// empty tables; the file is opened without blocking, and of a file over
// maxBytes only that much is read.
BestTableSet LoadBestTables(const std::string& path, std::size_t maxBytes = kMaxRecordsBytes);

// The records file's bytes: names cut to kMaxNameLength characters, in Windows-1251.
std::string BestTablesBytes(const BestTableSet& tables);

// Results won and not yet saved, kept in a file of their own while no save
// can have the lock, so that not even a kill loses them: per result one row
// of the records file's shape whose filler holds the size (byte 41) and
// whether it entered (byte 42). A row cut short or of no preset size is
// dropped when read.
std::string WonResultsBytes(const std::vector<BestResult>& won);
std::vector<BestResult> ReadWonResults(std::string_view bytes);

// A save's merge: the file as it stands (nullopt: none yet) with the won
// results replayed onto what it holds. SetAside when the file holds bytes the
// new content would not keep (a damaged file, or one that is not ours), so
// that they are kept beside it.
struct MergedTables {
    BestTableSet Tables;
    std::string Bytes;
    bool SetAside = false;
};
MergedTables MergeBestTables(const std::optional<std::string>& current, const std::vector<BestResult>& won);

// Under the save lock, reads the records file as it stands now, replays
// tables.Won onto it and writes the outcome (atomically where it can); a
// damaged file is first copied to files::SetAsideName(). Afterwards `tables`
// holds what the file holds and Won is empty, so a second save adds nothing
// twice. Throws files::SaveError("Cannot create file <full path>") (with a
// reason where the lock could not be had, or no copy of a damaged file could
// be kept) and leaves `tables` and the file as they were.
void SaveBestTables(const std::string& path, BestTableSet& tables, files::FileSystem& fs = files::RealFileSystem(),
                    std::chrono::milliseconds wait = files::SaveLock::kDefaultWait,
                    std::size_t maxBytes = kMaxRecordsBytes);

}  // namespace zt::records
