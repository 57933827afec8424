// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordsFile.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

#include "bytes/ByteReader.h"
#include "files/FileNames.h"
#include "files/RegularFile.h"
#include "records/Ranking.h"
#include "text/Cp1251.h"

namespace zt::records {

namespace {

// Converts the best-players tables and the list of won results between memory and fixed 48-byte
// rows, and saves the tables by merging. PutRow and RowOf are the two directions of one row and
// serve both kinds of file. Loading passes through ReadBestTables, which keeps whatever was
// complete before the data ran out. Saving hands MergeBestTables to files::SaveMerged as a
// callback, so the won results are replayed onto the file's present content rather than onto the
// tables in memory.
constexpr std::size_t kMovesOffset = 44;
constexpr std::size_t kSizeOffset = 41;
constexpr std::size_t kEnteredOffset = 42;

// Shifting the unsigned value gives the same bytes on any host: 300 becomes 2C 01 00 00, and -1
// becomes four FF bytes.
void PutLittleEndianI32(unsigned char* b, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
}

// True only when all n bytes came.
bool ReadExactly(std::istream& in, unsigned char* dst, std::size_t n) {
    in.read(reinterpret_cast<char*>(dst), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(in.gcount()) == n;
}

void PutRow(std::string& out, const std::string& utf8Name, std::int32_t moves, unsigned char size = 0,
            unsigned char entered = 0) {
    // Zeroed first, so the padding after a short name and the unused bytes are the same each time;
    // MergeBestTables compares whole files and relies on that.
    unsigned char row[kBestRowSize] = {};
    std::string name = text::Utf8ToCp1251(text::Utf8Prefix(utf8Name, kMaxNameLength));
    // The cut above counts characters, this one bytes: it keeps the copy below from running past
    // the name field into the size byte at 41.
    if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
    row[0] = static_cast<unsigned char>(name.size());
    std::memcpy(row + 1, name.data(), name.size());
    row[kSizeOffset] = size;
    row[kEnteredOffset] = entered;
    PutLittleEndianI32(row + kMovesOffset, moves);
    out.append(reinterpret_cast<const char*>(row), sizeof row);
}

TBestRec RowOf(const unsigned char* row) {
    // A longer length comes from a foreign file: keep the field's bytes.
    const std::size_t length = std::min<std::size_t>(row[0], kMaxNameLength);
    return {text::Cp1251ToUtf8(std::string_view(reinterpret_cast<const char*>(row + 1), length)),
            bytes::ByteReader(std::span(row, kBestRowSize).subspan(kMovesOffset, 4)).I32()};
}

}  // namespace

BestTableSet ReadBestTables(std::istream& in) {
    BestTableSet tables;
    for (BestTable& table : tables) {
        unsigned char countBytes[4];
        if (!ReadExactly(in, countBytes, sizeof countBytes)) return tables;
        // A zero or negative count skips the row loop, and the next table's count is read straight
        // after it.
        const std::int32_t count = bytes::ByteReader(std::span(countBytes)).I32();
        // The count is only an upper bound: rows are added as they arrive,
        // never reserved, so a huge count in a short file costs nothing.
        for (std::int32_t r = 0; r < count; ++r) {
            unsigned char row[kBestRowSize];
            if (!ReadExactly(in, row, sizeof row)) return tables;
            table.push_back(RowOf(row));
        }
    }
    return tables;
}

BestTableSet ReadBestTables(std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    return ReadBestTables(in);
}

BestTableSet LoadBestTables(const std::string& path, std::size_t maxBytes) {
    files::FileRead read = files::ReadRegularFile(path, maxBytes);
    if (read.Status != files::ReadStatus::Ok && read.Status != files::ReadStatus::TooLarge) return {};
    std::istringstream in(std::move(read.Bytes));
    return ReadBestTables(in);
}

std::string WonResultsBytes(const std::vector<BestResult>& won) {
    std::string out;
    for (const BestResult& result : won) {
        PutRow(out, result.Name, result.Moves, static_cast<unsigned char>(result.SizeMode), result.Entered ? 1 : 0);
    }
    return out;
}

std::vector<BestResult> ReadWonResults(std::string_view bytes) {
    std::vector<BestResult> won;
    // The loop ends when less than a row is left: of 100 bytes, two rows are read and the last 4
    // are ignored.
    for (; bytes.size() >= kBestRowSize; bytes.remove_prefix(kBestRowSize)) {
        const auto* row = reinterpret_cast<const unsigned char*>(bytes.data());
        const auto size = static_cast<BoardSize>(row[kSizeOffset]);
        // The byte from the file may match no preset, so it is checked before use; continue still
        // moves on by one row.
        if (!HasTable(size)) continue;
        TBestRec rec = RowOf(row);
        won.push_back({size, std::move(rec.Name), rec.Moves, row[kEnteredOffset] != 0});
    }
    return won;
}

std::string BestTablesBytes(const BestTableSet& tables) {
    std::string out;
    for (const BestTable& table : tables) {
        const std::size_t count =
            std::min<std::size_t>(table.size(), static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
        unsigned char countBytes[4];
        PutLittleEndianI32(countBytes, static_cast<std::int32_t>(count));
        out.append(reinterpret_cast<const char*>(countBytes), sizeof countBytes);
        for (std::size_t r = 0; r < count; ++r) PutRow(out, table[r].Name, table[r].Moves);
    }
    return out;
}

MergedTables MergeBestTables(const std::optional<std::string>& current, const std::vector<BestResult>& won) {
    MergedTables merged;
    if (current) merged.Tables = ReadBestTables(*current);
    // Whatever does not come back from the tables read is kept aside; an
    // empty file holds nothing to keep.
    merged.SetAside = current && !current->empty() && BestTablesBytes(merged.Tables) != *current;
    ReplayResults(merged.Tables, won);
    merged.Bytes = BestTablesBytes(merged.Tables);
    return merged;
}

void SaveBestTables(const std::string& path, BestTableSet& tables, files::FileSystem& fs,
                    std::chrono::milliseconds wait, std::size_t maxBytes) {
    MergedTables merged;
    // Each call builds the result afresh from the content it is given and only reads tables.Won.
    const auto merge = [&](const std::optional<std::string>& current) {
        merged = MergeBestTables(current, tables.Won);
        return files::Merged(merged.Bytes, merged.SetAside);
    };
    files::SaveMerged(path, maxBytes, merge, "Cannot create file " + files::FullPath(path), fs, wait);
    // Reached only when SaveMerged did not throw, so a failed save leaves the won results in place
    // for another try.
    tables = std::move(merged.Tables);
}

}  // namespace zt::records
