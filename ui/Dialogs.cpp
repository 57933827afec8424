// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <charconv>
#include <string_view>
#include <utility>

#include "ui/BoardAccessible.h"

namespace zt::ui {
namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString ShownBestLine(const std::string& line) {
    const std::string_view anonymous = records::kAnonymous;
    const QString shownName = TfrmName::ShownDefaultName();
    if (!line.starts_with(anonymous) || shownName == QString::fromUtf8(anonymous)) return FromUtf8(line);
    // The name alone: blanks and the count follow it.
    const std::string_view rest = std::string_view(line).substr(anonymous.size());
    const std::size_t count = rest.find_first_not_of(' ');
    if (count == 0 || count == std::string_view::npos) return FromUtf8(line);
    std::int32_t moves = 0;
    const auto [end, error] = std::from_chars(rest.data() + count, rest.data() + rest.size(), moves);
    if (error != std::errc() || end != rest.data() + rest.size()) return FromUtf8(line);
    return FromUtf8(records::BestListLines({{shownName.toStdString(), moves}}).front());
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

std::optional<std::string> BestDialogsOnForms::AskName() {
    TfrmName& form = dialogs_.Get().frmName;
    if (form.ShowModal() != mrOk) return std::nullopt;
    // The default as shown is stored as the records name it, in every language.
    const QString name = form.edtName->text();
    if (name == TfrmName::ShownDefaultName()) return std::string(records::kAnonymous);
    return name.toStdString();
}

void BestDialogsOnForms::ShowBest(const std::string& nomination, const std::vector<std::string>& lines) {
    TfrmBest& form = dialogs_.Get().frmBest;
    // records names the tables in Russian; the words are translated here (Best.cpp lists them).
    form.lblNomination->setText(TfrmBest::tr(nomination.c_str()));
    form.lstBest->clear();
    for (const std::string& line : lines) form.lstBest->addItem(ShownBestLine(line));
    const std::optional<std::size_t> own = std::exchange(ownRow_, std::nullopt);
    if (own && *own < lines.size() && AssistiveTechnologyListens()) {
        form.lstBest->setCurrentRow(static_cast<int>(*own));
        form.lstBest->setFocus();
    }
    form.ShowModal();
}

}  // namespace zt::ui
