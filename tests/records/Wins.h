// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games won the way the window wins them: through AddBestResult, with the
// winner's name typed into the name dialog, so the save's journal sees them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/BestDialogs.h"

namespace zt::testing {

// smSmall 0, smMedium 1, smLarge 2.
struct Win {
    int sizeMode;
    std::int32_t moves;
    std::string name;
};

class NamingDialogs : public records::BestDialogs {
public:
    std::string name;
    std::optional<std::string> AskName() override { return name; }
    void ShowBest(records::BoardSize, const records::BestTable&) override {}
};

inline void Play(records::BestTableSet& tables, const std::vector<Win>& wins) {
    NamingDialogs dialogs;
    for (const Win& w : wins) {
        dialogs.name = w.name;
        records::AddBestResult(tables, static_cast<records::BoardSize>(w.sizeMode), w.moves, dialogs);
    }
}

}  // namespace zt::testing
