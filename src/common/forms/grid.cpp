/*
 * A table that keeps no cell values: its model holds a row count, and each column's function
 * supplies the value of a row whenever Qt asks. Columns are added first, then setRowCount
 * announces the rows, and refresh repaints after the data behind them has changed. To edit a cell,
 * the delegate opens the column's own input box, stores an acceptable entry, runs the column's
 * rule and passes the key on to the grid, which picks the next cell. Rules and editors run inside
 * guarded, while a value that fails during painting leaves its cell blank.
 */
#include "common/forms/grid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

namespace vurevidi {
namespace {

/// Beside a cell's text, on both sides together. Half of it is kept even when the column is narrow.
constexpr int cellMargins = 16;

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A masked zero is shown as an empty cell. Without a mask the loop looks for the fewest decimals
// that lose nothing: 12.50 differs from itself cut to 0 places but not from itself cut to 1, so it
// is shown with one decimal.
QString shown(const Value& value, const std::optional<Mask>& mask) {
    if (!value.isNumber()) return Words(value.text());
    const Decimal number = value.number();
    if (mask) return number.isZero() ? QString() : mask->show(number);
    int decimals = 0;
    while (number.truncated(decimals) != number) ++decimals;
    return Words(number.grouped(decimals));
}

}  // namespace

class Grid::Model : public QAbstractTableModel {
public:
    explicit Model(Grid& grid) : QAbstractTableModel(&grid), columns_(grid.columns_) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& = {}) const override { return int(columns_.size()); }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return QString(columns_[section].caption);
    }

    Qt::ItemFlags flags(const QModelIndex& cell) const override {
        // A column can be edited exactly when it has a makeEditor.
        const bool editable = cell.isValid() && columns_[cell.column()].makeEditor;
        return QAbstractTableModel::flags(cell) | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
    }

    QVariant data(const QModelIndex& cell, int role) const override {
        const GridColumn& column = columns_[cell.column()];
        if (role == Qt::ForegroundRole && column.clickRule) return QColor(0x15, 0x65, 0xc0);
        // Other roles leave before the column's function is called, so it does not run for answers
        // that do not need it.
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::TextAlignmentRole) return {};
        try {
            const Value value = column.value(cell.row());
            if (role != Qt::TextAlignmentRole) {
                const QString text = shown(value, column.mask);
                // The tool tip appears just for a text longer than the column's width in
                // characters: 25 characters get one in a column of 20, but not in one of 30.
                const bool mayBeCut = int(value.text().size()) > column.width;
                return role == Qt::DisplayRole || mayBeCut ? text : QVariant();
            }
            const bool centred = column.isCentred || value.isDate();
            return int(Qt::AlignVCenter | (centred            ? Qt::AlignHCenter
                                           : value.isNumber() ? Qt::AlignRight
                                                              : Qt::AlignLeft));
        } catch (const std::exception&) {
            // Painting must not throw. The rule that next reads these rows reports what is wrong with them.
            return {};
        }
    }

    // The reset makes the view drop its current cell and any open editor, so callers that need the
    // position must save it first.
    void restart(std::size_t rows) {
        beginResetModel();
        rows_ = int(rows);
        endResetModel();
    }

private:
    // A reference, so a column added to the grid later is seen here without copying; restart then
    // tells the view.
    const std::deque<GridColumn>& columns_;
    int rows_ = 0;
};

/// Paints a cell, and edits it in one of the program's own boxes.
class Grid::Editing : public QStyledItemDelegate {
public:
    explicit Editing(Grid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& cell) const override {
        QWidget* editor = nullptr;
        guarded(grid_, [&] {
            Input* box = grid_.columns_[cell.column()].makeEditor();
            editor = &box->widget();
            editor->setParent(parent);
            // A screen without a focus highlight says so on its grids.
            if (const QVariant highlight = grid_.property("highlight"); highlight.isValid())
                editor->setProperty("highlight", highlight);
            box->setValue(grid_.columns_[cell.column()].value(cell.row()));
            // With the old text selected, the first character typed replaces it.
            if (auto* typed = editor->findChild<QLineEdit*>()) typed->selectAll();
        });
        return editor;
    }

    /// The style leaves so little room that a figure touches the text of the next column.
    void paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& cell) const override {
        // The style draws the cell from a copy whose text has been taken out, which leaves it the
        // background and the selection. The text is then drawn here with its own margins, and line
        // breaks become spaces because it is drawn on a single line.
        QStyleOptionViewItem look = given;
        initStyleOption(&look, cell);
        const QString text = std::exchange(look.text, {}).replace("\r\n", " ");
        grid_.style()->drawControl(QStyle::CE_ItemViewItem, &look, painter, &grid_);

        const int spare = look.rect.width() - look.fontMetrics.horizontalAdvance(text);
        // The inset is between 4 and 7 pixels a side. In a cell 100 wide, a text of 50 gets 7, one
        // of 88 gets 6, and one of 96 gets 4 and is cut with an ellipsis.
        const int inset = std::clamp(spare / 2, cellMargins / 4, cellMargins / 2 - 1);
        const QRect field = look.rect.adjusted(inset, 0, -inset, 0);
        const bool selected = look.state.testFlag(QStyle::State_Selected);
        painter->setPen(look.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(field, look.displayAlignment | Qt::TextSingleLine,
                          look.fontMetrics.elidedText(text, Qt::ElideRight, field.width() + 1));
    }

    // Left empty because createEditor has filled the box. The base version would write the model's
    // edit value over it, and this model gives none for that role.
    void setEditorData(QWidget*, const QModelIndex&) const override {}

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& look,
                              const QModelIndex&) const override {
        editor->setGeometry(look.rect);
    }

    // The entry goes to the column's storeEdit and not to the model. A box that was opened but not
    // edited stores nothing and runs no rule.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& cell) const override {
        Input& box = dynamic_cast<Input&>(*editor);
        if (!box.isEdited() || !box.isAcceptable()) return;
        const Value entered = box.value();
        box.setValue(entered);
        guarded(grid_, [&, row = cell.row()] {
            const GridColumn& column = grid_.columns_[cell.column()];
            // Stored before the rule runs, so that the rule finds the new value in the row.
            column.storeEdit(row, entered);
            if (column.editRule) column.editRule(row);
        });
        // The whole view is repainted, as an entry may change what other cells work out.
        grid_.refresh();
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = dynamic_cast<Input*>(watched);
        // The editor stays open, and the grid then refuses to be left.
        if (event->type() == QEvent::FocusOut && box && box->isEdited() && !box->isAcceptable()) return false;
        const auto* press = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        // Stays 0 for other events and for keys held with Alt, so that these match none of the
        // keys below and go to the base class.
        const int key = press && (press->modifiers() & Qt::AltModifier) == 0 ? press->key() : 0;
        const bool leavesCell =
            isEnter(key) || key == Qt::Key_Tab || key == Qt::Key_Down || key == Qt::Key_Up;
        if (!box || !leavesCell) return QStyledItemDelegate::eventFilter(watched, event);
        // Swallows the key, so the clerk stays in the cell until the entry is acceptable.
        if (box->isEdited() && !box->isAcceptable()) return true;

        // The order matters: commitData has setModelData read the box, and closeEditor then gives
        // the box up.
        Q_EMIT commitData(&box->widget());
        Q_EMIT closeEditor(&box->widget());
        // Tab inside an editor is turned into Enter, so it moves to the next cell and not out of
        // the grid. The arrow keys go on unchanged.
        QKeyEvent onward(QEvent::KeyPress, key == Qt::Key_Tab ? Qt::Key_Return : key, Qt::NoModifier);
        grid_.keyPressEvent(&onward);
        return true;
    }

    Grid& grid_;
};

Grid::Grid(const Words& caption, int lines) : model_(new Model(*this)), lines_(lines) {
    if (!caption.isEmpty()) setCaption(caption);
    setModel(model_);
    setItemDelegate(new Editing(*this));
    // Typing or the edit key opens an editor. Clicks are not a trigger here, because act handles
    // them and gives click rules precedence.
    setEditTriggers(AnyKeyPressed | EditKeyPressed);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setHorizontalScrollMode(ScrollPerPixel);
    // Tab is left to the window, which moves on to the next control.
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(cellMargins);
    connect(this, &QTableView::clicked, this, &Grid::act);
}

// The returned reference stays valid as more columns are added, because a deque does not move its
// elements when it grows at the end. The caller can go on to set the column's mask, editor and
// rules through it.
GridColumn& Grid::column(const Words& caption, int width, std::function<Value(std::size_t)> value) {
    GridColumn& added = columns_.emplace_back(GridColumn{caption, width, std::move(value)});
    model_->restart(rowCount());
    return added;
}

bool Grid::isEditable() const {
    return std::ranges::any_of(columns_, [](const GridColumn& column) { return bool(column.makeEditor); });
}

void Grid::setRowCount(std::size_t rows) {
    // Needs the editors to be in place, so they must be set before the rows are announced. An
    // editable grid selects single cells, since the column then matters; otherwise whole rows are
    // marked.
    setSelectionBehavior(isEditable() ? SelectItems : SelectRows);
    model_->restart(rows);
    fitColumns();
}

std::size_t Grid::rowCount() const {
    return model_->rowCount();
}

void Grid::refresh() {
    viewport()->update();
}

std::optional<std::size_t> Grid::currentRow() const {
    return currentIndex().isValid() ? std::optional<std::size_t>(currentIndex().row()) : std::nullopt;
}

void Grid::setCurrentRow(std::size_t row) {
    // Keeps the current column. Without a current cell the column is -1, and column 0 is used.
    setCurrentIndex(model_->index(int(row), std::max(currentIndex().column(), 0)));
}

void Grid::act(const QModelIndex& cell) {
    const GridColumn& column = columns_[cell.column()];
    if (column.clickRule) {
        guarded(*this, [&, row = cell.row()] { column.clickRule(row); });
        // The rule may have changed the data behind the rows, so they are painted again.
        refresh();
    } else if (column.makeEditor && state() != EditingState) {
        edit(cell);
    }
}

void Grid::moveDown(int column) {
    // With 5 rows and the current one at index 4, next is 5, which equals the row count, so the
    // rule runs. If it adds a row, the count read afterwards is 6 and the grid moves to index 5;
    // if not, it stays. Next is worked out beforehand, because changing the rows resets the
    // current cell.
    const std::size_t next = currentIndex().row() + 1;
    if (next == rowCount()) guarded(*this, pastLastRowRule_);
    if (next < rowCount()) setCurrentIndex(model_->index(int(next), column));
}

// Goes right to the nearest column that is typed into or clicked, and otherwise down to the first
// column that is typed into. If column 1 has an editor, column 2 a click rule and column 3
// neither, Enter goes from 1 to 2 and from there to column 1 of the next row. The grid must have
// an editable column, which keyPressEvent checks.
void Grid::moveToNextCell() {
    const QModelIndex cell = currentIndex();
    for (int column = cell.column() + 1; column < int(columns_.size()); ++column) {
        if (columns_[column].makeEditor || columns_[column].clickRule) {
            return setCurrentIndex(cell.siblingAtColumn(column));
        }
    }
    const auto isTypedInto = [](const GridColumn& column) { return bool(column.makeEditor); };
    moveDown(int(std::ranges::find_if(columns_, isTypedInto) - columns_.begin()));
}

void Grid::keyPressEvent(QKeyEvent* event) {
    const QModelIndex cell = currentIndex();
    const int key = event->key();
    if (!cell.isValid()) return QTableView::keyPressEvent(event);
    // Tested before the moves below, so Enter on a clickable cell runs its rule and stays there.
    if ((isEnter(key) || key == Qt::Key_Space) && columns_[cell.column()].clickRule) return act(cell);
    if (isEnter(key) && isEditable()) return moveToNextCell();
    if (key == Qt::Key_Down) return moveDown(cell.column());
    // Counts only printable text typed without Ctrl, Alt or Meta, so shortcuts do not open an
    // editor.
    const bool types = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (types && typeIntoCell(event)) return;
    QTableView::keyPressEvent(event);
}

// Text composed in an input method arrives here and not as key presses, and it opens the editor in
// the same way.
void Grid::inputMethodEvent(QInputMethodEvent* event) {
    if (!typeIntoCell(event)) QTableView::inputMethodEvent(event);
}

// Opens the editor of the current cell and sends it the event that opened it, so the first
// character is not lost. False means that the event was not used and the caller should handle it
// as usual.
bool Grid::typeIntoCell(QEvent* typing) {
    const QModelIndex cell = currentIndex();
    if (state() == EditingState || !cell.isValid() || !columns_[cell.column()].makeEditor) return false;
    if (!edit(cell, EditKeyPressed, nullptr)) return false;
    QWidget* box = QApplication::focusWidget();
    // The focus may be on the box or on a line edit within it, but it has to be inside this grid;
    // otherwise the event would go to some other control.
    if (!box || !viewport()->isAncestorOf(box)) return false;
    QCoreApplication::sendEvent(box, typing);
    return true;
}

// False while an open editor holds an entry that is not acceptable. Hidden editors are passed
// over, because Qt hides a closed one before it is deleted.
bool Grid::finishEntry() {
    for (QWidget* child : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* editor = dynamic_cast<Input*>(child);
        if (!editor || !child->isVisible() || !editor->isEdited() || editor->isAcceptable()) continue;
        // Once the screen has given the focus back to the grid.
        QTimer::singleShot(0, child, qOverload<>(&QWidget::setFocus));
        return false;
    }
    return true;
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitColumns();
}

void Grid::fitColumns() {
    std::vector<int> inView;
    int characters = 0;
    for (int at = 0; at < int(columns_.size()); ++at) {
        if (isColumnHidden(at)) continue;
        inView.push_back(at);
        characters += columns_[at].width;
    }
    const int asked = pixelsFor(characters) + cellMargins * int(inView.size());
    // Columns give up a little before the grid starts to scroll sideways.
    int spare = std::max(viewport()->width() - asked, -asked / 8);
    for (const int at : inView) {
        const int width = columns_[at].width;
        // Each share is taken from what is left, so rounding loses no pixel. With widths of 10 and
        // 30 and 100 to spare, the first column gets 100 * 10 / 40 = 25 and the second 75 * 30 /
        // 30 = 75. The lower limit of 1 avoids a division by zero when the widths add up to
        // nothing.
        const int share = spare * width / std::max(characters, 1);
        setColumnWidth(at, pixelsFor(width) + cellMargins + share);
        spare -= share;
        characters -= width;
    }
}

QSize Grid::sizeHint() const {
    int width = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    for (const GridColumn& column : columns_) width += pixelsFor(column.width) + cellMargins;
    // The extra line is for the header.
    return {width, verticalHeader()->defaultSectionSize() * (lines_ + 1) + 6};
}

}  // namespace vurevidi
