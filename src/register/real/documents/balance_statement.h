#pragma once

#include "common/report/report.h"
#include "records/real.h"
#include "register/real/documents/date_range.h"

namespace vurevidi::real {

/// Number, area and value of the real property before a period, added and gone in it, and at its end, by
/// public-use class. Throws `Error` when no period is given.
///
/// The report has one row. A cell's name is its column's letter and its line's code: the letters a, c, e and
/// g with the ending 1 for a count or 2 for an area, and b, d, f and h for a value.
Report 結存表(const RealTables& tables, const DateRange& dates, bool withSeals);

}  // namespace vurevidi::real
