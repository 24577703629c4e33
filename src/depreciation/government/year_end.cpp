#include "depreciation/government/year_end.h"

#include "depreciation/engine/builders.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/worksheet/export.h"

namespace vurevidi::government {

YearEnd yearEndOf(const depreciation::IndexedRegister& assets, int rocYear) {
    const Period december{Date::roc(rocYear, 12, 1), Date::roc(rocYear, 12, 31)};
    return {.rocYear = rocYear,
            .window = december,
            .rows = worksheetOf(assets, december, yearEndRules()),
            .entries = 折舊計算_批次(assets, december.end)};
}

YearEnd runYearEnd(DataRoot& root, int rocYear) {
    YearEnd yearEnd = yearEndOf(depreciation::IndexedRegister(root, WorkArea::General), rocYear);
    Transaction transaction(root);
    root.saveWorkTable(worksheet::worksheetTable, RowSet::over(yearEnd.rows));
    worksheet::saveYearlyExport(root, RowSet::over(worksheet::exportRowsOf(yearEnd.rows)));
    saveSnapshot(root, depreciation::closingSnapshot, yearEnd.entries);
    transaction.commit();
    return yearEnd;
}

}  // namespace vurevidi::government
