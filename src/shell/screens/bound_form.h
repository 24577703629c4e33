#pragma once

#include <optional>

#include "common/forms/row_form.h"
#include "common/table/table.h"
#include "records/settings.h"

namespace vurevidi::shell {

/// Boxes that write straight into one row of a table as they are left.
template <RowType Row>
class BoundForm : public RowForm<Row> {
public:
    BoundForm(Panel& panel, Table<Row>& table) : RowForm<Row>(panel), table_(table) {
        this->bind([this](const typename RowForm<Row>::Edit& edit) {
            try {
                table_.update(row_.value(), edit);
            } catch (const Error&) {
                // A box never goes on showing what was not stored.
                select(row_);
                throw;
            }
        });
    }

    std::optional<RowId> row() const { return row_; }
    /// Without a row the boxes are empty and take nothing.
    void select(std::optional<RowId> row) {
        row_ = row;
        this->show(row ? table_[*row] : Row{});
        this->setEnabled(row.has_value());
    }
    /// Deletes the row that is shown.
    void remove() {
        table_.remove(row_.value());
        select(std::nullopt);
    }

private:
    Table<Row>& table_;
    std::optional<RowId> row_;
};

class SettingsForm : public BoundForm<Settings> {
public:
    explicit SettingsForm(Panel& panel) : BoundForm(panel, settingsTable(panel.root(), Marked::Shown)) {}

    /// Call it once the boxes are made.
    void load() { select(0); }
};

}  // namespace vurevidi::shell
