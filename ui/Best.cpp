// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Best.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "ui/ListAccessible.h"

namespace zt::ui {

namespace {

// Rows of a fixed 14 pixels, so the two columns line up as in a table.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(14);
        return size;
    }
};

// The tables' names as records::NominationText gives them, here for the
// translation: the best-players questions translate them in this context.
[[maybe_unused]] constexpr const char* kNominations[] = {
    QT_TRANSLATE_NOOP("zt::ui::TfrmBest", "маленькая игра"),
    QT_TRANSLATE_NOOP("zt::ui::TfrmBest", "средняя игра"),
    QT_TRANSLATE_NOOP("zt::ui::TfrmBest", "большая игра"),
};

}  // namespace

TfrmBest::TfrmBest(QWidget* parent) : DialogForm(tr("Лучшие игроки..."), 328, 293, parent) {
    Label1 = MakeLabel(this, tr("Лучшие игроки в номинации:"), 8, 8, 147, 13);
    lblNomination = MakeLabel(this, QString(), 160, 8, 160, 13);
    Label2 = MakeLabel(this, tr("Имя"), 8, 32, 22, 13);
    Label3 = MakeLabel(this, tr("Число ходов"), 256, 32, 64, 13);
    InstallListAccessible();
    lstBest = new QListWidget(this);
    lstBest->setGeometry(8, 48, 313, 193);
    lstBest->setFont(FixedFont(8));
    lstBest->setItemDelegate(new FixedRowDelegate(lstBest));
    lstBest->setUniformItemSizes(true);
    lstBest->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BitBtn1 = MakeOkButton(this, 111, 256);
    setTabOrder(lstBest, BitBtn1);
    Label1->setBuddy(lstBest);
    lstBest->setAccessibleDescription(Label2->text() + QStringLiteral(", ") + Label3->text());
}

void TfrmBest::showEvent(QShowEvent* event) {
    // The category changes between showings; the list says which it holds.
    lstBest->setAccessibleName(Label1->text() + u' ' + lblNomination->text());
    // A screen reader names the list by the label it points to, so the label
    // carries the category that stands beside it.
    Label1->setAccessibleName(lstBest->accessibleName());
    DialogForm::showEvent(event);
}

}  // namespace zt::ui
