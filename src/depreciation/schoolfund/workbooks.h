#pragma once

#include "common/sheet/workbook.h"
#include "depreciation/schoolfund/change_list.h"
#include "records/balances.h"
#include "records/settings.h"

/// The balance statement and the increase/decrease list as workbooks, for the clerk to finish and save.
namespace vurevidi::schoolfund {

/// What stands above and below a statement's figures.
struct Heading {
    /// The title and the period.
    Text 標, 年;
    Date today;
    /// The seal row, and 國有 in the title.
    bool 印 = false, 頭 = false;
};

/// The amount adjustments of the settings are added to the opening and closing values of the movables.
Workbook excel_校務基金_結存表(const BalanceCells& cells, const Settings& settings, const Heading& heading);

/// `list` is sorted for printing.
Workbook excel_校務基金_增減表(const ChangeList& list, const Settings& settings, const Heading& heading);

}  // namespace vurevidi::schoolfund
