// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <utility>

#include "ui/BoardAccessible.h"

namespace zt::ui {

QString ShownBestLine(const records::TBestRec& row) {
    if (row.Name != records::kAnonymous) return BestListLine(row.Name, row.Moves);
    return BestListLine(TfrmName::ShownDefaultName().toStdString(), row.Moves);
}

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

BestDialogsOnForms::BestDialogsOnForms(DialogSet& dialogs, std::shared_ptr<const AnnouncementSink> listener)
    : dialogs_(dialogs), listener_(listener ? std::move(listener) : std::make_shared<AnnouncementSink>()) {}

std::optional<std::string> BestDialogsOnForms::AskName() {
    TfrmName& form = dialogs_.Get().frmName;
    if (form.ShowModal() != mrOk) return std::nullopt;
    // The default as shown is stored as the records name it, in every language.
    const QString name = form.edtName->text();
    if (name == TfrmName::ShownDefaultName()) return std::string(records::kAnonymous);
    return name.toStdString();
}

void BestDialogsOnForms::ShowBest(records::BoardSize sizeMode, const records::BestTable& rows) {
    TfrmBest& form = dialogs_.Get().frmBest;
    form.SetNomination(TfrmBest::tr(NominationText(sizeMode)));
    form.lstBest->clear();
    for (const records::TBestRec& row : rows) form.lstBest->addItem(ShownBestLine(row));
    const std::optional<std::size_t> own = std::exchange(ownRow_, std::nullopt);
    // The result just entered stands out for everyone; a screen reader also
    // needs the focus there to read it.
    if (own && *own < rows.size()) {
        form.lstBest->setCurrentRow(static_cast<int>(*own));
        form.lstBest->scrollToItem(form.lstBest->currentItem());
        if (listener_->Listens()) form.lstBest->setFocus();
    }
    form.ShowModal();
}

}  // namespace zt::ui
