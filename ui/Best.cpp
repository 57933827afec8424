// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Best.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "text/Cp1251.h"
#include "ui/Language.h"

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

constexpr std::size_t kListLineWidth = 43;

}  // namespace

const char* NominationText(records::BoardSize sizeMode) {
    switch (sizeMode) {
        case records::BoardSize::Small: return QT_TRANSLATE_NOOP("zt::ui::TfrmBest", "маленькая игра");
        case records::BoardSize::Medium: return QT_TRANSLATE_NOOP("zt::ui::TfrmBest", "средняя игра");
        case records::BoardSize::Large: return QT_TRANSLATE_NOOP("zt::ui::TfrmBest", "большая игра");
        default: return nullptr;
    }
}

QString BestListLine(const std::string& name, std::int32_t moves) {
    const std::string number = std::to_string(moves);
    // Counted in characters, as the fixed-pitch list shows them.
    const std::size_t used = text::Utf8Length(name) + number.size();
    std::string line = name;
    if (used < kListLineWidth) line.append(kListLineWidth - used, ' ');
    line += number;
    return QString::fromStdString(line);
}

TfrmBest::TfrmBest(QWidget* parent) : DialogForm(tr("Лучшие игроки..."), 328, 293, parent) {
    CloseOnEscape();
    Label1 = MakeLabel(this, tr("Лучшие игроки в номинации:"), 8, 8, 147, 13);
    lblNomination = MakeLabel(this, QString(), 160, 8, 160, 13);
    Label2 = MakeLabel(this, tr("Имя"), 8, 32, 22, 13);
    Label3 = MakeLabel(this, tr("Число ходов"), 256, 32, 64, 13);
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

void TfrmBest::SetNomination(const QString& nomination) {
    lblNomination->setText(nomination);
    const bool joined = ShownLanguage() != Language::Russian;
    lblNomination->setVisible(!joined);
    if (!joined) return;
    //: The list's label with its category as one line, e.g. "Best players: small board (4 × 4)"
    Label1->setText(tr("Лучшие игроки в номинации: %1").arg(nomination));
    Label1->setGeometry(8, 8, 313, 13);
}

void TfrmBest::showEvent(QShowEvent* event) {
    // The category changes between showings; the list says which it holds.
    lstBest->setAccessibleName(lblNomination->isVisibleTo(this) ? Label1->text() + u' ' + lblNomination->text()
                                                                : Label1->text());
    // A screen reader names the list by the label it points to, so the label
    // carries the category that stands beside it.
    Label1->setAccessibleName(lstBest->accessibleName());
    DialogForm::showEvent(event);
}

}  // namespace zt::ui
