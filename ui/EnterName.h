// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmName: the winner's name.
#include "ui/DialogKit.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zt::ui {

class TfrmName : public DialogForm {
    Q_OBJECT
public:
    explicit TfrmName(QWidget* parent = nullptr);

    // records::kAnonymous as the window shows it: the edit's first text.
    static QString ShownDefaultName();

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLineEdit* edtName;
    QPushButton* BitBtn1;

protected:
    // The name comes up selected, as the platform's edits do on entry, so
    // that typing replaces it rather than adds to it.
    void showEvent(QShowEvent* event) override;
};

}  // namespace zt::ui
