#include "ui/Dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace zt::ui {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::optional<std::string> BestDialogsOnForms::AskName() {
    if (dialogs_.frmName.ShowModal() != mrOk) return std::nullopt;
    return dialogs_.frmName.edtName->text().toStdString();
}

void BestDialogsOnForms::ShowBest(const std::string& nomination, const std::vector<std::string>& lines) {
    TfrmBest& form = dialogs_.frmBest;
    form.lblNomination->setText(FromUtf8(nomination));
    form.lstBest->clear();
    for (const std::string& line : lines) form.lstBest->addItem(FromUtf8(line));
    form.ShowModal();
}

}  // namespace zt::ui
