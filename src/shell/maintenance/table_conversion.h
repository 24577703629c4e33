#pragma once

#include "common/table/data_root.h"

namespace vurevidi::shell {

/// Replaces the batches, holdings, reductions and value changes of every work area by what its combined
/// table holds. An area whose combined table has no row with a quantity is left as it is.
void convertCombinedTables(DataRoot& root);

}  // namespace vurevidi::shell
