// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ListAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QListWidget>
#include <QTimer>

#include <map>

#include "ui/LeafAccessible.h"

namespace zt::ui {

namespace {

// Gives a QListWidget one accessible object and, on demand, a child object for each row. The
// factory makes the list's object; its child() creates and registers a row at the first request
// and keeps the id in rows_. A row object stores only its number and reads the item afresh on each
// call, so it stands for a position, not for an item. A shared event filter adds a focus event for
// the current row when the list takes the focus.
class ListAccessible;

class ListRow final : public LeafAccessible {
public:
    ListRow(ListAccessible* list, int row);

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    QListWidget* List() const;
    QListWidgetItem* Item() const;

    ListAccessible* list_;
    int row_;
};

class ListAccessible final : public QAccessibleWidget {
public:
    explicit ListAccessible(QListWidget* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~ListAccessible() override {
        // Rows were registered by hand, so Qt's cache keeps them until they are deleted by id;
        // left there, their list_ would dangle.
        for (const auto& [row, id] : rows_) QAccessible::deleteAccessibleInterface(id);
    }

    QListWidget* List() const { return static_cast<QListWidget*>(widget()); }

    // Child i is row i, as the list's own focus and selection events count them.
    int childCount() const override { return List()->count(); }
    QAccessibleInterface* child(int index) const override {
        // Also catches the -1 that currentRow() gives when no row is current.
        if (index < 0 || index >= childCount()) return nullptr;
        // A missing key is inserted as 0, which marks a row not registered yet.
        auto& id = rows_[index];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new ListRow(const_cast<ListAccessible*>(this), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [row, id] : rows_)
            if (QAccessible::accessibleInterface(id) == child) return row < childCount() ? row : -1;
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        return List()->hasFocus() ? child(List()->currentRow()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Callers give screen coordinates, while itemAt() counts from the viewport's corner.
        const QPoint at = List()->viewport()->mapFromGlobal(QPoint(x, y));
        QListWidgetItem* item = List()->itemAt(at);
        return item != nullptr ? child(List()->row(item)) : nullptr;
    }

private:
    // Entries outlive a shrinking list: going from 5 rows to 3 leaves rows 3 and 4 here, invalid
    // and with index -1, until the list grows again.
    mutable std::map<int, QAccessible::Id> rows_;
};

ListRow::ListRow(ListAccessible* list, int row) : LeafAccessible(list), list_(list), row_(row) {}
// The list is checked first, because childCount() goes through its widget.
bool ListRow::isValid() const { return list_->isValid() && row_ < list_->childCount(); }
QListWidget* ListRow::List() const { return list_->List(); }
QListWidgetItem* ListRow::Item() const { return isValid() ? List()->item(row_) : nullptr; }

QString ListRow::text(QAccessible::Text t) const {
    QListWidgetItem* item = Item();
    if (item == nullptr || t != QAccessible::Name) return {};
    // The lines pad their columns with blanks; a reader needs one.
    return item->text().simplified();
}

QRect ListRow::rect() const {
    QListWidgetItem* item = Item();
    if (item == nullptr) return {};
    const QRect r = List()->visualItemRect(item);
    return QRect(List()->viewport()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State ListRow::state() const {
    QAccessible::State s;
    QListWidgetItem* item = Item();
    if (item == nullptr) {
        s.invalid = true;
        return s;
    }
    s.selectable = true;
    s.focusable = true;
    s.selected = item->isSelected();
    // The current row outlasts the list's focus, so both are needed.
    s.focused = List()->hasFocus() && List()->currentRow() == row_;
    return s;
}

// Orca reads a list that takes the focus by its name and size only; the row
// is read when the focus goes to it, so the list says so after Qt's own event.
class FocusedRowTeller final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* list = qobject_cast<QListWidget*>(watched);
        if (list != nullptr && event->type() == QEvent::FocusIn) {
            // Zero delay runs this after the focus event is delivered; list as context drops the
            // call if the list is destroyed first. Focus may have moved meanwhile, hence the check
            // inside.
            QTimer::singleShot(0, list, [list] {
                if (!list->hasFocus() || list->currentRow() < 0) return;
                QAccessibleEvent focus(list, QAccessible::Focus);
                focus.setChild(list->currentRow());
                QAccessible::updateAccessibility(&focus);
            });
        }
        return false;
    }
};

}  // namespace

QAccessibleInterface* ListAccessibleFactory(const QString&, QObject* object) {
    auto* list = qobject_cast<QListWidget*>(object);
    if (list == nullptr) return nullptr;
    // Asked for only by assistive technology: nothing changes without it.
    static FocusedRowTeller teller;
    // Installing the same filter again on a list does not double its events.
    list->installEventFilter(&teller);
    return new ListAccessible(list);
}

}  // namespace zt::ui
