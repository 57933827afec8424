// SPDX-License-Identifier: GPL-3.0-or-later
// The records' save-time merge over arbitrary files and results won: the
// first byte tells how many results follow (bits 0-2), whether there is no
// file yet (bit 3) and the read limit (bits 4-7: none, or 16 bytes a step);
// six bytes per result (size, entered, moves), then the file as it stands.
// What the merge writes must read back as its tables, be kept whole by the
// next merge, and lose nothing: a file the new one does not hold in full is
// kept aside; one over the limit is not written over at all. The file's bytes
// are also read as the results a run keeps beside the records.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileSystem.h"
#include "files/SaveMerged.h"
#include "records/Ranking.h"
#include "records/RecordsFile.h"
#include "text/Cp1251.h"

namespace {

using namespace zt::records;

// Nothing here needs to survive a power cut.
class NoSync : public zt::files::FileSystem {
public:
    int Sync(int) override { return 0; }
};

std::filesystem::path ScratchBase() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

struct ScratchFolder {
    std::filesystem::path dir = ScratchBase() / ("zt_records_merge_fuzz." + std::to_string(::getpid()));
    ScratchFolder() { std::filesystem::create_directories(dir); }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

const std::string& RecordsPath() {
    static const ScratchFolder folder;
    static const std::string path = (folder.dir / "Quorvel.cnf").string();
    return path;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool SameTables(const BestTableSet& a, const BestTableSet& b) {
    for (std::size_t t = 0; t < a.size(); ++t) {
        if (a[t].size() != b[t].size()) return false;
        for (std::size_t r = 0; r < a[t].size(); ++r) {
            if (a[t][r].Name != b[t][r].Name || a[t][r].Moves != b[t][r].Moves) return false;
        }
    }
    return true;
}

void CheckMerge(const std::optional<std::string>& current, const std::vector<BestResult>& won) {
    const MergedTables merged = MergeBestTables(current, won);
    if (merged.Bytes != BestTablesBytes(merged.Tables)) std::abort();
    // Sound: read back as its tables, and the next merge keeps it as it is.
    if (!SameTables(ReadBestTables(merged.Bytes), merged.Tables)) std::abort();
    const MergedTables again = MergeBestTables(merged.Bytes, {});
    if (again.SetAside || again.Bytes != merged.Bytes) std::abort();
    // Kept aside exactly when the file holds what its tables do not.
    const bool whole = !current || current->empty() || BestTablesBytes(ReadBestTables(*current)) == *current;
    if (merged.SetAside == whole) std::abort();
    // A replay adds a row at most, and trims back to ten or to where the file stood.
    const BestTableSet before = current ? ReadBestTables(*current) : BestTableSet{};
    for (std::size_t t = 0; t < before.size(); ++t) {
        if (merged.Tables[t].size() > std::max(before[t].size(), kBestTableRows)) std::abort();
        for (const TBestRec& rec : merged.Tables[t]) {
            if (zt::text::Utf8Length(rec.Name) > kMaxNameLength) std::abort();
        }
    }
}

void CheckSave(const std::optional<std::string>& current, const std::vector<BestResult>& won, std::size_t limit) {
    const std::string& path = RecordsPath();
    const std::string copy = zt::files::SetAsideName(path);
    std::filesystem::remove(path);
    std::filesystem::remove(copy);
    if (current) std::ofstream(path, std::ios::binary | std::ios::trunc) << *current;
    BestTableSet tables;
    tables.Won = won;
    NoSync fs;
    const bool overLimit = current && current->size() > limit;
    try {
        SaveBestTables(path, tables, fs, std::chrono::milliseconds(0), limit);
        if (overLimit) std::abort();
    } catch (const zt::files::SaveError& e) {
        if (!overLimit || e.Step() != zt::files::SaveStep::Reading) std::abort();
        // Left as it was, and the results kept for the next save.
        if (ReadAll(path) != *current || tables.Won.size() != won.size()) std::abort();
        if (std::filesystem::exists(copy)) std::abort();
        return;
    }
    const MergedTables merged = MergeBestTables(current, won);
    if (ReadAll(path) != merged.Bytes || !tables.Won.empty() || !SameTables(tables, merged.Tables)) std::abort();
    if (merged.SetAside != std::filesystem::exists(copy)) std::abort();
    if (merged.SetAside && ReadAll(copy) != *current) std::abort();
}

// The same bytes as the results a run kept beside the records: each read
// back is a result of a preset size with a name the tables can hold, and
// what is written of them reads back the same.
void CheckKeptResults(std::string_view bytes) {
    const std::vector<BestResult> kept = ReadWonResults(bytes);
    if (kept.size() > bytes.size() / kBestRowSize) std::abort();
    for (const BestResult& result : kept) {
        if (!HasTable(result.SizeMode) || zt::text::Utf8Length(result.Name) > kMaxNameLength) std::abort();
    }
    const std::vector<BestResult> back = ReadWonResults(WonResultsBytes(kept));
    if (back.size() != kept.size()) std::abort();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (back[i].SizeMode != kept[i].SizeMode || back[i].Name != kept[i].Name || back[i].Moves != kept[i].Moves ||
            back[i].Entered != kept[i].Entered)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t head = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<BestResult> won;
    for (int i = 0; i < (head & 7) && rest.size() >= 6; ++i) {
        const auto sizeByte = static_cast<std::uint8_t>(rest[0]);
        BestResult result;
        result.SizeMode = static_cast<BoardSize>(sizeByte % 4);
        result.Entered = (rest[1] & 1) != 0;
        std::uint32_t moves = 0;
        std::memcpy(&moves, rest.data() + 2, 4);
        result.Moves = static_cast<std::int32_t>(moves);
        // Names of every length around the cut, Cyrillic among them.
        if (result.Entered) {
            for (int c = 0; c < (sizeByte >> 2) % 48; ++c) result.Name += (c % 3 == 0) ? "Щ" : "w";
        }
        won.push_back(result);
        rest.remove_prefix(6);
    }
    std::optional<std::string> current;
    if ((head & 8) == 0) current = std::string(rest);
    const std::size_t limit = (head >> 4) == 0 ? kMaxRecordsBytes : static_cast<std::size_t>(head >> 4) * 16;
    CheckMerge(current, won);
    CheckSave(current, won, limit);
    CheckKeptResults(rest);
    return 0;
}
