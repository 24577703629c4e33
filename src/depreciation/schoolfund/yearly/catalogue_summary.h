#pragma once

#include "common/report/report.h"
#include "depreciation/schoolfund/yearly/year_end.h"

namespace vurevidi::schoolfund {

/// 目錄總表: what one fund holds, by balance category. The worksheet's sums are left in the category balance
/// table and the print record; the engine's counts and book values go to the layout as variables.
Report catalogueSummary(DataRoot& root, const YearEnd& yearEnd, Fund fund, bool sealed);

}  // namespace vurevidi::schoolfund
