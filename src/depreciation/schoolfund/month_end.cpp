#include "depreciation/schoolfund/month_end.h"

#include <exception>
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

/// Keeps what `work` throws, rather than letting it stop the other parts.
void keepingFault(std::exception_ptr& fault, const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        fault = std::current_exception();
    }
}

/// The period end's snapshots, handed to the transaction as soon as they are made, or why that failed. The
/// export names its faults first, as the clerk reads it first, so these wait until the export is made.
struct PeriodEndHanded {
    std::exception_ptr closingFault, openingFault, handingFault;

    void throwAnyFault() const {
        for (const std::exception_ptr& fault : {closingFault, openingFault, handingFault}) {
            if (fault) std::rethrow_exception(fault);
        }
    }
};

/// Makes both snapshots side by side, then begins the transaction and hands them to it, staged, so that the
/// disk writes them while the rest of the month is worked out.
PeriodEndHanded handPeriodEnd(DataRoot& root, const IndexedRegister& assets, Period period,
                              std::optional<Transaction>& transaction) {
    PeriodEndHanded handed;
    worksheet::PeriodEnd end;
    onThreads(2, [&](std::size_t part) {
        if (part == 0) {
            keepingFault(handed.closingFault, [&] {
                const depreciation::AssetEntries closing = 折舊計算_批次(assets, period.end);
                end.closing = DataRoot::tableFor(depreciation::closingSnapshot, RowSet::over(closing));
                end.closingWorkbook = worksheet::snapshotWorkbookBytes(closing);
            });
        } else {
            keepingFault(handed.openingFault, [&] {
                const depreciation::AssetEntries opening = worksheet::openingEntriesOf(assets, period);
                end.opening = DataRoot::tableFor(depreciation::openingSnapshot, RowSet::over(opening));
            });
        }
    });
    if (handed.closingFault || handed.openingFault) return handed;
    transaction.emplace(root);
    keepingFault(handed.handingFault, [&] {
        worksheet::savePeriodEnd(root, assets, period, std::move(end));
        root.setAside(depreciation::closingSnapshot);
        root.setAside(depreciation::openingSnapshot);
    });
    return handed;
}

}  // namespace

worksheet::Rows runMonthEnd(DataRoot& root, const worksheet::ChosenMonth& month) {
    const Period period = month.period;
    const IndexedRegister assets(root, WorkArea::General);
    worksheet::Rows rows;
    std::optional<Transaction> transaction;
    PeriodEndHanded periodEnd;
    // The worksheet and the period end's snapshots only read the register, so they are worked out side by
    // side, and the calling thread hands the snapshots to the month's transaction as soon as they are made.
    // Only that part touches the files, so they are written in their order.
    const std::function<void()> computations[] = {
        [&] { periodEnd = handPeriodEnd(root, assets, period, transaction); },
        [&] { rows = worksheetOf(assets, period, monthlyRules()); },
    };
    onThreads(
        std::size(computations), [&](std::size_t part) { computations[part](); }, filesOnCallingThread);

    // The worksheet's work table is saved by itself, as the statements read it: whatever fails, it keeps its
    // new rows. While the export is made on other threads, the calling thread saves it and then waits for
    // the disk to hold the period end's files.
    worksheet::MonthlyExport exported;
    const std::function<void()> parts[] = {
        [&] {
            root.saveWorkTable(worksheet::worksheetTable, RowSet::over(rows));
            clearStagedLists(root);
            if (transaction && !periodEnd.handingFault) root.syncStaged();
        },
        [&] {
            std::vector<worksheet::ExportRow> exportRows = worksheet::exportRowsOf(rows);
            showLedgerFunding(exportRows);
            exported = worksheet::monthlyExportOf(exportRows);
        },
    };
    onThreads(
        std::size(parts), [&](std::size_t part) { parts[part](); }, filesOnCallingThread);
    periodEnd.throwAnyFault();
    saveMonthlyExport(root, std::move(exported), "old/" + month.stamp().utf8() + ".xls");
    transaction->commit();
    return rows;
}

}  // namespace vurevidi::schoolfund
