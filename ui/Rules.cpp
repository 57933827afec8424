// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Rules.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>

#include "ui/Language.h"

namespace zt::ui {

namespace {

// A word-wrapped label with a 13-pixel line pitch: the stand-in face has a
// taller line than three lines in 41 pixels allow.
class WrappedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        QTextLayout layout(text(), font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        const QFontMetrics metrics(font());
        int y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width());
            line.setPosition(QPointF(0, y - (metrics.ascent() - kAscent)));
            y += kLinePitch;
        }
        layout.endLayout();
        layout.draw(&painter, QPointF(0, 0));
    }

private:
    static constexpr int kLinePitch = 13;
    static constexpr int kAscent = 11;
};

QLabel* MakeWrappedLabel(QWidget* parent, const QString& text, int x, int y, int width, int height) {
    auto* label = new WrappedLabel(text, parent);
    label->setWordWrap(true);
    label->setGeometry(x, y, width, height);
    return label;
}

}  // namespace

TfrmRules::TfrmRules(QWidget* parent) : DialogForm(tr("Правила игры"), 396, 198, parent) {
    CloseOnEscape();
    Label1 = MakeTitleLabel(this, tr("Правила игры :"), 8, 8, 369, 25);

    // One text split in the middle of a sentence; Label2 ends in a blank.
    Label2 = MakeWrappedLabel(this,
                              //: Three lines of 376 pixels, ending mid-sentence in a blank; the next text goes on.
                              tr("На прямоугольном поле расположены карточки, лежащие лицевой стороной "
                                 "вниз. Ваша задача - открывая карточки попарно, открыть все игровое "
                                 "поле. Одновременно можно открыть только 2 карточки. Если их "),
                              8, 48, 376, 41);
    Label3 = MakeWrappedLabel(this,
                              //: Two lines of 377 pixels, going on from the text above.
                              tr("лицевые стороны совпадут, карточки остаются открытыми, если нет - "
                                 "карточки переворачиваются обратно."),
                              8, 88, 377, 33);
    Label4 = MakeLabel(this, tr("Удачи !"), 344, 136, 37, 13);
    // In another language a longer wish grows to the left: its right edge
    // stays where the Russian one ends.
    if (ShownLanguage() != Language::Russian) AutoSizeLeftward(Label4, 37);
    BitBtn1 = MakeOkButton(this, 146, 160);
}

}  // namespace zt::ui
