// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmSetup: the custom board size.
#include "ui/DialogKit.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace zt::ui {

class SpinEdit;

class TfrmSetup : public DialogForm {
    Q_OBJECT
public:
    explicit TfrmSetup(QWidget* parent = nullptr);

    // What an OK hands over: the values shown, brought into the fields' range,
    // even when a typed value has not been corrected yet.
    int ChosenWidth() const;
    int ChosenHeight() const;

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label2;
    SpinEdit* edtWidth;
    SpinEdit* edtHeight;
    QPushButton* btnOk;
    QPushButton* BitBtn2;

    // OK only for an even number of tiles.
    void edtWidthChange();
};

}  // namespace zt::ui
