#pragma once

#include "common/table/data_root.h"
#include "records/work_area.h"

namespace vurevidi::shell {

/// What leaving the maintenance screen does: rows without a number or a name go, as do rows marked deleted,
/// and new vendors get their numbers.
void cleanUpTables(DataRoot& root, WorkArea area);

}  // namespace vurevidi::shell
