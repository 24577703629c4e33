#pragma once

#include <vector>

#include "common/table/data_root.h"

namespace vurevidi::shell {

/// One line for each row of the general property whose parent row is missing. Nothing is changed. Rows that
/// are marked deleted count like any other, except that such a parcel is no parent.
std::vector<Text> consistencyFindings(DataRoot& root);

}  // namespace vurevidi::shell
