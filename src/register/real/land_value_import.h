#pragma once

#include <vector>

#include "common/value/clock.h"
#include "records/real.h"
#include "register/real/land_value_file.h"

namespace vurevidi::real {

/// Gives each parcel that a line names its new value per square metre, and a ledger line of `entryDate` that
/// brings its balance to that value times its area. A line is marked `異常` and changes nothing when it names
/// no parcel, a reduced one, or one that an earlier line has adjusted.
///
/// The parcels, the log table and the log workbook are saved together. Returns the workbook's file, which is
/// named after `now`.
Path importLandValues(const RealTables& tables, std::vector<LandValueLine> lines, Date entryDate, Moment now);

}  // namespace vurevidi::real
