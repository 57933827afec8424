// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <utility>

#include "ui/BoardAccessible.h"

namespace zt::ui {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// records cannot see the game's type, so it has its own in the same order.
static_assert(static_cast<int>(records::BoardSize::Small) == game::smSmall &&
              static_cast<int>(records::BoardSize::Medium) == game::smMedium &&
              static_cast<int>(records::BoardSize::Large) == game::smLarge &&
              static_cast<int>(records::BoardSize::Custom) == game::smCustom);

records::BoardSize RecordsBoardSize(game::TSizeMode sizeMode) { return static_cast<records::BoardSize>(sizeMode); }

DialogSet::DialogSet() = default;
DialogSet::~DialogSet() = default;

Dialogs& DialogSet::Get() {
    if (!dialogs_) dialogs_ = std::make_unique<Dialogs>();
    return *dialogs_;
}

std::optional<std::string> BestDialogsOnForms::AskName() {
    TfrmName& form = dialogs_.Get().frmName;
    if (form.ShowModal() != mrOk) return std::nullopt;
    return form.edtName->text().toStdString();
}

void BestDialogsOnForms::ShowBest(const std::string& nomination, const std::vector<std::string>& lines) {
    TfrmBest& form = dialogs_.Get().frmBest;
    form.lblNomination->setText(FromUtf8(nomination));
    form.lstBest->clear();
    for (const std::string& line : lines) form.lstBest->addItem(FromUtf8(line));
    const std::optional<std::size_t> own = std::exchange(ownRow_, std::nullopt);
    if (own && *own < lines.size() && AssistiveTechnologyListens()) {
        form.lstBest->setCurrentRow(static_cast<int>(*own));
        form.lstBest->setFocus();
    }
    form.ShowModal();
}

}  // namespace zt::ui
