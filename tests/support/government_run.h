#pragma once

#include "depreciation/engine/builders.h"
#include "depreciation/engine/movable_figures.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/government/passes.h"
#include "depreciation/government/runs.h"
#include "depreciation/government/statements.h"
#include "depreciation/worksheet/export.h"

namespace vurevidi::test {

/// Leaves in the data root what a government unit's run of the period leaves for its statements: the
/// category balance table, the snapshots, the export of the last window and the securities figures. The
/// register is the one in `assets`, which need not be the stored one.
inline government::Run leaveGovernmentRun(DataRoot& root, const depreciation::IndexedRegister& assets,
                                          government::PeriodKind kind, Period period) {
    using namespace depreciation;
    const government::Run run{.kind = kind, .period = period};
    Transaction transaction(root);
    Balances balances = clearedBalances(root);
    government::accumulateBalances(balances, assets, kind, period, government::monthlyRules());
    saveBalances(root, balances);
    saveSnapshot(root, openingSnapshot, 折舊計算_批次(assets, period.start.plusDays(-1)));
    saveSnapshot(root, closingSnapshot, 折舊計算_批次(assets, period.end));
    for (int month = 1; kind != government::PeriodKind::month && month <= monthsOf(run.mode()); ++month)
        saveSnapshot(root, monthEndSnapshot(month), 折舊計算_批次(assets, period.monthEnd(month)));
    const Period last = government::passesOf(kind, period).back().back();
    const worksheet::Rows window = worksheetOf(assets, last, government::monthlyRules());
    worksheet::saveMonthlyExport(root, worksheet::exportRowsOf(window), "old/window.xls");
    updateSettings(root, [&](Settings& unit) { 有價證券(assets, period, unit); });
    transaction.commit();
    return run;
}

}  // namespace vurevidi::test
