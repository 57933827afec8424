// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The best-players tables of the three preset board sizes and their records
// file: per table a little-endian row count, then 48-byte rows.
#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/SaveMerged.h"

namespace zt::records {

struct TBestRec {
    std::string Name;  // UTF-8, at most 40 characters
    std::int32_t Moves = 0;
};

using BestTable = std::vector<TBestRec>;

// A game won on a preset board: what the save replays onto the file.
struct BestResult {
    int SizeMode = 0;
    std::string Name;  // as stored, at most 40 characters; empty when not entered
    std::int32_t Moves = 0;
    bool Entered = false;
};

// smSmall 0, smMedium 1, smLarge 2.
struct BestTableSet : std::array<BestTable, 3> {
    // The results won since the tables were read, in order. Another copy
    // of the program may have saved its own results meanwhile; the save ranks
    // these again into the file as it then stands, so both copies' results stay.
    std::vector<BestResult> Won;
};

inline constexpr std::size_t kMaxNameLength = 40;
inline constexpr std::size_t kBestRowSize = 48;
inline constexpr std::size_t kBestTableRows = 10;
inline constexpr int kCustomSizeMode = 3;

// The two dialogs the tables use; the main window implements them.
class BestDialogs {
public:
    virtual ~BestDialogs() = default;
    // frmName: the edit's text when closed with OK, nullopt otherwise.
    virtual std::optional<std::string> AskName() = 0;
    // frmBest: the nomination label and the list's lines.
    virtual void ShowBest(const std::string& nomination, const std::vector<std::string>& lines) = 0;
};

// Ours holds at most 30 rows; of a larger file only this much is read, and it
// is never written over.
inline constexpr std::size_t kMaxRecordsBytes = 16 * 1024 * 1024;

// Rows as they come, unsorted and unlimited; stops quietly at the first count
// or row the stream cannot supply in full.
BestTableSet ReadBestTables(std::istream& in);
// A missing or unreadable file, or anything but a regular file, gives three
// empty tables; the file is opened without blocking.
BestTableSet LoadBestTables(const std::string& path);

// The records file's bytes: names cut to 40 characters, in Windows-1251.
std::string BestTablesBytes(const BestTableSet& tables);

// Ranks each result into its table in order, as AddBestResult does, without
// asking names or showing anything. A result that did not enter here and
// would enter now has no name to enter with and is left out.
void ReplayResults(BestTableSet& tables, const std::vector<BestResult>& won);

// Under the save lock, reads the records file as it stands now, replays
// tables.Won onto it and writes the outcome (atomically where it can).
// Afterwards `tables` holds what the file holds and Won is empty, so a second
// save adds nothing twice. Throws files::SaveError("Cannot create file <full path>")
// and leaves `tables` and the file as they were.
void SaveBestTables(const std::string& path, BestTableSet& tables,
                    files::FileSystem& fs = files::RealFileSystem());

// The name typed on OK, or "Аноним" for an empty name or any other close.
std::string AskWinnerName(BestDialogs& dialogs);
TBestRec NewBestRec(std::string_view name, std::int32_t moves);
// Ranks a won game in the table of its size (none for the custom size),
// asking the name and showing the table when the result enters it; the
// result is added to tables.Won.
void AddBestResult(BestTableSet& tables, int sizeMode, std::int32_t moves, BestDialogs& dialogs);
// The table of a preset size in frmBest; nothing for the custom size.
void ShowBestTable(const BestTableSet& tables, int sizeMode, BestDialogs& dialogs);
// Name, blanks up to 43 characters, the move count.
std::vector<std::string> BestListLines(const BestTable& table);
// "маленькая игра", "средняя игра", "большая игра"; nullptr otherwise.
const char* NominationText(int sizeMode);

}  // namespace zt::records
