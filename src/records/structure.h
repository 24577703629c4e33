#pragma once

#include <initializer_list>
#include <string_view>

#include "records/stored_table.h"

/// The steps that the upgrades are made of. A text that is too long for its new field is cut, but a number
/// field that holds a figure too large for its new size stays as wide as it is.
namespace vurevidi {

/// Adds the fields of `layout` that the table lacks, then gives the `resized` ones their size.
void complete(DataRoot& root, std::string_view table, const FieldSpecs& layout, const FieldSpecs& resized);

template <RowType Row>
void complete(DataRoot& root, const StoredTable<Row>& table,
              std::initializer_list<std::string_view> resized = {}) {
    complete(root, table.path, fieldsOf<Row>(), namedFields<Row>(resized));
}

template <RowType Row>
void complete(DataRoot& root, const AreaTable<Row>& table, WorkArea area,
              std::initializer_list<std::string_view> resized = {}) {
    complete(root, table.path(area), fieldsOf<Row>(), namedFields<Row>(resized));
}

/// Gives the table exactly these fields, carrying its values by name. A missing table is created empty.
void rebuild(DataRoot& root, std::string_view table, const FieldSpecs& layout);

template <RowType Row>
void rebuild(DataRoot& root, const StoredTable<Row>& table) {
    rebuild(root, table.path, fieldsOf<Row>());
}

}  // namespace vurevidi
