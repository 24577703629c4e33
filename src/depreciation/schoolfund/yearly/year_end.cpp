/*
 * Computes the worksheet rows and the engine's entries for a year or a handover, and stores them.
 * Both builders take the entries as of the period's last day, so that rows and entries describe
 * the same date. Saving writes what was computed and computes no property figures anew.
 */
#include "depreciation/schoolfund/yearly/year_end.h"

#include <vector>

#include "depreciation/engine/builders.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/schoolfund/runs.h"
#include "depreciation/schoolfund/yearly/yearly_worksheet.h"
#include "depreciation/worksheet/export.h"
#include "records/settings.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::IndexedRegister;

/// A year's worksheet has no account column.
RowSet asStored(const RowSet& rows, const YearEnd& yearEnd) {
    // The work table and the export both pass through here, so they have the same columns left
    // out.
    return yearEnd.isHandover ? rows : worksheet::withoutColumns(rows, {"新會計"});
}

}  // namespace

YearEnd yearEndOf(const IndexedRegister& assets, int rocYear) {
    // Year 113 runs from 1 January to 31 December 2024.
    const Period year{Date::roc(rocYear, 1, 1), Date::roc(rocYear, 12, 31)};
    return {
        .period = year, .rows = yearlyWorksheet(assets, year), .entries = 折舊計算_批次(assets, year.end)};
}

YearEnd handoverOf(const IndexedRegister& assets, Date day) {
    // A handover on 17 May covers 1 to 17 May.
    const Period period{Month(day).firstDay(), day};
    return {.period = period,
            .isHandover = true,
            .rows = worksheetOf(assets, period, handoverRules()),
            .entries = 折舊計算_批次(assets, day)};
}

void saveYearEnd(DataRoot& root, const YearEnd& yearEnd) {
    // The work table is written first and is not part of the transaction below.
    saveWorksheet(root, yearEnd, yearEnd.rows);
    const std::vector<worksheet::ExportRow> exported = worksheet::exportRowsOf(yearEnd.rows);

    Transaction transaction(root);
    worksheet::saveYearlyExport(root, asStored(RowSet::over(exported), yearEnd));
    saveSnapshot(root, depreciation::closingSnapshot, yearEnd.entries);
    transaction.commit();
}

void saveWorksheet(DataRoot& root, const YearEnd& yearEnd, const worksheet::Rows& rows) {
    root.saveWorkTable(worksheet::worksheetTable, asStored(RowSet::over(rows), yearEnd));
}

Text yearEndTitle(DataRoot& root, Fund fund) {
    const Text name = settings(root).基金.trimmed();
    if (fund == Fund::SchoolFund) return name + " - 固定資產";
    return name + (fund == Fund::Custodial ? " - 代管資產" : " - 代管資產 (公務預算)");
}

}  // namespace vurevidi::schoolfund
