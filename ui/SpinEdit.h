// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole-number edit with arrow buttons that leaves the typed text alone
// while the user edits: a value outside the range stays visible until the
// focus moves to another control (not while another window is active), and
// text that is not a number reads as the minimum.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace zt::ui {

class SpinEdit : public QWidget {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    int Increment() const { return increment_; }
    void SetMinValue(int value) { minValue_ = value; }
    void SetMaxValue(int value) { maxValue_ = value; }
    void SetIncrement(int value) { increment_ = value; }

    // The whole number the field shows, or MinValue when it shows none.
    int Value() const;
    // Shows value brought into the range; always a change.
    void SetValue(int value);
    // value brought to the nearest bound of the range.
    int CheckValue(int value) const;

    QString Text() const;
    QLineEdit* Editor() const { return edit_; }

signals:
    // Every change of the text: typed, set, stepped or corrected.
    void Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Step(int delta);

    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    int minValue_ = 0;
    int maxValue_ = 0;
    int increment_ = 1;
    bool settingText_ = false;
};

}  // namespace zt::ui
