#pragma once

#include "common/report/report.h"
#include "common/table/data_root.h"
#include "records/balances.h"
#include "reports/periodic/headings.h"

namespace vurevidi::periodic {

using Remarks = decltype(BalanceCells::remarks);

/// What the clerk chose on the periodic statement screen.
struct StatementRequest {
    /// The number of one of the `statementOptions`.
    int option = 1;
    Period period;
    PeriodKind kind = PeriodKind::None;
    /// 表單編號, 期 ("一" to "四") and 結存表自設表頭.
    Text formNumber, periodNumber, customHeading;
    /// 共計頁, for a statement that is bound with others; with 0 it counts its own pages.
    int totalPages = 0;
    bool preview = false;
    bool seals = true;
    /// The A4 statements leave out the seals of the accountant and the head of the unit.
    bool withoutUpperSeals = false;
    /// From 1: A4, A3 and, for the catalogue, 基金.
    int cataloguePaper = 1, summaryPaper = 1;
    Remarks remarks;
};

/// Without an end the period ends today, and without a start it is that one day.
Period completed(Period period, Date today);

/// Builds a statement of the current work area, and leaves its tables behind.
Report buildStatement(DataRoot& root, const StatementRequest& request);

}  // namespace vurevidi::periodic
