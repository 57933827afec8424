// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An accessible object with no widget and no children of its own (a board's
// cell, a list's row, a notice), in its parent's window.
#include <QAccessible>

namespace zt::ui {

class LeafAccessible : public QAccessibleInterface {
public:
    explicit LeafAccessible(QAccessibleInterface* parent) : parent_(parent) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

private:
    QAccessibleInterface* parent_;
};

}  // namespace zt::ui
