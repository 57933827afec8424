// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five dialog forms, made together the first time one of them is wanted
// and alive until after the main window; hidden between showings, they keep
// their controls' contents.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Types.h"
#include "records/BestDialogs.h"
#include "ui/About.h"
#include "ui/Best.h"
#include "ui/EnterName.h"
#include "ui/Rules.h"
#include "ui/Setup.h"

namespace zt::ui {

class AnnouncementSink;

struct Dialogs {
    TfrmSetup frmSetup;
    TfrmAbout frmAbout;
    TfrmBest frmBest;
    TfrmName frmName;
    TfrmRules frmRules;
};

// Holds the dialogs until they are first wanted: the title screen shows none
// of them, and making them (the first of each kind of control) costs the
// start several milliseconds. Made once, they live as long as this.
class DialogSet {
public:
    DialogSet();
    ~DialogSet();
    Dialogs& Get();

private:
    std::unique_ptr<Dialogs> dialogs_;
};

// The game's board size as the records number their tables.
records::BoardSize RecordsBoardSize(game::TSizeMode sizeMode);

// A row of the best-players list as frmBest shows it: a winner who gave no
// name is kept as records::kAnonymous and shown by the window's word for it
// ("Anonymous" in English).
QString ShownBestLine(const records::TBestRec& row);

// The records' two questions answered by frmName and frmBest.
class BestDialogsOnForms : public records::BestDialogs {
public:
    // listener says whether a screen reader is there; none: ask Qt's accessibility.
    explicit BestDialogsOnForms(DialogSet& dialogs, std::shared_ptr<const AnnouncementSink> listener = nullptr);
    std::optional<std::string> AskName() override;
    // With a screen reader, the list opens on the winner's own row, focused,
    // so it is read first; without one it looks as it always did.
    void ShowBest(records::BoardSize sizeMode, const records::BestTable& rows) override;
    void MarkOwnRow(std::size_t row) override { ownRow_ = row; }

private:
    DialogSet& dialogs_;
    std::shared_ptr<const AnnouncementSink> listener_;
    std::optional<std::size_t> ownRow_;
};

}  // namespace zt::ui
