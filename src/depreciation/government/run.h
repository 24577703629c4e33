#pragma once

#include "common/table/data_root.h"
#include "common/value/steps_done.h"
#include "depreciation/government/statements.h"
#include "depreciation/worksheet/chosen_month.h"

namespace vurevidi::government {

/// The depreciation run of a month, a quarter or a half year: reads the register once, computes the
/// worksheet of every window, and writes in one transaction what the statements read: the worksheet of the
/// last window and its export, a workbook per window, the category balance table, the additions and
/// decreases of all windows, the snapshots with their workbook, and the securities figures of the settings.
/// `chosen` holds the year and month as chosen and the report period as 自 and 至 hold it; a choice that is
/// not complete is an `Error`, and writes nothing. `stepsDone` hears of each window and each snapshot.
Run runDepreciation(DataRoot& root, PeriodKind kind, const worksheet::ChosenMonth& chosen,
                    const StepsDone& stepsDone = {});

}  // namespace vurevidi::government
