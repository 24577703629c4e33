/*
 * Computes a government year end and, on request, saves it. Both entry points share
 * computeYearEnd(), which builds December's worksheet and then the entries as of 31 December from
 * the same indexed register. yearEndOf() stops at the figures, while runYearEnd() also writes them
 * in one transaction and reports its progress.
 */
#include "depreciation/government/year_end.h"

#include "depreciation/engine/builders.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/worksheet/export.h"

namespace vurevidi::government {

namespace {

/// Where the steps that `stepsDone` hears of end.
enum YearEndStep { RegisterRead = 1, WorksheetDone, EntriesDone, Saved };

YearEnd computeYearEnd(const depreciation::IndexedRegister& assets, int rocYear, const StepsDone& stepsDone) {
    const auto reached = [&](YearEndStep step) {
        // Progress is the step out of Saved, so the finished worksheet reports 2 of 4. The
        // callback may be empty.
        if (stepsDone) stepsDone(step, Saved);
    };
    const Period december{Date::roc(rocYear, 12, 1), Date::roc(rocYear, 12, 31)};
    YearEnd yearEnd{
        .rocYear = rocYear, .window = december, .rows = worksheetOf(assets, december, yearEndRules())};
    reached(WorksheetDone);
    yearEnd.entries = 折舊計算_批次(assets, december.end);
    reached(EntriesDone);
    return yearEnd;
}

}  // namespace

YearEnd yearEndOf(const depreciation::IndexedRegister& assets, int rocYear) {
    return computeYearEnd(assets, rocYear, {});
}

YearEnd runYearEnd(DataRoot& root, int rocYear, const StepsDone& stepsDone) {
    const depreciation::IndexedRegister assets(root, WorkArea::General);
    if (stepsDone) stepsDone(RegisterRead, Saved);
    YearEnd yearEnd = computeYearEnd(assets, rocYear, stepsDone);
    // Opened only after all computing is done, so a computation that fails has written nothing.
    Transaction transaction(root);
    root.saveWorkTable(worksheet::worksheetTable, RowSet::over(yearEnd.rows));
    worksheet::saveYearlyExport(root, RowSet::over(worksheet::exportRowsOf(yearEnd.rows)));
    saveSnapshot(root, depreciation::closingSnapshot, yearEnd.entries);
    transaction.commit();
    // Reported after the commit, so that full progress means the data are stored.
    if (stepsDone) stepsDone(Saved, Saved);
    return yearEnd;
}

}  // namespace vurevidi::government
