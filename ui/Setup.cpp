// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Setup.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/SpinEdit.h"

namespace zt::ui {

namespace {

// Builds a form with two size fields of 2 to 8, both starting at 6, and allows OK only while the
// tiles can be paired. A change in either field runs one check, which sets the OK button and the
// spoken explanation together. The caller gets the size from ChosenWidth and ChosenHeight, which
// pass the fields' values through their range check.
SpinEdit* MakeSizeEdit(QWidget* parent, int x, int y, const QString& name) {
    auto* edit = new SpinEdit(parent);
    // The field inside takes the focus: a screen reader names it.
    edit->setAccessibleName(name);
    edit->Editor()->setAccessibleName(name);
    edit->setGeometry(x, y, 81, 22);
    edit->SetMinValue(2);
    edit->SetMaxValue(8);
    edit->SetIncrement(1);
    edit->SetValue(6);
    return edit;
}

}  // namespace

TfrmSetup::TfrmSetup(QWidget* parent) : DialogForm(tr("Настройка игры"), 322, 107, parent) {
    GroupBox1 = new QGroupBox(tr("Параметры поля"), this);
    GroupBox1->setGeometry(8, 8, 193, 89);
    Label1 = MakeLabel(GroupBox1, tr("Ширина :"), 8, 24, 45, 13);
    Label2 = MakeLabel(GroupBox1, tr("Высота :"), 8, 56, 44, 13);
    edtWidth = MakeSizeEdit(GroupBox1, 104, 24, tr("Ширина"));
    edtHeight = MakeSizeEdit(GroupBox1, 104, 56, tr("Высота"));
    Label1->setBuddy(edtWidth);
    Label2->setBuddy(edtHeight);
    btnOk = MakeOkButton(this, 208, 16);
    BitBtn2 = MakeCancelButton(this, 208, 48, tr("Отмена"));

    // Connected after the initial 6 x 6, which leaves OK enabled.
    connect(edtWidth, &SpinEdit::Change, this, &TfrmSetup::edtWidthChange);
    // The same slot serves both fields, as the check needs both values whichever one changed.
    connect(edtHeight, &SpinEdit::Change, this, &TfrmSetup::edtWidthChange);

    // Each call places its second widget after its first, so the chain has to be built from the
    // front.
    setTabOrder(edtWidth, edtHeight);
    setTabOrder(edtHeight, btnOk);
    setTabOrder(btnOk, BitBtn2);
}

// The product is odd only when both sides are: 5 x 7 is 35 tiles and leaves one over, while 5 x 6
// is 30 and makes 15 pairs.
void TfrmSetup::edtWidthChange() {
    const bool widthOdd = (edtWidth->Value() & 1) != 0;
    const bool heightOdd = (edtHeight->Value() & 1) != 0;
    btnOk->setEnabled(!(widthOdd && heightOdd));
    // Why OK is off, for the player who cannot see it greyed.
    const QString why = widthOdd && heightOdd ? tr("%1 × %2: нечётное число плиток, пары не сложатся. "
                                                   "Ширина или высота должна быть чётной")
                                                    .arg(edtWidth->Value())
                                                    .arg(edtHeight->Value())
                                              : QString();
    // Set on every change, so the empty text clears an earlier explanation once the size is even
    // again.
    btnOk->setAccessibleDescription(why);
    for (SpinEdit* edit : {edtWidth, edtHeight}) {
        edit->setAccessibleDescription(why);
        edit->Editor()->setAccessibleDescription(why);
    }
}

// Worked out from the field at each call, so the form must still exist when it is asked.
int TfrmSetup::ChosenWidth() const { return edtWidth->CheckValue(edtWidth->Value()); }
int TfrmSetup::ChosenHeight() const { return edtHeight->CheckValue(edtHeight->Value()); }

}  // namespace zt::ui
