#pragma once
// The five dialog forms, created before the main window in the program's
// order and alive until after it; hidden between showings, they keep their
// controls' contents.
#include <optional>
#include <string>
#include <vector>

#include "records/BestTables.h"
#include "ui/About.h"
#include "ui/Best.h"
#include "ui/EnterName.h"
#include "ui/Rules.h"
#include "ui/Setup.h"

namespace zt::ui {

struct Dialogs {
    TfrmSetup frmSetup;
    TfrmAbout frmAbout;
    TfrmBest frmBest;
    TfrmName frmName;
    TfrmRules frmRules;
};

// The records' two questions answered by frmName and frmBest.
class BestDialogsOnForms : public records::BestDialogs {
public:
    explicit BestDialogsOnForms(Dialogs& dialogs) : dialogs_(dialogs) {}
    std::optional<std::string> AskName() override;
    void ShowBest(const std::string& nomination, const std::vector<std::string>& lines) override;

private:
    Dialogs& dialogs_;
};

}  // namespace zt::ui
