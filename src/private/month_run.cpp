/*
 * Computes the worksheet of one month from the general register, keeps it as a work table and
 * writes the export and the month's workbook from the same rows.
 */
#include "private/month_run.h"

#include "depreciation/engine/indexed_register.h"
#include "depreciation/worksheet/export.h"
#include "private/runs.h"

namespace vurevidi::private_school {

std::string monthWorkbookOf(const worksheet::ChosenMonth& month) {
    return "old/" + month.stamp().utf8() + ".xls";
}

worksheet::Rows computeMonth(DataRoot& root, const worksheet::ChosenMonth& month) {
    const depreciation::IndexedRegister assets(root, WorkArea::General);
    worksheet::Rows rows = worksheetOf(assets, month.period, monthlyRules());
    // The work table is saved outside the transaction below, which covers only the export and the
    // workbook.
    root.saveWorkTable(worksheet::worksheetTable, RowSet::over(rows));

    // The batch's funding source stays in 補助.
    Transaction transaction(root);
    saveMonthlyExport(root, worksheet::exportRowsOf(rows), monthWorkbookOf(month));
    transaction.commit();
    return rows;
}

}  // namespace vurevidi::private_school
