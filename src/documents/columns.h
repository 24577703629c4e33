#pragma once

#include <string_view>

#include "common/table/row_set.h"

/// The screens give one row type slightly different columns. None of these copies a row.
namespace vurevidi::documents {

RowSet withoutColumn(const RowSet& rows, std::string_view name);
/// The column under another name or in another size.
RowSet withColumnAs(const RowSet& rows, std::string_view name, FieldSpec field);
/// The column right after another.
RowSet withColumnAfter(const RowSet& rows, std::string_view name, std::string_view before);
/// The text column, empty in every row.
RowSet withColumnBlank(const RowSet& rows, std::string_view name);

}  // namespace vurevidi::documents
