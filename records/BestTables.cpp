// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/BestTables.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <type_traits>
#include <limits>

#include "bytes/ByteReader.h"
#include "files/FileNames.h"
#include "files/RegularFile.h"
#include "files/SaveMerged.h"
#include "text/Cp1251.h"

namespace zt::records {

namespace {

// Keeps the best-result tables in memory and in a fixed binary layout on disk. Reading turns the
// file's rows into UTF-8 records, and a new result is ranked into its table and also logged in
// Won. Saving does not write the tables in memory: it reads the file afresh, replays Won onto it
// in order, writes that, and makes the merged set the current one. The same ranking routine serves
// live games and the replay, so both give rows the same order.
constexpr const char* kAnonymous = "Аноним";
constexpr std::size_t kListLineWidth = 43;
// The length byte and 40 name bytes fill offsets 0 to 40; the move count starts at the next
// multiple of four, leaving three unused bytes.
constexpr std::size_t kMovesOffset = 44;

// Shifting makes the byte order independent of the machine: 300, or 0x12C, becomes 2C 01 00 00.
void PutLittleEndianI32(unsigned char* b, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
}

// True only when all n bytes came.
bool ReadExactly(std::istream& in, unsigned char* dst, std::size_t n) {
    in.read(reinterpret_cast<char*>(dst), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(in.gcount()) == n;
}

// Must pass before a size mode is used as an index into the tables; negative values fail too.
bool IsPresetSizeMode(int sizeMode) { return sizeMode >= 0 && sizeMode < kCustomSizeMode; }

// The ranking of one result; askName is called only for a result that
// enters, once its place is known and before its row goes in.
// A nullptr askName stands for a result known not to enter: only the trim runs.
template <typename AskName>
bool RankResult(BestTable& table, std::int32_t moves, AskName askName) {
    bool entered = false;
    // Equal counts rank below the rows already there.
    const auto place = std::find_if(table.begin(), table.end(), [&](const TBestRec& r) { return r.Moves > moves; });
    // A result enters ahead of the first row with more moves, or at the end while there is room.
    // Against 10, 20 and 30, a 20 goes in at index 2; a full table whose last row has 20 turns it
    // away.
    const bool enters = place != table.end() || table.size() < kBestTableRows;
    if constexpr (std::is_same_v<AskName, std::nullptr_t>) {
        // The file may have changed so that this result would now fit, but it was logged without a
        // name, so no row is made for it.
        if (enters) return false;
    } else if (enters) {
        // Kept as an offset, which stays usable even if the table's storage moves while askName
        // runs.
        const auto at = place - table.begin();
        const std::string name = askName();
        table.insert(table.begin() + at, NewBestRec(name, moves));
        entered = true;
    }
    // One row only: a longer table from a file keeps its length.
    if (table.size() > kBestTableRows) table.erase(table.begin() + kBestTableRows);
    return entered;
}

}  // namespace

// The three tables follow one another, each a 32-bit count and then its rows. Input that ends
// early is not an error: complete rows read so far are kept, a partial row is dropped, and later
// tables stay empty. A negative count reads as no rows.
BestTableSet ReadBestTables(std::istream& in) {
    BestTableSet tables;
    for (BestTable& table : tables) {
        unsigned char countBytes[4];
        if (!ReadExactly(in, countBytes, sizeof countBytes)) return tables;
        const std::int32_t count = bytes::ByteReader(std::span(countBytes)).I32();
        // The count is only an upper bound: rows are added as they arrive,
        // never reserved, so a huge count in a short file costs nothing.
        for (std::int32_t r = 0; r < count; ++r) {
            unsigned char row[kBestRowSize];
            if (!ReadExactly(in, row, sizeof row)) return tables;
            // A length above 40 comes from a foreign file: keep the 40 bytes.
            const std::size_t length = std::min<std::size_t>(row[0], kMaxNameLength);
            table.push_back({text::Cp1251ToUtf8(std::string_view(reinterpret_cast<const char*>(row + 1), length)),
                             bytes::ByteReader(std::span(row).subspan(kMovesOffset, 4)).I32()});
        }
    }
    return tables;
}

BestTableSet LoadBestTables(const std::string& path) {
    files::FileRead read = files::ReadRegularFile(path, kMaxRecordsBytes);
    // An oversized file is still parsed from the bytes that were read; other failures give empty
    // tables.
    if (read.Status != files::ReadStatus::Ok && read.Status != files::ReadStatus::TooLarge) return {};
    std::istringstream in(std::move(read.Bytes));
    return ReadBestTables(in);
}

std::string BestTablesBytes(const BestTableSet& tables) {
    std::string out;
    for (const BestTable& table : tables) {
        // Clamped to what the signed count field can hold; the row loop uses the same number, so
        // count and rows agree.
        const std::size_t count =
            std::min<std::size_t>(table.size(), static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
        unsigned char countBytes[4];
        PutLittleEndianI32(countBytes, static_cast<std::int32_t>(count));
        out.append(reinterpret_cast<const char*>(countBytes), sizeof countBytes);
        for (std::size_t r = 0; r < count; ++r) {
            // Zeroed so that the bytes after a short name and the gap before the move count are
            // written as zeros.
            unsigned char row[kBestRowSize] = {};
            std::string name = text::Utf8ToCp1251(text::Utf8Prefix(table[r].Name, kMaxNameLength));
            // The prefix above limits characters; this limits the converted bytes, so the copy
            // cannot run past the name field.
            if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
            row[0] = static_cast<unsigned char>(name.size());
            std::memcpy(row + 1, name.data(), name.size());
            PutLittleEndianI32(row + kMovesOffset, table[r].Moves);
            out.append(reinterpret_cast<const char*>(row), sizeof row);
        }
    }
    return out;
}

// Order matters: among equal counts the earlier result ranks higher, and a full table drops its
// last row as others enter.
void ReplayResults(BestTableSet& tables, const std::vector<BestResult>& won) {
    for (const BestResult& result : won) {
        if (!IsPresetSizeMode(result.SizeMode)) continue;
        BestTable& table = tables[static_cast<std::size_t>(result.SizeMode)];
        if (result.Entered) {
            RankResult(table, result.Moves, [&] { return result.Name; });
        } else {
            // Replayed for the trim of a longer table, as the game did it.
            RankResult(table, result.Moves, nullptr);
        }
    }
}

void SaveBestTables(const std::string& path, BestTableSet& tables, files::FileSystem& fs) {
    BestTableSet merged;
    // Without a current file merged stays empty, so the new file holds just the replayed results.
    const auto merge = [&](const std::optional<std::string>& current) {
        if (current) {
            std::istringstream in(*current);
            merged = ReadBestTables(in);
        }
        ReplayResults(merged, tables.Won);
        return BestTablesBytes(merged);
    };
    files::SaveMerged(path, kMaxRecordsBytes, merge, "Cannot create file " + files::FullPath(path), fs);
    // Reached only if the save did not throw, so after a failure Won is still there for another
    // attempt. The merged set has an empty Won, which keeps the next save from adding the same
    // results twice.
    tables = std::move(merged);
}

std::string AskWinnerName(BestDialogs& dialogs) {
    const auto name = dialogs.AskName();
    if (name && !name->empty()) return *name;
    return kAnonymous;
}

// Names are cut as the record is made, so the table in memory already shows what the file can
// hold: a 45-letter name keeps its first 40.
TBestRec NewBestRec(std::string_view name, std::int32_t moves) {
    return {text::Utf8Prefix(name, kMaxNameLength), moves};
}

void AddBestResult(BestTableSet& tables, int sizeMode, std::int32_t moves, BestDialogs& dialogs) {
    if (!IsPresetSizeMode(sizeMode)) return;
    std::string name;
    const auto askName = [&] {
        name = NewBestRec(AskWinnerName(dialogs), moves).Name;
        return name;
    };
    const bool entered = RankResult(tables[static_cast<std::size_t>(sizeMode)], moves, askName);
    // Logged even when it did not enter, because the replay repeats its trim of an overlong table.
    tables.Won.push_back({sizeMode, name, moves, entered});
    if (entered) ShowBestTable(tables, sizeMode, dialogs);
}

void ShowBestTable(const BestTableSet& tables, int sizeMode, BestDialogs& dialogs) {
    const char* nomination = NominationText(sizeMode);
    // Also protects the index below, since a size without a text has no table.
    if (nomination == nullptr) return;
    dialogs.ShowBest(nomination, BestListLines(tables[static_cast<std::size_t>(sizeMode)]));
}

std::vector<std::string> BestListLines(const BestTable& table) {
    std::vector<std::string> lines;
    lines.reserve(table.size());
    for (const TBestRec& rec : table) {
        const std::string number = std::to_string(rec.Moves);
        const std::size_t used = text::Utf8Length(rec.Name) + number.size();
        std::string line = rec.Name;
        // The test keeps the unsigned subtraction from wrapping: a 40-character name with a
        // 4-digit count uses 44, so no blank is added and the line runs over the width.
        if (used < kListLineWidth) line.append(kListLineWidth - used, ' ');
        line += number;
        lines.push_back(std::move(line));
    }
    return lines;
}

// The numbers are those of BoardSize and also the table indices, so the cases must keep that
// order.
const char* NominationText(int sizeMode) {
    switch (sizeMode) {
        case 0:
            return "маленькая игра";
        case 1:
            return "средняя игра";
        case 2:
            return "большая игра";
        default:
            return nullptr;
    }
}

}  // namespace zt::records
