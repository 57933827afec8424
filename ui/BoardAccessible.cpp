// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "ui/surface/DrawSurface.h"

namespace zt::ui {

namespace {

const QString kMovesText = QStringLiteral("Сделано ходов : ");

BoardListener testListener = nullptr;

void Tell(QAccessibleEvent* event) {
    if (testListener != nullptr)
        testListener(event);
    else
        QAccessible::updateAccessibility(event);
}

// Tiles are on screen, in play or fading in or out.
bool BoardOnScreen(const game::Board& board) {
    const game::TGameMode mode = board.GameMode();
    return mode != game::gmTitle && mode != game::gmGameOver;
}

enum class Seen : std::uint8_t { Closed, Open, Matched };

Seen SeenAs(const game::TTile& tile) {
    switch (tile.State) {
    case game::tsOpen:
    case game::tsOpening:
        return Seen::Open;
    case game::tsMatched:
        return Seen::Matched;
    default:
        return Seen::Closed;
    }
}

class BoardTable;

class BoardCell final : public QAccessibleInterface,
                        public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface {
public:
    BoardCell(BoardTable* table, int col, int row) : table_(table), col_(col), row_(row) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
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
    BoardTable* table_;
    int col_, row_;
};

class BoardTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    BoardTable(DrawSurface* board, BoardSource* source)
        : QAccessibleWidget(board, QAccessible::Table, QString::fromUtf8(kBoardName)), board_(board), source_(source) {}

    ~BoardTable() override {
        for (const auto& [cell, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    }

    // The board while it is on screen; nullptr otherwise.
    const game::Board* ShownBoard() const {
        const game::Board* board = source_->CurrentBoard();
        return board != nullptr && BoardOnScreen(*board) ? board : nullptr;
    }
    DrawSurface* Board() const { return board_; }
    BoardSource* Source() const { return source_; }
    bool HasCell(int col, int row) const {
        return col >= 1 && col <= columnCount() && row >= 1 && row <= rowCount();
    }

    // One interface per cell for the table's life, so that a screen reader
    // keeps its place across changes.
    QAccessibleInterface* Cell(int col, int row) const {
        if (!HasCell(col, row)) return nullptr;
        auto& id = cells_[{col, row}];
        if (id == 0) id = QAccessible::registerAccessibleInterface(new BoardCell(const_cast<BoardTable*>(this), col, row));
        return QAccessible::accessibleInterface(id);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        if (index < 0 || columns == 0 || index >= childCount()) return nullptr;
        return Cell(index % columns + 1, index / columns + 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || child->parent() != this) return -1;
        const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (cell == nullptr) return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const game::Board* board = ShownBoard();
        if (board == nullptr) return nullptr;
        const QPoint at = board_->mapFromGlobal(QPoint(x, y));
        if (at.x() < 0 || at.y() < 0) return nullptr;
        // The hit grid, as a press there would find the cell.
        const auto cell = board->Layout().CellAt(at.x(), at.y());
        return cell ? Cell(cell->Col, cell->Row) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const game::Board* board = ShownBoard();
        if (board == nullptr || !board->FocusShown()) return nullptr;
        return Cell(board->FocusCol(), board->FocusRow());
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            const game::Board* board = source_->CurrentBoard();
            return board != nullptr ? BoardDescription(*board) : QString();
        }
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return Cell(column + 1, row + 1); }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return QStringLiteral("колонка %1").arg(column + 1);
    }
    QString rowDescription(int row) const override { return QStringLiteral("ряд %1").arg(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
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
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // What a screen reader was last told.
    struct Heard {
        int Columns = 0, Rows = 0;
        std::vector<Seen> Cells;
        QString Description;
        int FocusCol = 0, FocusRow = 0;  // 0: no cell focused
    };
    Heard Now() const {
        Heard now;
        now.Columns = columnCount();
        now.Rows = rowCount();
        now.Description = text(QAccessible::Description);
        const game::Board* board = ShownBoard();
        if (board == nullptr) return now;
        for (int row = 1; row <= now.Rows; ++row)
            for (int col = 1; col <= now.Columns; ++col) now.Cells.push_back(SeenAs(board->Tile(col, row)));
        if (board->FocusShown()) {
            now.FocusCol = board->FocusCol();
            now.FocusRow = board->FocusRow();
        }
        return now;
    }

    void Announce() {
        Heard now = Now();
        if (now.Columns != heard_.Columns || now.Rows != heard_.Rows) {
            QAccessibleTableModelChangeEvent reset(board_, QAccessibleTableModelChangeEvent::ModelReset);
            Tell(&reset);
        } else {
            for (std::size_t i = 0; i < now.Cells.size() && i < heard_.Cells.size(); ++i) {
                if (now.Cells[i] == heard_.Cells[i]) continue;
                QAccessibleInterface* cell = child(static_cast<int>(i));
                if (cell == nullptr) continue;
                QAccessibleEvent renamed(cell, QAccessible::NameChanged);
                Tell(&renamed);
            }
        }
        if (now.Description != heard_.Description) {
            QAccessibleEvent described(board_, QAccessible::DescriptionChanged);
            Tell(&described);
        }
        if ((now.FocusCol != heard_.FocusCol || now.FocusRow != heard_.FocusRow) && now.FocusCol != 0 &&
            board_->hasFocus()) {
            if (QAccessibleInterface* cell = Cell(now.FocusCol, now.FocusRow)) {
                QAccessibleEvent focus(cell, QAccessible::Focus);
                Tell(&focus);
            }
        }
        heard_ = std::move(now);
    }

private:
    DrawSurface* board_;
    BoardSource* source_;
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
    Heard heard_;
};

bool BoardCell::isValid() const { return table_->isValid() && table_->HasCell(col_, row_); }

QWindow* BoardCell::window() const { return table_->window(); }

QAccessibleInterface* BoardCell::parent() const { return table_; }

QAccessibleInterface* BoardCell::table() const { return table_; }

QString BoardCell::text(QAccessible::Text t) const {
    if (t != QAccessible::Name) return {};
    const game::Board* board = table_->ShownBoard();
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
    return QRect(table_->Board()->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Right - r.Left, r.Bottom - r.Top));
}

QAccessible::State BoardCell::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    const game::Board* board = table_->ShownBoard();
    state.focused = board->FocusShown() && board->FocusCol() == col_ && board->FocusRow() == row_ &&
                    table_->Board()->hasFocus();
    return state;
}

void BoardCell::doAction(const QString& actionName) {
    if (actionName == pressAction() && isValid()) table_->Source()->PressCell(col_, row_);
}

QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
    auto* board = qobject_cast<DrawSurface*>(object);
    if (board == nullptr) return nullptr;
    auto* source = dynamic_cast<BoardSource*>(board->window());
    if (source == nullptr) return nullptr;
    return new BoardTable(board, source);
}

}  // namespace

QString CellName(const game::Board& board, int col, int row, const QString& faceName) {
    QString state;
    switch (SeenAs(board.Tile(col, row))) {
    case Seen::Closed:
        state = QStringLiteral("закрыта");
        break;
    case Seen::Open:
        state = QStringLiteral("открыта: ") + faceName;
        break;
    case Seen::Matched:
        state = QStringLiteral("угадана: ") + faceName;
        break;
    }
    return QStringLiteral("ряд %1, колонка %2: ").arg(row).arg(col) + state;
}

QString BoardDescription(const game::Board& board) {
    const QString moves = kMovesText + QString::number(board.Moves());
    switch (board.GameMode()) {
    case game::gmTitle:
        return QStringLiteral("Пробел или Enter: начать игру");
    case game::gmGameOver:
        return QStringLiteral("Игра окончена. ") + moves + QStringLiteral(". Пробел или Enter: начать игру");
    default:
        return moves;
    }
}

void InstallBoardAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}

void ListenToBoardForTest(BoardListener listener) { testListener = listener; }

void AnnounceBoard(DrawSurface* board) {
    if (board == nullptr || (!QAccessible::isActive() && testListener == nullptr)) return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(board);
    if (auto* table = dynamic_cast<BoardTable*>(iface)) table->Announce();
}

}  // namespace zt::ui
