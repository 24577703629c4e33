#pragma once

#include "common/table/data_root.h"
#include "records/work_area.h"

namespace vurevidi::shell {

/// Writes the work area's real-property tables, combined table and catalogue into a folder, each as a
/// workbook under the table's name. Dates become ROC texts in columns of their own after the others.
void exportTables(DataRoot& root, WorkArea area, const Path& folder);

}  // namespace vurevidi::shell
