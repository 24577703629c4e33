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

/// The period end's snapshots, or why one of them could not be made. The export names its faults first, as
/// the clerk reads it first, so a fault of the snapshots waits until the export is made.
struct MadePeriodEnd {
    worksheet::PeriodEnd end;
    std::exception_ptr closingFault, openingFault;

    void throwAnyFault() const {
        for (const std::exception_ptr& fault : {closingFault, openingFault}) {
            if (fault) std::rethrow_exception(fault);
        }
    }
};

/// Keeps what `make` throws, rather than letting it stop the other parts.
void keepingFault(std::exception_ptr& fault, const std::function<void()>& make) {
    try {
        make();
    } catch (...) {
        fault = std::current_exception();
    }
}

}  // namespace

worksheet::Rows runMonthEnd(DataRoot& root, const worksheet::ChosenMonth& month) {
    const Period period = month.period;
    const IndexedRegister assets(root, WorkArea::General);
    worksheet::Rows rows;
    MadePeriodEnd made;
    // The worksheet and the period end's snapshots only read the register, so they are worked out side by
    // side.
    const std::function<void()> computations[] = {
        [&] { rows = worksheetOf(assets, period, monthlyRules()); },
        [&] {
            keepingFault(made.closingFault, [&] {
                const depreciation::AssetEntries closing = 折舊計算_批次(assets, period.end);
                made.end.closing = DataRoot::tableFor(depreciation::closingSnapshot, RowSet::over(closing));
                made.end.closingWorkbook = worksheet::snapshotWorkbookBytes(closing);
            });
        },
        [&] {
            keepingFault(made.openingFault, [&] {
                const depreciation::AssetEntries opening = worksheet::openingEntriesOf(assets, period);
                made.end.opening = DataRoot::tableFor(depreciation::openingSnapshot, RowSet::over(opening));
            });
        },
    };
    onThreads(std::size(computations), [&](std::size_t part) { computations[part](); });

    // The worksheet's work table is saved by itself, as the statements read it: when anything else fails, it
    // keeps its new rows and nothing else is saved. While the export is made on other threads, the calling
    // thread begins the transaction and hands it the period end first, so that the disk writes the period
    // end's files while the work table is made; it then waits for the disk to hold them. Only this part
    // touches the files, so they are written in their order.
    std::optional<Transaction> transaction;
    worksheet::MonthlyExport exported;
    const std::function<void()> parts[] = {
        [&] {
            std::exception_ptr handingFault;
            if (!made.closingFault && !made.openingFault) {
                transaction.emplace(root);
                keepingFault(handingFault, [&] {
                    worksheet::savePeriodEnd(root, assets, period, std::move(made.end));
                    root.setAside(depreciation::closingSnapshot);
                    root.setAside(depreciation::openingSnapshot);
                });
            }
            root.saveWorkTable(worksheet::worksheetTable, RowSet::over(rows));
            clearStagedLists(root);
            if (handingFault) std::rethrow_exception(handingFault);
            root.syncStaged();
        },
        [&] {
            std::vector<worksheet::ExportRow> exportRows = worksheet::exportRowsOf(rows);
            showLedgerFunding(exportRows);
            exported = worksheet::monthlyExportOf(exportRows);
        },
    };
    onThreads(
        std::size(parts), [&](std::size_t part) { parts[part](); }, filesOnCallingThread);
    made.throwAnyFault();
    saveMonthlyExport(root, std::move(exported), "old/" + month.stamp().utf8() + ".xls");
    transaction->commit();
    return rows;
}

}  // namespace vurevidi::schoolfund
