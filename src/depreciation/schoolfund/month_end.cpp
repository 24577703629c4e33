#include "depreciation/schoolfund/month_end.h"

#include <functional>
#include <optional>

#include "common/value/threads.h"
#include "depreciation/engine/builders.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/schoolfund/runs.h"
#include "depreciation/schoolfund/upload.h"
#include "depreciation/worksheet/export.h"
#include "depreciation/worksheet/period_end.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::IndexedRegister;

/// The first part, which writes the files, stays on the calling thread.
const Sharing filesOnCallingThread{.firstOnCallingThread = true};

/// The export of the worksheet, its table and its workbook made while the work table is saved, and then
/// saved in the transaction that it begins.
void saveWorksheet(DataRoot& root, const worksheet::Rows& rows, const worksheet::ChosenMonth& month,
                   std::optional<Transaction>& transaction) {
    worksheet::MonthlyExport made;
    const std::function<void()> parts[] = {
        [&] {
            root.saveWorkTable(worksheet::worksheetTable, RowSet::over(rows));
            clearStagedLists(root);
        },
        [&] {
            std::vector<worksheet::ExportRow> exported = worksheet::exportRowsOf(rows);
            showLedgerFunding(exported);
            made = worksheet::monthlyExportOf(exported);
        },
    };
    onThreads(
        std::size(parts), [&](std::size_t part) { parts[part](); }, filesOnCallingThread);
    transaction.emplace(root);
    saveMonthlyExport(root, std::move(made), "old/" + month.stamp().utf8() + ".xls");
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
            const depreciation::AssetEntries closing = 折舊計算_批次(assets, period.end);
            end.closing = DataRoot::tableFor(depreciation::closingSnapshot, RowSet::over(closing));
            end.closingWorkbook = worksheet::snapshotWorkbookBytes(closing);
        },
        [&] {
            const depreciation::AssetEntries opening = worksheet::openingEntriesOf(assets, period);
            end.opening = DataRoot::tableFor(depreciation::openingSnapshot, RowSet::over(opening));
        },
    };
    onThreads(
        std::size(parts), [&](std::size_t part) { parts[part](); }, filesOnCallingThread);
    worksheet::savePeriodEnd(root, assets, period, std::move(end));
    transaction->commit();
    return rows;
}

}  // namespace vurevidi::schoolfund
