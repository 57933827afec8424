// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpinEdit.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace zt::ui {
namespace {

// Digits and signs only; whether they make a number is decided when read.
class SignedDigitsValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Gives Acceptable for "", "-" and "1-2" as well, so half-typed text can stay in the field;
    // Value() then reads it as minValue_.
    State validate(QString& input, int&) const override {
        for (const QChar c : input) {
            if (!c.isDigit() && c != u'-' && c != u'+') return Invalid;
        }
        return Acceptable;
    }
};

constexpr int kButtonWidth = 16;

}  // namespace

SpinEdit::SpinEdit(QWidget* parent) : QWidget(parent) {
    edit_ = new QLineEdit(this);
    edit_->setValidator(new SignedDigitsValidator(edit_));
    edit_->installEventFilter(this);
    // Focus given to the spin edit lands in the line edit, whose events eventFilter watches.
    setFocusProxy(edit_);
    setFocusPolicy(Qt::StrongFocus);

    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    up_->setAccessibleName(tr("Больше"));
    down_->setAccessibleName(tr("Меньше"));
    for (QToolButton* button : {up_, down_}) {
        // A click on an arrow must not take the focus from the edit: the focus-out would correct
        // the typed value before the step is made.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setIconSize(QSize(7, 4));
    }
    // increment_ is read at each click, so a later SetIncrement needs no new connection.
    connect(up_, &QToolButton::clicked, this, [this] { Step(increment_); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-increment_); });
    connect(edit_, &QLineEdit::textChanged, this, [this] {
        // SetValue emits Change itself, because textChanged stays quiet when the new text equals
        // the old; the flag keeps a set value from being told twice.
        if (!settingText_) emit Change();
    });
    // Screen readers hear a stepped or typed value as the spin button's.
    connect(this, &SpinEdit::Change, this, [this] {
        if (!QAccessible::isActive()) return;
        QAccessibleValueChangeEvent changed(edit_, Value());
        QAccessible::updateAccessibility(&changed);
    });
}

// The number is not brought into the range: with 1..10 and "50" typed this gives 50. Text too
// large for an int fails to convert and reads as minValue_.
int SpinEdit::Value() const {
    bool ok = false;
    const int value = edit_->text().toInt(&ok, 10);
    return ok ? value : minValue_;
}

int SpinEdit::CheckValue(int value) const {
    // Both bounds start at 0, so until they differ every number passes unchanged.
    if (maxValue_ == minValue_) return value;  // no range set
    if (value < minValue_) return minValue_;
    if (value > maxValue_) return maxValue_;
    return value;
}

void SpinEdit::SetValue(int value) {
    settingText_ = true;
    edit_->setText(QString::number(CheckValue(value)));
    settingText_ = false;
    emit Change();
}

QString SpinEdit::Text() const { return edit_->text(); }

void SpinEdit::Step(int delta) {
    // Widened first, since adding to the largest int would overflow. SetValue then applies the
    // range: with 1..10 and "50" typed, a step up makes 51 and shows 10.
    const long long next = static_cast<long long>(Value()) + delta;
    const long long bounded =
        std::clamp<long long>(next, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    SetValue(static_cast<int>(bounded));
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        if (event->type() == QEvent::FocusOut) {
            // Only a move to another control corrects the value; another
            // window becoming active, or a popup menu, leaves the focus here.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                const int value = Value();
                // Text that is no number reads as minValue_, which is in the range, so an empty
                // field stays empty here.
                if (CheckValue(value) != value) SetValue(value);
            }
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Up) {
                Step(increment_);
                // The key ends here; a focus-out goes on to the line edit, which needs it too.
                return true;
            }
            if (key->key() == Qt::Key_Down) {
                Step(-increment_);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinEdit::resizeEvent(QResizeEvent*) {
    const int w = width();
    const int h = height();
    edit_->setGeometry(0, 0, w - kButtonWidth, h);
    up_->setGeometry(w - kButtonWidth, 0, kButtonWidth, h / 2);
    // The lower button takes the odd pixel: a height of 21 gives 10 and 11, with no gap.
    down_->setGeometry(w - kButtonWidth, h / 2, kButtonWidth, h - h / 2);
}

}  // namespace zt::ui
