// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/BestDialogs.h"

#include <algorithm>

#include "records/Ranking.h"

namespace zt::records {

// Takes a finished game's result to the best table of its board size. AddBestResult ranks it, logs
// it in Won whether or not it entered, and for an entered one marks the row before showing the
// table.
std::string AskWinnerName(BestDialogs& dialogs) {
    const auto name = dialogs.AskName();
    if (name && !name->empty()) return *name;
    return kAnonymous;
}

void AddBestResult(BestTableSet& tables, BoardSize sizeMode, std::int32_t moves, BestDialogs& dialogs,
                   const std::function<void()>& won) {
    if (!HasTable(sizeMode)) return;
    std::string name;
    const auto askName = [&] {
        name = NewBestRec(AskWinnerName(dialogs), moves).Name;
        return name;
    };
    const bool entered = RankResult(TableOf(tables, sizeMode), moves, askName);
    tables.Won.push_back({sizeMode, name, moves, entered});
    // Runs before the early return, so results that miss the table are reported too.
    if (won) won();
    if (!entered) return;
    // Equal counts rank below the rows already there: the new row is the
    // last with at most its moves.
    const BestTable& table = TableOf(tables, sizeMode);
    // With rows of 10, 12, 12 and 15 moves after a new 12, three have at most 12, so the new row
    // is index 2.
    const auto atMost = std::count_if(table.begin(), table.end(), [&](const TBestRec& r) { return r.Moves <= moves; });
    dialogs.MarkOwnRow(static_cast<std::size_t>(atMost - 1));
    ShowBestTable(tables, sizeMode, dialogs);
}

void ShowBestTable(const BestTableSet& tables, BoardSize sizeMode, BestDialogs& dialogs) {
    if (!HasTable(sizeMode)) return;
    dialogs.ShowBest(sizeMode, TableOf(tables, sizeMode));
}

}  // namespace zt::records
