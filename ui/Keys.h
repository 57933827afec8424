// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every key of the game on one sheet (Shift+F1), in the player's language.
#include "ui/DialogKit.h"

class QLabel;
class QPushButton;

namespace zt::ui {

class KeysSheet : public DialogForm {
    Q_OBJECT
public:
    explicit KeysSheet(QWidget* parent = nullptr);

    QPushButton* OkButton;

protected:
    // Escape closes it too: there is nothing to cancel.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zt::ui
