#include "depreciation/schoolfund/month_end.h"

#include <functional>
#include <optional>

#include "common/value/threads.h"
#include "depreciation/engine/builders.h"
#include "depreciation/schoolfund/runs.h"
#include "depreciation/schoolfund/upload.h"
#include "depreciation/worksheet/export.h"
#include "depreciation/worksheet/period_end.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::IndexedRegister;

/// The first part, which writes the files, stays on the calling thread.
const Sharing filesOnCallingThread{.firstOnCallingThread = true};

/// The export of the worksheet with its workbook's bytes, made while the work table is saved, and then the
/// export saved in the transaction that it begins.
void saveWorksheet(DataRoot& root, const worksheet::Rows& rows, const worksheet::ChosenMonth& month,
                   std::optional<Transaction>& transaction) {
    std::vector<worksheet::ExportRow> exported;
    std::string workbook;
    const std::function<void()> parts[] = {
        [&] {
            root.saveWorkTable(worksheet::worksheetTable, RowSet::over(rows));
            clearStagedLists(root);
        },
        [&] {
            exported = worksheet::exportRowsOf(rows);
            showLedgerFunding(exported);
            workbook = worksheet::monthlyWorkbookBytes(exported);
        },
    };
    onThreads(
        std::size(parts), [&](std::size_t part) { parts[part](); }, filesOnCallingThread);
    transaction.emplace(root);
    saveMonthlyExport(root, exported, "old/" + month.stamp().utf8() + ".xls", std::move(workbook));
}

}  // namespace

worksheet::Rows runMonthEnd(DataRoot& root, const worksheet::ChosenMonth& month) {
    const Period period = month.period;
    const IndexedRegister assets(root, WorkArea::General);
    worksheet::Rows rows;
    worksheet::PeriodEnd end;
    std::optional<Transaction> transaction;
    // The worksheet and the period end's snapshots only read the register, so they are worked out side by
    // side, and the worksheet's files are written as soon as it is done. Only that part touches the files, on
    // the calling thread, so they are written in their order; the period end's follow once all is known, in
    // the transaction that the export began, and a failure anywhere rolls it back.
    const std::function<void()> parts[] = {
        [&] {
            rows = worksheetOf(assets, period, monthlyRules());
            saveWorksheet(root, rows, month, transaction);
        },
        [&] {
            end.closing = 折舊計算_批次(assets, period.end);
            end.closingWorkbook = worksheet::snapshotWorkbookBytes(end.closing);
        },
        [&] { end.opening = worksheet::openingEntriesOf(assets, period); },
    };
    onThreads(
        std::size(parts), [&](std::size_t part) { parts[part](); }, filesOnCallingThread);
    worksheet::savePeriodEnd(root, assets, period, std::move(end));
    transaction->commit();
    return rows;
}

}  // namespace vurevidi::schoolfund
