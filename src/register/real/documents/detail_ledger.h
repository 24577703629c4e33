#pragma once

#include "common/report/report.h"
#include "register/real/kind.h"

namespace vurevidi::real {

/// 明細分類帳: an account for each property number of the kind, over all dates. It is also saved as the work
/// table sql/明細.
Report detailLedger(const RealTables& tables, Kind kind);

}  // namespace vurevidi::real
