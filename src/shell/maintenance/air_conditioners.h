#pragma once

#include <vector>

#include "common/table/data_root.h"
#include "records/work_area.h"

namespace vurevidi::shell {

/// In every work area, moves the air conditioners registered so far to a catalogue item of their own with a
/// life of five years, and gives those registered from now on nine.
///
/// Returns the areas whose registrations stay where they are, because their serials are already taken under
/// the new number.
std::vector<WorkArea> changeAirConditionerCode(DataRoot& root);

}  // namespace vurevidi::shell
