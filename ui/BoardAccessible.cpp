// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "ui/LeafAccessible.h"
#include "ui/surface/DrawSurface.h"

namespace zt::ui {

namespace {

// Tiles are on screen, in play or fading in or out.
bool BoardOnScreen(const game::Board& board) {
    const game::TGameMode mode = board.GameMode();
    return mode != game::gmTitle && mode != game::gmGameOver;
}

// Told when the last pair is found, and to a press during the win fade.
QString AllFoundText() {
    return QCoreApplication::translate("zt::ui::BoardAccessible", "Все пары найдены, игра окончена");
}

// The three ways a tile can read to the player. The board's finer states are folded into these by
// SeenAs, and both cell names and announcements are built on them.
enum class Seen : std::uint8_t { Closed, Open, Matched };

Seen SeenAs(const game::TTile& tile) {
    // A tile that is still opening already reads as open, so its name can be told at the start of
    // the turn. A state not listed here reads as closed, which keeps the face's name back.
    switch (tile.State) {
        case game::tsOpen:
        case game::tsOpening: return Seen::Open;
        case game::tsMatched: return Seen::Matched;
        default: return Seen::Closed;
    }
}

class BoardTable;

// One tile as a table cell that can be pressed. It stores only its place and its table and asks
// the live board at each query, so it needs no update when the tile changes. The methods that use
// BoardTable are defined below that class, which is incomplete here.
class BoardCell final : public LeafAccessible, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    BoardCell(BoardTable* table, int col, int row);

    // Replaced by a new object for the same cell; it reads as gone.
    void Retire() { retired_ = true; }

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    // The casts matter: with several base classes each interface lies at its own offset, and the
    // caller turns the void pointer straight back into the type it asked for.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // The board counts columns and rows from 1, the accessible table from 0: the tile at column 1,
    // row 3 gives column index 0 and row index 2.
    int columnIndex() const override { return col_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction()) return {QStringLiteral("Space")};
        return {};
    }

private:
    // Not owned. The table deletes the cells it registered in its own destructor, so a cell does
    // not outlive this pointer.
    BoardTable* table_;
    int col_, row_;
    // Set by Renew through Retire and not cleared again; isValid reads it, so a replaced object
    // stays invalid even though its place on the board still exists.
    bool retired_ = false;
};

// A short message for the player, shown to assistive technology only.
// Its parent is the table, though not among the table's children: those are
// its cells, nothing else.
class BoardNotice final : public LeafAccessible {
public:
    BoardNotice(QAccessibleInterface* table, QString text) : LeafAccessible(table), text_(std::move(text)) {}

    // The notice has no life of its own: it is valid as long as the table is, until Keep drops it.
    bool isValid() const override { return parent()->isValid(); }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QString text_;
};

// A notice shown on a window that is no board: it reads as gone with it.
class WidgetNotice final : public QAccessibleInterface {
public:
    WidgetNotice(QWidget* widget, QString text) : widget_(widget), text_(std::move(text)) {}

    // The pointer clears itself when the widget is destroyed, so a notice still held in the list
    // of kept ones turns invalid and does not reach for a dead widget.
    bool isValid() const override { return !widget_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> widget_;
    QString text_;
};

// The window's status line as a status bar object, for a screen reader's
// command that reads it; the widget itself has no size and draws nothing.
class BoardStatusBar final : public QAccessibleWidget {
public:
    BoardStatusBar(QWidget* widget, BoardSource* source)
        : QAccessibleWidget(widget, QAccessible::StatusBar), source_(source) {}

    // Composed anew at each query from the window's current board, so there is no stored text to
    // keep in step with the game. With no board the name is empty.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        const game::Board* board = source_->CurrentBoard();
        return board != nullptr ? BoardStatus(*board, source_->StatusText(), source_->NoGameReason()) : QString();
    }
    // Shown, though it has no size: a screen reader looks only at those.
    QAccessible::State state() const override { return {}; }
    // The whole window's rectangle in screen coordinates takes the place of the widget's own,
    // which would be empty.
    QRect rect() const override {
        const QWidget* window = widget()->window();
        return QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    }

private:
    BoardSource* source_;
};

// Presents the board as a grid of cells and tells assistive technology what changed in it. Cells
// are made when first asked for and kept by place; when the board leaves the screen the row and
// column counts fall to 0, and every lookup then finds nothing. Announce compares the present
// state with heard_, sends the events for the difference, and stores the new state for the next
// call.
class BoardTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    BoardTable(DrawSurface* surface, BoardSource* source)
        // Not a table to a screen reader: it would read a whole row at each
        // Up and Down, and the player could not tell the column. The cells
        // still give their row and column, and the table interface stays.
        : QAccessibleWidget(surface, QAccessible::Pane,
                            QCoreApplication::translate("zt::ui::BoardAccessible", kBoardName)),
          surface_(surface),
          source_(source) {}

    ~BoardTable() override {
        // Registered interfaces are held by Qt under their ids until deleted by id. Both the
        // current cells and the kept objects point back to this table, so they must go with it.
        for (const auto& [cell, id] : cells_) QAccessible::deleteAccessibleInterface(id);
        for (const QAccessible::Id id : kept_) QAccessible::deleteAccessibleInterface(id);
    }

    // The board while it is on screen; nullptr otherwise.
    const game::Board* ShownBoard() const {
        const game::Board* board = source_->CurrentBoard();
        return board != nullptr && BoardOnScreen(*board) ? board : nullptr;
    }
    DrawSurface* Surface() const { return surface_; }
    BoardSource* Source() const { return source_; }
    // Takes board numbering, from 1. With no board shown both counts are 0, so no place passes;
    // callers rely on this to know that a board exists.
    bool HasCell(int col, int row) const { return col >= 1 && col <= columnCount() && row >= 1 && row <= rowCount(); }

    // One interface per cell, so that a screen reader keeps its place, until
    // the focused cell turns (Renew).
    QAccessibleInterface* Cell(int col, int row) const {
        if (!HasCell(col, row)) return nullptr;
        // A place not seen before is inserted with id 0, which stands for "not registered yet".
        // The reference lets the next statement store the new id in the map itself.
        auto& id = cells_[{col, row}];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new BoardCell(const_cast<BoardTable*>(this), col, row));
        return QAccessible::accessibleInterface(id);
    }

    // The focused cell's new object after it turned; the old one reads as gone.
    QAccessibleInterface* Renew(int col, int row) {
        // The old object is retired and moved to the kept ones, and its entry is erased, so the
        // call to Cell at the end finds no id and registers a fresh object. The erase comes last
        // because the entry's id is used until then.
        const auto found = cells_.find({col, row});
        if (found != cells_.end()) {
            if (auto* old = dynamic_cast<BoardCell*>(QAccessible::accessibleInterface(found->second))) old->Retire();
            Keep(found->second);
            cells_.erase(found);
        }
        return Cell(col, row);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        // The test for 0 columns must come before the division below.
        if (index < 0 || columns == 0 || index >= childCount()) return nullptr;
        // Children run row by row: with 4 columns, index 5 is column 5 % 4 + 1 = 2 and row 5 / 4 +
        // 1 = 2.
        return Cell(index % columns + 1, index / columns + 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Notices have this table as their parent too, so the parent alone does not prove a cell;
        // the cell interface is tested next.
        if (child == nullptr || child->parent() != this) return -1;
        const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (cell == nullptr) return -1;
        // The reverse of child(), with both indexes from 0: row index 1 and column index 1 on a
        // board of 4 columns give 5.
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const game::Board* board = ShownBoard();
        if (board == nullptr) return nullptr;
        const QPoint at = surface_->mapFromGlobal(QPoint(x, y));
        // A point left of or above the surface is turned away before the layout is asked about it.
        if (at.x() < 0 || at.y() < 0) return nullptr;
        // The hit grid, as a press there would find the cell.
        const auto cell = board->Layout().CellAt(at.x(), at.y());
        return cell ? Cell(cell->Col, cell->Row) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const game::Board* board = ShownBoard();
        // This follows the board's own focus mark, not the keyboard focus of the surface; the
        // cell's state and Announce check the surface as well.
        if (board == nullptr || !board->FocusShown()) return nullptr;
        return Cell(board->FocusCol(), board->FocusRow());
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            // Asks for the current board, not the shown one, because the title and the end of a
            // game have descriptions too although they have no cells.
            const game::Board* board = source_->CurrentBoard();
            return board != nullptr ? BoardDescription(*board, source_->StatusText(), source_->NoGameReason())
                                    : QString();
        }
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The arguments change order as well as base: row 0, column 2 here is Cell(3, 1).
    QAccessibleInterface* cellAt(int row, int column) const override { return Cell(column + 1, row + 1); }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return QCoreApplication::translate("zt::ui::BoardAccessible", "колонка %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        return QCoreApplication::translate("zt::ui::BoardAccessible", "ряд %1").arg(row + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    // Together with rowCount this decides how many cells exist. Going to the title screen changes
    // the size to 0 × 0, which Announce sees as a change of the table.
    int columnCount() const override {
        const game::Board* board = ShownBoard();
        return board != nullptr ? board->Columns() : 0;
    }
    int rowCount() const override {
        const game::Board* board = ShownBoard();
        return board != nullptr ? board->Rows() : 0;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to do on a reset: cells take their content from the board at each query, and one
    // whose place no longer exists reads as invalid through HasCell.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // What a screen reader was last told of the table as a whole.
    struct Heard {
        int Columns = 0, Rows = 0;
        QString Description;
        int FocusCol = 0, FocusRow = 0;  // 0: no cell focused
    };
    // Takes the state in one go, so that all comparisons in Announce use the same values. The
    // focus stays 0, 0 when no board is shown or its focus mark is hidden.
    Heard Now() const {
        Heard now;
        now.Columns = columnCount();
        now.Rows = rowCount();
        now.Description = text(QAccessible::Description);
        const game::Board* board = ShownBoard();
        if (board != nullptr && board->FocusShown()) {
            now.FocusCol = board->FocusCol();
            now.FocusRow = board->FocusRow();
        }
        return now;
    }

    // Orca reads neither a cell's new name nor a second focus on the same
    // object, but it reads a new object that takes the focus and a
    // notification that shows: so the focused cell that turns becomes a new
    // object, and what happened elsewhere is a notification, sent last
    // because each utterance cuts the one before.
    void Announce(const game::Changes& changes, bool tellRefusals) {
        // Taken before any event goes out; heard_ keeps the previous state until the last step,
        // since the tests below need both.
        Heard now = Now();
        const game::Board* board = ShownBoard();
        QStringList found, turnedBack;
        bool focusTurned = false;
        bool allFound = false;
        QString refused;
        // Looked up apart from the loop over changes, because that loop is skipped when the
        // board's size changed, and a new deal must be told in that case too.
        const bool dealt = std::any_of(changes.begin(), changes.end(),
                                       [](const game::Change& c) { return c.Kind == game::ChangeKind::Dealt; });
        // A new size makes the old cells meaningless as a whole, so one reset stands in for the
        // events of single cells. Coming from the title to a 4 × 4 board, for instance, goes from
        // 0 × 0 to 4 × 4 and takes this branch.
        if (now.Columns != heard_.Columns || now.Rows != heard_.Rows) {
            QAccessibleTableModelChangeEvent reset(surface_, QAccessibleTableModelChangeEvent::ModelReset);
            Tell(&reset);
        } else if (board != nullptr) {
            // A cell that reads differently now.
            struct Turn {
                game::Cell At;
                Seen Reads;
            };
            std::vector<Turn> turns;
            for (const game::Change& change : changes) {
                switch (change.Kind) {
                    case game::ChangeKind::TurnedUp: turns.push_back({change.At, Seen::Open}); break;
                    case game::ChangeKind::TurnedDown: turns.push_back({change.At, Seen::Closed}); break;
                    case game::ChangeKind::PairTurnedBack:
                        // One change carries both tiles of a pair, so it becomes two turns, each
                        // with its own name event. The found pair below is split in the same way.
                        turns.push_back({change.At, Seen::Closed});
                        turns.push_back({change.Other, Seen::Closed});
                        break;
                    case game::ChangeKind::PairFound:
                        turns.push_back({change.At, Seen::Matched});
                        turns.push_back({change.Other, Seen::Matched});
                        break;
                    case game::ChangeKind::LastPairFound: allFound = true; break;
                    case game::ChangeKind::PressRefused:
                        // Only kept here and spoken at the end with the rest; if several refusals
                        // come in one batch, the last one is told.
                        if (tellRefusals) refused = RefusalText(change.Why);
                        break;
                    default: break;
                }
            }
            // Told in the board's order, row by row.
            std::stable_sort(turns.begin(), turns.end(), [](const Turn& a, const Turn& b) {
                return std::pair(a.At.Row, a.At.Col) < std::pair(b.At.Row, b.At.Col);
            });
            for (const Turn& turn : turns) {
                const int col = turn.At.Col, row = turn.At.Row;
                // The cell must have had the focus at the last call as well. If the focus has only
                // just moved here, the focus event below is sent for that reason alone, and no new
                // object is needed.
                const bool focused = col == now.FocusCol && row == now.FocusRow && col == heard_.FocusCol &&
                                     row == heard_.FocusRow && surface_->hasFocus();
                const QString face = source_->FaceName(board->Tile(col, row).PictureIndex);
                // A pair's two tiles are found in the same frame: one name says it.
                if (turn.Reads == Seen::Matched) {
                    if (found.isEmpty()) found.push_back(face);
                } else if (focused) {
                    // The focused tile is left out of the list of turned-back faces, as its new
                    // name is told through its own object. If a pair closes with the focus on one
                    // tile, the list holds only the other one's face.
                    focusTurned = true;
                } else if (turn.Reads == Seen::Closed) {
                    turnedBack.push_back(face);
                }
                // A matched tile keeps its object even under the focus: it gets the name event,
                // and the notice of the found pair tells the rest. Only a focused tile that opened
                // or closed is replaced.
                QAccessibleInterface* cell = focused && turn.Reads != Seen::Matched ? Renew(col, row) : Cell(col, row);
                if (cell == nullptr) continue;
                QAccessibleEvent renamed(cell, QAccessible::NameChanged);
                Tell(&renamed);
            }
        }
        // The description holds the status text during play, so a change of that text is reported
        // here even when no cell turned.
        if (now.Description != heard_.Description) {
            QAccessibleEvent described(surface_, QAccessible::DescriptionChanged);
            Tell(&described);
        }
        // Fetched after the loop on purpose: if the focused cell was renewed, this lookup gives
        // the new object, and the focus event must name that one and not the retired one.
        QAccessibleInterface* focusedCell =
            now.FocusCol != 0 && surface_->hasFocus() ? Cell(now.FocusCol, now.FocusRow) : nullptr;
        if (focusedCell != nullptr &&
            (focusTurned || now.FocusCol != heard_.FocusCol || now.FocusRow != heard_.FocusRow)) {
            QAccessibleEvent focus(focusedCell, QAccessible::Focus);
            Tell(&focus);
        }

        QStringList notice;
        if (dealt && board != nullptr) {
            notice << NewGameText(*board);
            // The notice would cut short the focus event just sent, so the cell's name is said
            // again after the new game's size.
            if (focusedCell != nullptr) notice << focusedCell->text(QAccessible::Name);
        }
        const QString moves = source_->StatusText();
        if (!turnedBack.isEmpty())
            notice << QCoreApplication::translate("zt::ui::BoardAccessible", "Не пара, закрыты: %1")
                          .arg(turnedBack.join(QStringLiteral(", ")))
                   << moves;
        if (!found.isEmpty()) {
            notice << QCoreApplication::translate("zt::ui::BoardAccessible", "Пара найдена: %1").arg(found.front());
            if (allFound) notice << AllFoundText();
            notice << moves;
        }
        if (!refused.isEmpty()) notice << refused;
        // The notice repeats the turned cell, which it cuts short.
        if (!notice.isEmpty() && focusTurned && focusedCell != nullptr)
            notice.prepend(focusedCell->text(QAccessible::Name));
        // All parts go out as one notification, since several in a row would cut each other off.
        // Nothing is sent when there is nothing to say.
        if (!notice.isEmpty()) Notify(notice.join(QStringLiteral(". ")));
        // Must stay last: every test above compares with the earlier state. It also runs when no
        // event was sent, so the next call starts from what is true now.
        heard_ = std::move(now);
    }

private:
    // Old objects live on a while: a screen reader may still ask about one
    // it was told of.
    void Keep(QAccessible::Id id) {
        // Retired cells and notices share this queue. The newest id is at the back and deletion
        // starts at the front, so an object just added survives its own event; the 65th entry
        // pushes out the first.
        kept_.push_back(id);
        constexpr std::size_t kKept = 64;
        while (kept_.size() > kKept) {
            QAccessible::deleteAccessibleInterface(kept_.front());
            kept_.pop_front();
        }
    }
    void Tell(QAccessibleEvent* event) { source_->Announcements().Tell(event); }

public:
    void Notify(const QString& text) {
        auto* notice = new BoardNotice(this, text);
        // Registering hands the object to Qt, and Keep sees to its deletion later. It has to stay
        // alive past the event, because a screen reader may ask for its text afterwards.
        Keep(QAccessible::registerAccessibleInterface(notice));
        QAccessibleEvent shown(notice, QAccessible::ObjectShow);
        Tell(&shown);
    }

private:
    DrawSurface* surface_;
    BoardSource* source_;
    // Keyed by column, then row, both from 1. It is mutable because the const lookups, such as
    // child() and focusChild(), fill it on demand.
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
    std::deque<QAccessible::Id> kept_;
    // Starts as 0 × 0 with no focus, so the first announcement with a board on screen sends a
    // table reset.
    Heard heard_;
};

BoardCell::BoardCell(BoardTable* table, int col, int row)
    : LeafAccessible(table), table_(table), col_(col), row_(row) {}

// A cell is gone if it was replaced, if the surface behind the table is gone, or if the board
// shown now has no such place, as after a change to a smaller board.
bool BoardCell::isValid() const { return !retired_ && table_->isValid() && table_->HasCell(col_, row_); }

QAccessibleInterface* BoardCell::table() const { return table_; }

QString BoardCell::text(QAccessible::Text t) const {
    if (t != QAccessible::Name) return {};
    const game::Board* board = table_->ShownBoard();
    // The place is checked before the tile is read, because a screen reader may still hold a cell
    // from a larger board.
    if (board == nullptr || !table_->HasCell(col_, row_)) return {};
    const game::TTile& tile = board->Tile(col_, row_);
    // A closed face's name stays unknown, as its picture does.
    const QString face = SeenAs(tile) == Seen::Closed ? QString() : table_->Source()->FaceName(tile.PictureIndex);
    return CellName(*board, col_, row_, face);
}

QRect BoardCell::rect() const {
    const game::Board* board = table_->ShownBoard();
    if (board == nullptr || !table_->HasCell(col_, row_)) return {};
    const pictures::Rect r = board->Layout().TileRect(col_, row_);
    // The layout gives the tile in the surface's coordinates, so only the corner is mapped to the
    // screen. The size is the plain difference of the edges: Left 10 and Right 42 make a width of
    // 32.
    return QRect(table_->Surface()->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Right - r.Left, r.Bottom - r.Top));
}

QAccessible::State BoardCell::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    const game::Board* board = table_->ShownBoard();
    // The board needs no null test here: isValid passed above, which means HasCell found a place,
    // and that is possible only while a board is shown.
    state.focused =
        board->FocusShown() && board->FocusCol() == col_ && board->FocusRow() == row_ && table_->Surface()->hasFocus();
    return state;
}

void BoardCell::doAction(const QString& actionName) {
    // A press on a retired object or on a vanished place is dropped. Otherwise it goes to the
    // window with the board's own column and row.
    if (actionName == pressAction() && isValid()) table_->Source()->PressTile(col_, row_);
}

// Qt offers each object to the installed factories, and nullptr leaves it to the others. The
// status line is known by its object name, the board by its class, and both count only inside a
// window that is a BoardSource.
QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
    if (auto* widget = qobject_cast<QWidget*>(object);
        widget != nullptr && object->objectName() == QLatin1String(kStatusBarName)) {
        auto* source = dynamic_cast<BoardSource*>(widget->window());
        return source != nullptr ? new BoardStatusBar(widget, source) : nullptr;
    }
    auto* surface = qobject_cast<DrawSurface*>(object);
    if (surface == nullptr) return nullptr;
    auto* source = dynamic_cast<BoardSource*>(surface->window());
    if (source == nullptr) return nullptr;
    return new BoardTable(surface, source);
}

}  // namespace

QString CellName(const game::Board& board, int col, int row, const QString& faceName) {
    QString state;
    switch (SeenAs(board.Tile(col, row))) {
        case Seen::Closed: state = QCoreApplication::translate("zt::ui::BoardAccessible", "закрыта"); break;
        case Seen::Open: state = QCoreApplication::translate("zt::ui::BoardAccessible", "открыта: ") + faceName; break;
        case Seen::Matched:
            state = QCoreApplication::translate("zt::ui::BoardAccessible", "угадана: ") + faceName;
            break;
    }
    // The place comes first and the state after it, with the row before the column, unlike the
    // parameter order. For a closed tile faceName is not used.
    return QCoreApplication::translate("zt::ui::BoardAccessible", "ряд %1, колонка %2: ").arg(row).arg(col) + state;
}

QString BoardDescription(const game::Board& board, const QString& statusText, const QString& noGameReason) {
    const QString& moves = statusText;
    switch (board.GameMode()) {
        case game::gmTitle:
            // A reason why no game can start takes the place of the invitation to start one.
            if (!noGameReason.isEmpty()) return noGameReason;
            return QCoreApplication::translate("zt::ui::BoardAccessible", "Пробел или Enter: начать игру");
        case game::gmGameOver:
            return QCoreApplication::translate("zt::ui::BoardAccessible", "Игра окончена. ") + moves +
                   QCoreApplication::translate("zt::ui::BoardAccessible", ". Пробел или Enter: начать игру");
        default: return moves;
    }
}

QString BoardStatus(const game::Board& board, const QString& statusText, const QString& noGameReason) {
    const game::TGameMode mode = board.GameMode();
    // Outside play there are no pairs to count, so the description serves as the status too.
    if (mode == game::gmTitle || mode == game::gmGameOver) return BoardDescription(board, statusText, noGameReason);
    int matched = 0;
    for (int row = 1; row <= board.Rows(); ++row) {
        for (int col = 1; col <= board.Columns(); ++col) matched += board.Tile(col, row).State == game::tsMatched;
    }
    // The loop counts tiles, two to a pair. On a 4 × 4 board there are 8 pairs; 6 matched tiles
    // give 3 found and 5 left.
    const int pairs = board.Rows() * board.Columns() / 2;
    return statusText + QCoreApplication::translate("zt::ui::BoardAccessible", ". Найдено пар: %1, осталось: %2")
                            .arg(matched / 2)
                            .arg(pairs - matched / 2);
}

QString NewGameText(const game::Board& board) {
    return QCoreApplication::translate("zt::ui::BoardAccessible", "Новая игра, %1 × %2")
        .arg(board.Columns())
        .arg(board.Rows());
}

void AnnounceNotice(QWidget* widget, const QString& text, AnnouncementSink& sink) {
    // Leaves before anything is registered, so without a listener no notice objects pile up.
    if (widget == nullptr || text.isEmpty() || !sink.Listens()) return;
    // A board's notices go through its table, which then owns them along with its retired cells.
    // Other widgets get a WidgetNotice, held in the list below.
    if (auto* table = dynamic_cast<BoardTable*>(QAccessible::queryAccessibleInterface(widget))) {
        table->Notify(text);
        return;
    }
    static std::deque<QAccessible::Id> kept;
    auto* notice = new WidgetNotice(widget, text);
    kept.push_back(QAccessible::registerAccessibleInterface(notice));
    // Shared by all widgets and capped at 16, oldest out first. A notice may stay here after its
    // widget is gone, and then reads as invalid.
    while (kept.size() > 16) {
        QAccessible::deleteAccessibleInterface(kept.front());
        kept.pop_front();
    }
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    sink.Tell(&shown);
}

void InstallBoardAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}

// False while no assistive technology is in use. Both entry points ask this first and skip the
// work of building texts and objects.
bool AnnouncementSink::Listens() const { return QAccessible::isActive(); }

void AnnouncementSink::Tell(QAccessibleEvent* event) { QAccessible::updateAccessibility(event); }

QString RefusalText(game::Refusal why) {
    switch (why) {
        case game::Refusal::StillDealing:
            return QCoreApplication::translate("zt::ui::BoardAccessible", "Подождите, плитки ещё раскладываются");
        case game::Refusal::AllFound: return AllFoundText();
        case game::Refusal::AlreadyFound:
            return QCoreApplication::translate("zt::ui::BoardAccessible", "Эта пара уже найдена");
        case game::Refusal::Turning:
            return QCoreApplication::translate("zt::ui::BoardAccessible", "Плитка ещё переворачивается");
        case game::Refusal::TwoTurning:
            return QCoreApplication::translate("zt::ui::BoardAccessible", "Подождите, плитки ещё переворачиваются");
        // No refusal gives the empty string, which Announce takes as nothing to say.
        case game::Refusal::None: break;
    }
    return {};
}

void AnnounceBoard(DrawSurface* surface, const game::Changes& changes, bool tellRefusals) {
    if (surface == nullptr) return;
    auto* source = dynamic_cast<BoardSource*>(surface->window());
    // This return comes before the table is queried, so heard_ is not brought up to date while
    // nobody listens; the next announcement compares with the last state that was told.
    if (source == nullptr || !source->Announcements().Listens()) return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(surface);
    // If another interface answers for the surface, as when the board's factory was not installed,
    // the cast gives nullptr and nothing is announced.
    if (auto* table = dynamic_cast<BoardTable*>(iface)) table->Announce(changes, tellRefusals);
}

}  // namespace zt::ui
