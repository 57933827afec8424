// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/BestDialogs.h"

#include <algorithm>

#include "records/Ranking.h"
#include "text/Cp1251.h"

namespace zt::records {

namespace {

constexpr std::size_t kListLineWidth = 43;

}  // namespace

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
    if (won) won();
    if (!entered) return;
    // Equal counts rank below the rows already there: the new row is the
    // last with at most its moves.
    const BestTable& table = TableOf(tables, sizeMode);
    const auto atMost = std::count_if(table.begin(), table.end(), [&](const TBestRec& r) { return r.Moves <= moves; });
    dialogs.MarkOwnRow(static_cast<std::size_t>(atMost - 1));
    ShowBestTable(tables, sizeMode, dialogs);
}

void ShowBestTable(const BestTableSet& tables, BoardSize sizeMode, BestDialogs& dialogs) {
    const char* nomination = NominationText(sizeMode);
    if (nomination == nullptr) return;
    dialogs.ShowBest(nomination, BestListLines(TableOf(tables, sizeMode)));
}

std::vector<std::string> BestListLines(const BestTable& table) {
    std::vector<std::string> lines;
    lines.reserve(table.size());
    for (const TBestRec& rec : table) {
        const std::string number = std::to_string(rec.Moves);
        const std::size_t used = text::Utf8Length(rec.Name) + number.size();
        std::string line = rec.Name;
        if (used < kListLineWidth) line.append(kListLineWidth - used, ' ');
        line += number;
        lines.push_back(std::move(line));
    }
    return lines;
}

const char* NominationText(BoardSize sizeMode) {
    switch (sizeMode) {
        case BoardSize::Small: return "маленькая игра";
        case BoardSize::Medium: return "средняя игра";
        case BoardSize::Large: return "большая игра";
        default: return nullptr;
    }
}

}  // namespace zt::records
