// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Ranking.h"

#include <algorithm>

#include "text/Cp1251.h"

namespace zt::records {

TBestRec NewBestRec(std::string_view name, std::int32_t moves) {
    return {text::Utf8Prefix(name, kMaxNameLength), moves};
}

bool RankResult(BestTable& table, std::int32_t moves, const std::function<std::string()>& askName) {
    bool entered = false;
    // Equal counts rank below the rows already there.
    const auto place = std::find_if(table.begin(), table.end(), [&](const TBestRec& r) { return r.Moves > moves; });
    const bool enters = place != table.end() || table.size() < kBestTableRows;
    if (enters && !askName) return false;
    if (enters) {
        const auto at = place - table.begin();
        const std::string name = askName();
        table.insert(table.begin() + at, NewBestRec(name, moves));
        entered = true;
    }
    // One row only: a longer table from a file keeps its length.
    if (table.size() > kBestTableRows) table.erase(table.begin() + kBestTableRows);
    return entered;
}

void ReplayResults(BestTableSet& tables, const std::vector<BestResult>& won) {
    for (const BestResult& result : won) {
        if (!HasTable(result.SizeMode)) continue;
        BestTable& table = TableOf(tables, result.SizeMode);
        if (result.Entered) {
            RankResult(table, result.Moves, [&] { return result.Name; });
        } else {
            // Replayed for the trim of a longer table, as the game did it.
            RankResult(table, result.Moves, nullptr);
        }
    }
}

}  // namespace zt::records
