#pragma once

#include <optional>
#include <string>

#include "common/table/data_root.h"
#include "depreciation/engine/entry.h"
#include "depreciation/engine/indexed_register.h"

namespace vurevidi::worksheet {

/// "old/New-0110-05-01.xls": the closing snapshot as a workbook, named by the period's first day.
std::string snapshotWorkbookOf(Period period);

/// The snapshots that a period end saves, with the closing one's workbook, all made before anything is
/// saved. They only read the register, so a run may make them on threads of their own.
struct PeriodEnd {
    /// As of the period's end, and of the day before the period.
    std::optional<Dbf> closing, opening;
    /// The bytes of the closing snapshot's workbook.
    std::string closingWorkbook;
};

/// The entries of the day before the period.
depreciation::AssetEntries openingEntriesOf(const depreciation::IndexedRegister& assets, Period period);
/// The closing snapshot's workbook.
std::string snapshotWorkbookBytes(const depreciation::AssetEntries& closing, std::string room = {});

/// What a month's or a longer period's run leaves beside its worksheet, as part of the caller's transaction:
/// the closing snapshot with its workbook; the opening snapshot; and the securities figures of the settings.
void savePeriodEnd(DataRoot& root, const depreciation::IndexedRegister& assets, Period period, PeriodEnd end);
/// The same from the closing snapshot alone, which the caller has built as of the period's end.
void savePeriodEnd(DataRoot& root, const depreciation::IndexedRegister& assets, Period period,
                   const depreciation::AssetEntries& closing);

}  // namespace vurevidi::worksheet
