// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records file that holds the best-players tables: per table a
// little-endian row count, then 48-byte rows (a length byte, the name in
// Windows-1251 padded to kMaxNameLength bytes, 3 unused bytes, the moves).
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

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
// A missing or unreadable file, or anything but a regular file, gives three
// empty tables; the file is opened without blocking.
BestTableSet LoadBestTables(const std::string& path);

// Whether the bytes read as a records file, or as the start of one: three
// tables whose counts fit kMaxRecordsBytes, and nothing after them. A text
// or a picture linked in under our name fails this and is never replaced.
bool IsBestTablesFile(std::string_view bytes);

// The records file's bytes: names cut to kMaxNameLength characters, in Windows-1251.
std::string BestTablesBytes(const BestTableSet& tables);

// Under the save lock, reads the records file as it stands now, replays
// tables.Won onto it and writes the outcome (atomically where it can).
// Afterwards `tables` holds what the file holds and Won is empty, so a second
// save adds nothing twice. Throws files::SaveError("Cannot create file <full path>")
// (with a reason where the file is not a records file, or the lock could not
// be had) and leaves `tables` and the file as they were.
void SaveBestTables(const std::string& path, BestTableSet& tables, files::FileSystem& fs = files::RealFileSystem());

}  // namespace zt::records
