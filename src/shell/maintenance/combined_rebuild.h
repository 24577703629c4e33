#pragma once

#include "common/table/data_root.h"
#include "records/work_area.h"

namespace vurevidi::shell {

/// Fills the combined table afresh from the work area's register: one row per holding that has a batch.
/// Throws an `Error` when the combined table has rows and the register none, for then it is the only copy.
void rebuildCombinedTable(DataRoot& root, WorkArea area);

}  // namespace vurevidi::shell
