#pragma once

#include <QTableView>
#include <deque>
#include <optional>

#include "common/forms/control.h"

namespace vurevidi {

/// One column of a grid. Rows count from 0.
struct GridColumn {
    using RowRule = std::function<void(std::size_t row)>;

    /// Shows numbers in this mask, blank when zero. Without one they have separators and their own decimals.
    GridColumn& masked(Mask shown) {
        mask = shown;
        return *this;
    }
    GridColumn& centred() {
        isCentred = true;
        return *this;
    }
    /// Runs for a click on a cell, and for Enter or the space bar on it.
    GridColumn& onClick(RowRule rule) {
        clickRule = std::move(rule);
        return *this;
    }
    /// Cells are edited in the box that `make` gives, such as `new DateBox("")`, and `store` gets what
    /// changed.
    GridColumn& editable(std::function<Input*()> make,
                         std::function<void(std::size_t row, const Value&)> store) {
        makeEditor = std::move(make);
        storeEdit = std::move(store);
        return *this;
    }
    /// Runs after an edit was stored.
    GridColumn& afterEdit(RowRule rule) {
        editRule = std::move(rule);
        return *this;
    }

    Words caption;
    /// In Latin characters. Room that is left over is shared in proportion.
    int width = 10;
    std::function<Value(std::size_t row)> value;
    std::optional<Mask> mask;
    bool isCentred = false;
    RowRule clickRule, editRule;
    std::function<Input*()> makeEditor;
    std::function<void(std::size_t row, const Value&)> storeEdit;
};

/// A table over rows that live elsewhere: it asks its columns only for the cells in view.
/// In an editable grid Enter goes to the next cell; Tab leaves any grid.
class Grid : public ControlOf<Grid, QTableView> {
public:
    /// `lines` is the height that it asks of the layout.
    explicit Grid(const Words& caption, int lines = 10);

    GridColumn& column(const Words& caption, int width, std::function<Value(std::size_t row)> value);
    /// Runs when the clerk moves down from the last row. It may add a row and call `setRowCount`.
    void onPastLastRow(Action rule) { pastLastRowRule_ = std::move(rule); }

    /// Shows the rows anew, from the top.
    void setRowCount(std::size_t rows);
    std::size_t rowCount() const;
    /// Shows changed values of the same rows.
    void refresh();
    std::optional<std::size_t> currentRow() const;
    void setCurrentRow(std::size_t row);

    QSize sizeHint() const override;

private:
    class Model;
    class Editing;

    void act(const QModelIndex& cell);
    void moveDown(int column);
    void moveToNextCell();
    void fitColumns();
    bool isEditable() const;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    /// Opens the current cell's box for what is typed into a cell that is not being edited, and hands it the
    /// typing, its first character or the input method's first word included. False where nothing opened.
    bool typeIntoCell(QEvent* typing);
    bool finishEntry() override;
    void resizeEvent(QResizeEvent* event) override;

    std::deque<GridColumn> columns_;
    Model* model_;
    int lines_;
    Action pastLastRowRule_;
};

/// A grid that keeps its rows.
template <class Row>
class RowGrid : public Grid {
public:
    using Grid::Grid;

    RowGrid& named(const char* objectName) { return static_cast<RowGrid&>(Grid::named(objectName)); }

    /// `shown` is a member, or a function of the row.
    template <class Shown>
    GridColumn& column(const Words& caption, int width, Shown shown) {
        return Grid::column(caption, width, [this, shown](std::size_t row) {
            return Value(std::invoke(shown, rows_.at(row)));
        });
    }

    /// A column whose edits go into the row's member.
    template <class Member>
    GridColumn& column(const Words& caption, int width, Member Row::*member,
                       std::function<Input*()> makeEditor) {
        return column(caption, width, member)
            .editable(std::move(makeEditor), [this, member](std::size_t row, const Value& value) {
                rows_.at(row).*member = value.as<Member>();
            });
    }

    const std::vector<Row>& rows() const { return rows_; }
    void setRows(std::vector<Row> rows) {
        rows_ = std::move(rows);
        setRowCount(rows_.size());
    }
    void append(Row row) {
        rows_.push_back(std::move(row));
        setRowCount(rows_.size());
    }
    template <class Edit>
    void change(std::size_t row, Edit edit) {
        edit(rows_.at(row));
        refresh();
    }

private:
    std::vector<Row> rows_;
};

}  // namespace vurevidi
