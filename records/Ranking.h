// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a result enters its table: fewer moves rank higher, equal counts
// below the rows already there, and a table keeps its ten best.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/BestTables.h"

namespace zt::records {

inline constexpr std::size_t kBestTableRows = 10;

// The row of a result, its name cut to kMaxNameLength characters.
TBestRec NewBestRec(std::string_view name, std::int32_t moves);

// Ranks one result into `table`; true when it entered. askName is called only
// for a result that enters, once its place is known and before its row goes
// in. An empty askName stands for a result known not to enter: only the trim
// runs, and a result that would enter now is left out.
bool RankResult(BestTable& table, std::int32_t moves, const std::function<std::string()>& askName);

// Ranks each result into its table in order, as the game ranked it, without
// asking names or showing anything. A result that did not enter then and
// would enter now has no name to enter with and is left out.
void ReplayResults(BestTableSet& tables, const std::vector<BestResult>& won);

}  // namespace zt::records
