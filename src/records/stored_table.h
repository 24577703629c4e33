#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/table/table.h"
#include "records/work_area.h"

namespace vurevidi {

/// Some fields of a row type, in the order given.
template <RowType Row>
FieldSpecs namedFields(std::initializer_list<std::string_view> names) {
    FieldSpecs fields;
    for (const std::string_view name : names)
        fields.push_back(fieldsOf<Row>()[layoutOf<Row>().position(name)]);
    return fields;
}

/// Where a table lies and what its rows are. Calling it opens the table: `vendors(root)`.
template <RowType Row>
struct StoredTable {
    std::string_view path;

    Table<Row>& operator()(DataRoot& root, Marked marked = Marked::Hidden) const {
        return root.open<Row>(path, marked);
    }
    bool exists(DataRoot& root) const { return root.hasTable(path); }
    /// Creates or replaces the table, in the row type's layout.
    void write(DataRoot& root, std::vector<Row> rows) const { root.replaceTable(path, std::move(rows)); }
};

/// A table of which each work area has its own: `holdingTable(root, area)`.
template <RowType Row>
struct AreaTable {
    std::string_view name;

    std::string path(WorkArea area) const { return folderOf(area) + "/" + std::string(name); }
    Table<Row>& operator()(DataRoot& root, WorkArea area, Marked marked = Marked::Hidden) const {
        return root.open<Row>(path(area), marked);
    }
    /// Creates or replaces the table, in the row type's layout.
    void write(DataRoot& root, WorkArea area, std::vector<Row> rows) const {
        root.replaceTable(path(area), std::move(rows));
    }
};

}  // namespace vurevidi
