#pragma once

#include "common/report/report.h"
#include "common/sheet/workbook.h"
#include "documents/holding_view.h"

/// The reductions of a range of days, of every kind but 撥出.
namespace vurevidi::documents {

/// Saves sql\可報廢.
Report scrappedList(const Movables& movables, Period days, bool byCustodian);

/// The same as a workbook, with a subtotal for each category.
Workbook excel_已(const Movables& movables, Period days);

}  // namespace vurevidi::documents
