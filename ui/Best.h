// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmBest: the best-players list of one board size.
#include <QString>
#include <cstdint>
#include <string>

#include "records/BestTables.h"
#include "ui/DialogKit.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zt::ui {

// The table's name for the nomination label, as its translation's source
// ("маленькая игра", "средняя игра", "большая игра"); nullptr for the custom size.
const char* NominationText(records::BoardSize sizeMode);

// A line of the list: the name (UTF-8), blanks up to 43 characters, the move
// count; a longer pair with no blank between.
QString BestListLine(const std::string& name, std::int32_t moves);

class TfrmBest : public DialogForm {
    Q_OBJECT
public:
    explicit TfrmBest(QWidget* parent = nullptr);

    // The table's category, translated. In Russian it stands in its own
    // label beside Label1; in every other language Label1 says both as one
    // line ("Best players: small board (4 × 4)"), as their grammar wants.
    void SetNomination(const QString& nomination);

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
