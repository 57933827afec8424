// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmBest: the best-players list of one board size.
#include "ui/DialogKit.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zt::ui {

class TfrmBest : public DialogForm {
    Q_OBJECT
public:
    explicit TfrmBest(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

public:
    QLabel* Label1;
    QLabel* lblNomination;
    QLabel* Label2;
    QLabel* Label3;
    QListWidget* lstBest;
    QPushButton* BitBtn1;
};

}  // namespace zt::ui
