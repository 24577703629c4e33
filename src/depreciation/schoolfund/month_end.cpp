#include "depreciation/schoolfund/month_end.h"

#include <algorithm>
#include <string>

#include "common/sheet/table_workbook.h"
#include "depreciation/engine/builders.h"
#include "depreciation/engine/movable_figures.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/schoolfund/runs.h"
#include "depreciation/schoolfund/upload.h"
#include "depreciation/worksheet/export.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::IndexedRegister;

/// "old/New-0110-05-01.xls"
std::string snapshotWorkbookOf(Period period) {
    std::string start = period.start.rocText();
    std::ranges::replace(start, '/', '-');
    return "old/New-" + start + ".xls";
}

void saveExport(DataRoot& root, const worksheet::Rows& rows, const worksheet::ChosenMonth& month) {
    std::vector<worksheet::ExportRow> exported = worksheet::exportRowsOf(rows);
    showLedgerFunding(exported);
    saveMonthlyExport(root, exported, "old/" + month.stamp().utf8() + ".xls");
}

void saveClosingSnapshot(DataRoot& root, const IndexedRegister& assets, Period period) {
    const depreciation::AssetEntries entries = 折舊計算_批次(assets, period.end);
    saveSnapshot(root, depreciation::closingSnapshot, entries);
    root.replaceFile(snapshotWorkbookOf(period), tableWorkbookBytes(RowSet::over(entries)));
}

}  // namespace

worksheet::Rows runMonthEnd(DataRoot& root, const worksheet::ChosenMonth& month) {
    const Period period = month.period;
    const IndexedRegister assets(root, WorkArea::General);
    worksheet::Rows rows = worksheetOf(assets, period, monthlyRules());
    root.saveWorkTable(worksheet::worksheetTable, RowSet::over(rows));
    clearStagedLists(root);

    Transaction transaction(root);
    saveExport(root, rows, month);
    saveClosingSnapshot(root, assets, period);
    saveSnapshot(root, depreciation::openingSnapshot, 折舊計算_批次(assets, period.start.plusDays(-1)));
    updateSettings(root, [&](Settings& settings) { 有價證券(assets, period, settings); });
    transaction.commit();
    return rows;
}

}  // namespace vurevidi::schoolfund
