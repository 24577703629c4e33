#pragma once

#include "common/table/data_root.h"
#include "reports/periodic/exchange/record.h"
#include "reports/periodic/look_ups.h"

namespace vurevidi::periodic::exchange {

/// Stores the parcels' codes in the form that the records need. A text whose code is unknown keeps the code
/// that is stored.
void normaliseLandCodes(DataRoot& root, WorkArea area);

/// For each parcel: PL01, PL02, a PL03 for each object above ground, and the item end.
Lines landLines(DataRoot& root, const IndexedRegister& assets);

}  // namespace vurevidi::periodic::exchange
