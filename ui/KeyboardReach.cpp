// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyboardReach.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>

#include <algorithm>

#include "ui/BoardAccessible.h"

namespace zt::ui {

namespace {

// Disabled items take the highlight only while the keys drive the menus: a
// pointer passing over them leaves them as they always looked.
class MenuStyle final : public QProxyStyle {
public:
    bool keys = false;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) return keys ? 1 : 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

class Reach final : public QObject {
public:
    Reach(QWidget* window, QMenuBar* menuBar, QWidget* board, AnnouncementSink& sink)
        : QObject(window), window_(window), menuBar_(menuBar), board_(board), sink_(sink) {
        setObjectName(QStringLiteral("KeyboardReach"));
        style_ = new MenuStyle;
        style_->setParent(this);
        for (QAction* action : menuBar->actions()) {
            if (QMenu* menu = action->menu()) {
                // A screen reader names the open menu by its window title,
                // which a popup never shows.
                menu->setWindowTitle(menu->title());
                menu->setStyle(style_);
            }
        }
        // Every window's events: the menus', the dialogs', their popups'.
        qApp->installEventFilter(this);
    }

    MenuStyle* Style() const { return style_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                if (qobject_cast<QMenu*>(watched) != nullptr || watched == menuBar_) style_->keys = true;
                if (watched == menuBar_) Later();
                break;
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
                if (qobject_cast<QMenu*>(watched) != nullptr || watched == menuBar_) style_->keys = false;
                break;
            case QEvent::Show:
                if (auto* menu = qobject_cast<QMenu*>(watched); menu != nullptr && style_->keys) {
                    QPointer<QMenu> shown(menu);
                    QTimer::singleShot(0, this, [this, shown] {
                        if (shown && shown->isVisible()) TellMenu(shown);
                    });
                }
                if (auto* list = qobject_cast<QAbstractItemView*>(watched);
                    list != nullptr && list->isWindow() && list->model() != nullptr)
                    TellCompletions(list);
                break;
            case QEvent::Hide: {
                auto* widget = qobject_cast<QWidget*>(watched);
                if (widget == nullptr || !widget->isWindow() || widget == window_) break;
                if (auto* dialog = qobject_cast<QDialog*>(widget)) {
                    ClosePopupsOf(dialog);
                    Later();
                } else if (qobject_cast<QMenu*>(widget) != nullptr) {
                    Later();
                }
                break;
            }
            default: break;
        }
        return false;
    }

private:
    // A screen reader hears the item a menu opens on, not the menu: the
    // notice names both, and cuts the item's reading short.
    void TellMenu(QMenu* menu) {
        QAction* item = menu->activeAction();
        if (item == nullptr) return;
        QString text =
            menu->title().remove(QLatin1Char('&')) + QStringLiteral(". ") + item->text().remove(QLatin1Char('&'));
        if (item->isChecked()) text += QCoreApplication::translate("zt::ui::KeyboardReach", ", выбрано");
        if (!item->isEnabled()) text += QCoreApplication::translate("zt::ui::KeyboardReach", ", недоступно");
        AnnounceNotice(menu, text, sink_);
    }

    // A completion list pops up under a typed name without taking the focus:
    // told, with its first few entries.
    void TellCompletions(QAbstractItemView* list) {
        const QAbstractItemModel* model = list->model();
        const int rows = model->rowCount(list->rootIndex());
        if (rows == 0) return;
        auto* view = qobject_cast<QListView*>(list);
        const int column = view != nullptr ? view->modelColumn() : 0;
        QStringList first;
        for (int row = 0; row < std::min(rows, 3); ++row)
            first << model->index(row, column, list->rootIndex()).data().toString();
        AnnounceNotice(list,
                       QCoreApplication::translate("zt::ui::KeyboardReach", "Список подсказок: %1")
                           .arg(QString::number(rows) + QStringLiteral(": ") + first.join(QStringLiteral(", "))),
                       sink_);
    }

    // Return in a name field accepts its dialog while the field's completion
    // list is still up: the list would keep the keyboard with the dialog gone.
    static void ClosePopupsOf(QDialog* dialog) {
        QWidget* last = nullptr;
        while (QWidget* popup = QApplication::activePopupWidget()) {
            // A completion list has no parent: its field is its focus proxy.
            QWidget* owner = popup->focusProxy() != nullptr ? popup->focusProxy() : popup->parentWidget();
            while (owner != nullptr && owner != dialog) owner = owner->parentWidget();
            if (owner == nullptr || popup == last) return;
            last = popup;
            popup->close();
        }
    }

    // After the event has run its course: a menu may be opening the next.
    void Later() {
        QTimer::singleShot(0, this, [this] { BackToBoard(); });
    }

    void BackToBoard() {
        if (window_ == nullptr || board_ == nullptr || !window_->isVisible()) return;
        if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) return;
        if (menuBar_->activeAction() != nullptr) return;
        style_->keys = false;
        const bool heard = window_->isActiveWindow() && board_->hasFocus();
        // A dialog closed while its own popup was up can leave no window active.
        if (!window_->isActiveWindow()) window_->activateWindow();
        board_->setFocus(Qt::OtherFocusReason);
        if (!heard && sink_.Listens()) {
            QAccessibleEvent focus(board_, QAccessible::Focus);
            sink_.Tell(&focus);
        }
    }

    QPointer<QWidget> window_;
    QMenuBar* menuBar_;
    QPointer<QWidget> board_;
    AnnouncementSink& sink_;
    MenuStyle* style_;
};

}  // namespace

void InstallKeyboardReach(QWidget* window, QMenuBar* menuBar, QWidget* board, AnnouncementSink& sink) {
    new Reach(window, menuBar, board, sink);
}

void OpenMenuByKey(QMenuBar* menuBar, QMenu* menu) {
    if (auto* reach =
            menuBar->window()->findChild<QObject*>(QStringLiteral("KeyboardReach"), Qt::FindDirectChildrenOnly))
        static_cast<Reach*>(reach)->Style()->keys = true;
    // In the bar, the focus does not fall back on the board between menus.
    menuBar->setFocus(Qt::MenuBarFocusReason);
    menuBar->setActiveAction(menu->menuAction());
    const QList<QAction*> actions = menu->actions();
    const auto first = std::find_if(actions.begin(), actions.end(), [](QAction* a) { return !a->isSeparator(); });
    if (first != actions.end()) menu->setActiveAction(*first);
}

}  // namespace zt::ui
