#include "depreciation/schoolfund/month_end.h"

#include "depreciation/engine/builders.h"
#include "depreciation/schoolfund/runs.h"
#include "depreciation/schoolfund/upload.h"
#include "depreciation/worksheet/export.h"
#include "depreciation/worksheet/period_end.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::IndexedRegister;

void saveExport(DataRoot& root, const worksheet::Rows& rows, const worksheet::ChosenMonth& month) {
    std::vector<worksheet::ExportRow> exported = worksheet::exportRowsOf(rows);
    showLedgerFunding(exported);
    saveMonthlyExport(root, exported, "old/" + month.stamp().utf8() + ".xls");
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
    worksheet::savePeriodEnd(root, assets, period, 折舊計算_批次(assets, period.end));
    transaction.commit();
    return rows;
}

}  // namespace vurevidi::schoolfund
