// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Prompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

namespace zt::ui {

QString ElideLongWords(const QString& text, const QFontMetrics& metrics, int maxWidth) {
    QString out;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace()) ++end;
        const QString word = text.mid(start, end - start);
        out += metrics.horizontalAdvance(word) > maxWidth ? metrics.elidedText(word, Qt::ElideMiddle, maxWidth) : word;
        qsizetype next = end;
        while (next < text.size() && text[next].isSpace()) ++next;
        out += text.mid(end, next - end);
        start = next;
    }
    return out;
}

std::unique_ptr<QMessageBox> QtMessageBoxes::MakeErrorBox(QWidget* parent, const QString& caption,
                                                          const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, QString(), QMessageBox::Ok, parent);
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    // Half the screen leaves room for the icon, the margins and the frame.
    const int maxWidth = screen != nullptr ? std::max(200, screen->availableGeometry().width() / 2) : 400;
    box->setText(ElideLongWords(text, box->fontMetrics(), maxWidth));
    return box;
}

void QtMessageBoxes::ShowError(QWidget* parent, const QString& caption, const QString& text) {
    MakeErrorBox(parent, caption, text)->exec();
}

QtOpenFileDialog::QtOpenFileDialog() = default;
QtOpenFileDialog::~QtOpenFileDialog() = default;

QStringList QtOpenFileDialog::NameFilters() {
    return {QCoreApplication::translate("zt::ui::QtOpenFileDialog", "Библиотека картинок (*.dxg)"),
            QCoreApplication::translate("zt::ui::QtOpenFileDialog", "Все файлы (*)")};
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
