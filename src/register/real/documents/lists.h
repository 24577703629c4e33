#pragma once

#include "common/report/report.h"
#include "common/sheet/workbook.h"
#include "register/real/documents/date_range.h"
#include "register/real/documents/parcel_groups.h"
#include "register/real/kind.h"

/// The lists of real property. Each is also saved as the work table sql/明細.
namespace vurevidi::real {

struct ListRequest {
    DateRange dates;
    bool withSeals = false;
    /// The day that the list says it was made.
    Date today;
};

/// 明細清冊, old style or new as the settings say. With `bySection`, each land section has its own pages.
Report detailList(const RealTables& tables, Kind kind, const ListRequest& request, bool bySection);
Workbook detailListWorkbook(const RealTables& tables, Kind kind, const ListRequest& request);

/// 增減半年報表: every ledger line of the period with its item. `term` is the period's number, such as "一".
Report halfYearReport(const RealTables& tables, Kind kind, const ListRequest& request, const Text& term);

/// 土地清冊: the parcels of the chosen groups, reduced ones included. A grouping must be chosen. The parcels
/// of all groups are saved as sql/明細A.
Report groupedLandList(const RealTables& tables, const ParcelChoice& choice, const ListRequest& request);

}  // namespace vurevidi::real
