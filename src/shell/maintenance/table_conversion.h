#pragma once

#include <string_view>

#include "common/table/data_root.h"
#include "records/work_area.h"

namespace vurevidi::shell {

/// Replaces the batches, holdings, reductions and value changes of every work area by what its combined
/// table holds. An area whose combined table has no row with a quantity is left as it is.
void convertCombinedTables(DataRoot& root);

/// Whether the combined table has a row with a quantity.
bool hasRowToConvert(DataRoot& source, std::string_view combined);
/// Replaces the batches, holdings, reductions and value changes of the work area by what the combined table
/// of `source` holds, which may be `root` itself. The combined table gets the unit prices and loses its rows
/// without a quantity; each remaining row becomes one batch, keyed by its record number. With another source,
/// the combined table is saved first: when the register then fails to save, converting again gives the same.
void convertCombinedTable(DataRoot& root, WorkArea area, DataRoot& source, std::string_view combined);

}  // namespace vurevidi::shell
