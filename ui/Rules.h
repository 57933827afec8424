#pragma once
// frmRules: the rules of the game.
#include "ui/DialogKit.h"

class QLabel;
class QPushButton;

namespace zt::ui {

class TfrmRules : public TDialogForm {
    Q_OBJECT
public:
    explicit TfrmRules(QWidget* parent = nullptr);
    ~TfrmRules() override;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* BitBtn1;
};

extern TfrmRules* frmRules;

}  // namespace zt::ui
