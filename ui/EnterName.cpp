// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EnterName.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zt::ui {

TfrmName::TfrmName(QWidget* parent) : DialogForm(tr("Ваше имя"), 383, 118, parent) {
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setGeometry(8, 8, 369, 57);
    GroupBox1->setAccessibleName(tr("Ваше имя"));
    Label1 = MakeLabel(GroupBox1, tr("Введите ваше имя, чемпион :"), 8, 24, 149, 13);
    edtName = new QLineEdit(ShownDefaultName(), GroupBox1);
    edtName->setGeometry(168, 24, 185, 21);
    edtName->setMaxLength(32767);  // the records keep the first records::kMaxNameLength characters
    Label1->setBuddy(edtName);
    BitBtn1 = MakeOkButton(this, 139, 80);
    setTabOrder(edtName, BitBtn1);
}

QString TfrmName::ShownDefaultName() {
    //: The name of a winner who gives none. The records keep it in Russian whatever is shown.
    return tr("Аноним");
}

void TfrmName::showEvent(QShowEvent* event) {
    DialogForm::showEvent(event);
    edtName->setFocus();
    edtName->selectAll();
}

}  // namespace zt::ui
