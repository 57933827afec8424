// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmRules: the rules of the game.
#include "ui/DialogKit.h"

class QLabel;
class QPushButton;

namespace zt::ui {

class TfrmRules : public DialogForm {
    Q_OBJECT
public:
    explicit TfrmRules(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* BitBtn1;
};

}  // namespace zt::ui
