#pragma once

#include "common/table/data_root.h"
#include "depreciation/engine/entry.h"
#include "depreciation/engine/indexed_register.h"
#include "depreciation/engine/period.h"
#include "depreciation/schoolfund/funds.h"
#include "depreciation/worksheet/row.h"

/// The general property at the end of a year, or on the day on which it is handed over.
namespace vurevidi::schoolfund {

/// One computation, from which the catalogue and its summary are made.
struct YearEnd {
    /// The year, or the handover's month up to its day.
    Period period;
    bool isHandover = false;
    worksheet::Rows rows;
    /// The engine's entries as of the period's end.
    depreciation::AssetEntries entries;

    /// What the catalogue counts increases and decreases over: from 1 January to the period's end.
    Period yearToDate() const { return {Date::roc(period.end.rocYear(), 1, 1), period.end}; }
};

YearEnd yearEndOf(const depreciation::IndexedRegister& assets, int rocYear);
YearEnd handoverOf(const depreciation::IndexedRegister& assets, Date day);

/// Replaces the export table, the yearly workbook and the closing snapshot, together or not at all.
void saveYearEnd(DataRoot& root, const YearEnd& yearEnd);

/// Saves rows of the computation as the worksheet's work table.
void saveWorksheet(DataRoot& root, const YearEnd& yearEnd, const worksheet::Rows& rows);

/// "校務基金 - 固定資產". The reports of a year end know the school fund's, the custodial and the
/// public-budget assets.
Text yearEndTitle(DataRoot& root, Fund fund);

}  // namespace vurevidi::schoolfund
