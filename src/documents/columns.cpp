/*
 * Derives row sets with a column dropped, redefined, moved or blanked. Dropping and moving select
 * columns by name, while the other two wrap the given rows and read each cell through them on
 * demand.
 */
#include "documents/columns.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vurevidi::documents {
namespace {

std::vector<std::string> namesWithout(const RowSet& rows, std::string_view left) {
    std::vector<std::string> names;
    for (const FieldSpec& field : rows.fields()) {
        if (field.name != left) names.push_back(field.name);
    }
    return names;
}

}  // namespace

RowSet withoutColumn(const RowSet& rows, std::string_view name) {
    return rows.select(namesWithout(rows, name));
}

RowSet withColumnAs(const RowSet& rows, std::string_view name, FieldSpec field) {
    FieldSpecs fields = rows.fields();
    // The new field takes the old one's position, so cell positions stay the same and the reader
    // can pass them straight on.
    fields[findField(fields, name).value()] = std::move(field);
    return {std::move(fields), rows.size(),
            [rows](std::size_t row, std::size_t column) { return rows.at(row, column); }};
}

RowSet withColumnAfter(const RowSet& rows, std::string_view name, std::string_view before) {
    // The name is taken out before it is put back, so the column appears once: moving A after C
    // turns A, B, C into B, C, A. `before` must be another column of the rows.
    std::vector<std::string> names = namesWithout(rows, name);
    names.emplace(std::ranges::find(names, before) + 1, name);
    return rows.select(names);
}

RowSet withColumnBlank(const RowSet& rows, std::string_view name) {
    return {rows.fields(), rows.size(),
            [rows, blank = findField(rows.fields(), name).value()](std::size_t row, std::size_t column) {
                return column == blank ? Value() : rows.at(row, column);
            }};
}

}  // namespace vurevidi::documents
