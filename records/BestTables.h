// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The best-players tables of the three preset board sizes, and the results
// won since they were read. RecordsFile.h reads and writes them, Ranking.h
// ranks results into them, BestDialogs.h asks the winner's name and shows them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zt::records {

// The board sizes in the order and with the values of the game's TSizeMode,
// which records cannot see; the window converts in one place.
enum class BoardSize : std::uint8_t { Small = 0, Medium = 1, Large = 2, Custom = 3 };

// The longest name the tables keep, in characters; longer ones are cut.
inline constexpr std::size_t kMaxNameLength = 40;

struct TBestRec {
    std::string Name;  // UTF-8, at most kMaxNameLength characters
    std::int32_t Moves = 0;
};

using BestTable = std::vector<TBestRec>;

// A game won on a preset board: what the save replays onto the file.
struct BestResult {
    BoardSize SizeMode = BoardSize::Small;
    std::string Name;  // as stored, at most kMaxNameLength characters; empty when not entered
    std::int32_t Moves = 0;
    bool Entered = false;
};

// One table per preset size, in BoardSize order.
struct BestTableSet : std::array<BestTable, 3> {
    // The results won since the tables were read, in order. Another copy
    // of the program may have saved its own results meanwhile; the save ranks
    // these again into the file as it then stands, so both copies' results stay.
    std::vector<BestResult> Won;
};

// Every size but the custom one has a table.
constexpr bool HasTable(BoardSize size) { return size < BoardSize::Custom; }
// The table of a size that has one.
inline BestTable& TableOf(BestTableSet& tables, BoardSize size) { return tables[static_cast<std::size_t>(size)]; }
inline const BestTable& TableOf(const BestTableSet& tables, BoardSize size) {
    return tables[static_cast<std::size_t>(size)];
}

}  // namespace zt::records
