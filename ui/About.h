// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmAbout: who made the game.
#include "ui/DialogKit.h"

class QFrame;
class QLabel;
class QPushButton;

namespace zt::ui {

class TWebLabel;

class TfrmAbout : public DialogForm {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

protected:
    // The picture is decoded at the first showing, not at start.
    void showEvent(QShowEvent* event) override;

public:
    QFrame* Panel1;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label3;
    TWebLabel* WebLabel2;
    QLabel* Label5;
    TWebLabel* WebLabel3;
    TWebLabel* WebLabel1;
    QLabel* Label4;
    QPushButton* BitBtn1;
};

}  // namespace zt::ui
