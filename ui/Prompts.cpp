// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Prompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace zt::ui {

void QtMessageBoxes::ShowError(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

QtOpenFileDialog::QtOpenFileDialog() = default;
QtOpenFileDialog::~QtOpenFileDialog() = default;

QStringList QtOpenFileDialog::NameFilters() {
    return {QStringLiteral("Библиотека картинок (*.dxg)"), QStringLiteral("Все файлы (*)")};
}

bool QtOpenFileDialog::Execute(QWidget* parent) {
    if (!dialog_) {
        dialog_ = std::make_unique<QFileDialog>(parent);
        dialog_->setAcceptMode(QFileDialog::AcceptOpen);
        dialog_->setFileMode(QFileDialog::AnyFile);  // a missing file is reported by the load
        dialog_->setDefaultSuffix(DefaultSuffix());
        dialog_->setNameFilters(NameFilters());
        dialog_->selectNameFilter(NameFilters().front());
    }
    if (!fileName_.isEmpty()) dialog_->selectFile(fileName_);
    if (dialog_->exec() != QDialog::Accepted) return false;
    const QStringList files = dialog_->selectedFiles();
    if (files.isEmpty()) return false;
    fileName_ = files.front();
    return true;
}

}  // namespace zt::ui
