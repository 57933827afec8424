// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables' conversation with the window: the winner's name asked in
// frmName, a table shown in frmBest.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "records/BestTables.h"

namespace zt::records {

// The name of a winner who gave none; frmName offers it first.
inline constexpr const char* kAnonymous = "Аноним";

// The two dialogs the tables use; the main window implements them.
class BestDialogs {
public:
    virtual ~BestDialogs() = default;
    // frmName: the edit's text when closed with OK, nullopt otherwise.
    virtual std::optional<std::string> AskName() = 0;
    // frmBest: the table of a preset size, its rows in order.
    virtual void ShowBest(BoardSize sizeMode, const BestTable& rows) = 0;
    // The row the result just won took, told before ShowBest shows its table.
    virtual void MarkOwnRow(std::size_t /*row*/) {}
};

// The name typed on OK, or kAnonymous for an empty name or any other close.
std::string AskWinnerName(BestDialogs& dialogs);
// Ranks a won game in the table of its size (none for the custom size),
// asking the name and showing the table when the result enters it; the
// result is added to tables.Won, and `won` called then, before the table
// shows (the window saves it there); the dialogs learn the result's row.
void AddBestResult(BestTableSet& tables, BoardSize sizeMode, std::int32_t moves, BestDialogs& dialogs,
                   const std::function<void()>& won = {});
// The table of a preset size in frmBest; nothing for the custom size.
void ShowBestTable(const BestTableSet& tables, BoardSize sizeMode, BestDialogs& dialogs);

}  // namespace zt::records
