#pragma once

#include <string>

#include "common/table/data_root.h"
#include "depreciation/engine/entry.h"
#include "depreciation/engine/indexed_register.h"

namespace vurevidi::worksheet {

/// "old/New-0110-05-01.xls": the closing snapshot as a workbook, named by the period's first day.
std::string snapshotWorkbookOf(Period period);

/// What a month's or a longer period's run leaves beside its worksheet, as part of the caller's transaction:
/// the closing snapshot, which the caller has built as of the period's end, with its workbook; the opening
/// snapshot; and the securities figures of the settings.
void savePeriodEnd(DataRoot& root, const depreciation::IndexedRegister& assets, Period period,
                   const depreciation::AssetEntries& closing);

}  // namespace vurevidi::worksheet
