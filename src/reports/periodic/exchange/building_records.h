#pragma once

#include "common/table/data_root.h"
#include "reports/periodic/exchange/record.h"
#include "reports/periodic/look_ups.h"

namespace vurevidi::periodic::exchange {

/// Stores each public-use class code as one digit, where its number has no more.
void normaliseBuildingCodes(DataRoot& root, WorkArea area);

/// For each office building and dormitory: PH01, PH04, a PH05 for each base parcel, and the item end.
Lines buildingLines(DataRoot& root, const IndexedRegister& assets);

}  // namespace vurevidi::periodic::exchange
