/*
 * Defines the worksheet rules of a year end and the two functions that they plug in.
 * takeYearEndOrigin() sets the source of a row and, for real property, its acquisition date.
 * keepLeftBatches() is one of the closing steps and adds rows for holdings that left earlier in
 * the year, which the steps after it then treat like the others.
 */
#include <set>
#include <utility>

#include "depreciation/government/runs.h"
#include "depreciation/government/year_end.h"
#include "depreciation/worksheet/closing_steps.h"
#include "depreciation/worksheet/movable_rows.h"
#include "depreciation/worksheet/real_rows.h"
#include "records/property_number.h"

namespace vurevidi::government {

using namespace worksheet;

namespace {

const Text publicBudget = "公務預算";

/// What was in the books before December is the public budget's; an acquisition of December names no source.
void takeYearEndOrigin(Row& row, const IndexedRegister& assets, int) {
    // Rows without a real-property item keep the date they have.
    if (const depreciation::RealItem* item = realItemOf(row, assets)) row.增日 = item->acquired;
    row.源 = row.來源 = row.isCarried() ? publicBudget : Text();
}

}  // namespace

Rules yearEndRules() {
    // The closing steps depend on their order. dropEmptyRows has to precede keepLeftBatches, whose
    // added rows carry no figures and would be dropped again.
    return {.isReducedAtCost = [](const Row& row) { return isBook(row.編號); },
            .takeOrigin = takeYearEndOrigin,
            .lineCutting = {.cutsDecreases = true},
            .limitsDeferredMonths = false,
            .fundsLinesByDate = false,
            .booksEveryReduction = true,
            .closingSteps = {
                dropEmptyRows,
                keepLeftBatches,
                fillBlankSources,
                // Custody by the ledger's own texts.
                markCustodialByAcquisitionLine,
                uncountCarriedChanges,
                markOwners,
                floorBookValues,
                markCustodialByFunding,
                uncountCustodialChanges,
                completeCustodialBaseValues,
                // What the catalogues take from each row.
                floorClosingValues,
                setSummaryCosts,
            }};
}

void keepLeftBatches(Sheet& sheet) {
    const Date yearStart = Date::roc(sheet.period.start.rocYear(), 1, 1);
    std::set<std::pair<BatchKey, Text>> present;
    for (const Row& row : sheet.rows) {
        // Rows with inx 0 belong to no batch and so do not count as present.
        if (row.inx != 0) present.emplace(row.inx, row.來源);
    }
    for (const Held& held : holdingsInForce(sheet.assets, yearStart, Period::before(sheet.period.start))) {
        // The insertion both tests and records the pair, so several holdings of one batch and
        // source add a single row. If batch 7 has two holdings of source A and one of B, and no
        // row yet, it gets two rows.
        if (!present.emplace(held.batch->inx, held.holding->來源).second) continue;
        sheet.rows.push_back(carriedRow(held, row_kind::carried));
    }
}

}  // namespace vurevidi::government
