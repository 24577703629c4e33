/*
 * Builds the opening rows in three passes over one shared Sheet: batches, value changes, ledger
 * lines; empty rows are dropped at the end. The batches come first, because a value change finds
 * its batch's row by `inx` and takes its using unit, source and life from it. Movable rows and
 * structures get their first depreciation day, residual and months before valueAt depreciates them
 * to the base date. Exceptions that are carried at cost or at nothing are set after that, over the
 * computed `上月`.
 */
#include "depreciation/schoolfund/opening/opening_worksheet.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "common/value/queries.h"
#include "depreciation/engine/fund_kinds.h"
#include "depreciation/worksheet/closing_steps.h"
#include "depreciation/worksheet/movable_rows.h"
#include "depreciation/worksheet/real_rows.h"
#include "depreciation/worksheet/straight_line.h"
#include "records/property_number.h"

namespace vurevidi::schoolfund {
namespace {

using namespace worksheet;

/// The base date's own month is not yet depreciated.
void valueAt(Row& row, Date baseDate) {
    depreciate(row, baseDate);
    setBoundedBookValues(row);
}

/// `lifeStart` is the day from which the row's batch counts.
void valueMovable(Row& row, Date lifeStart, const Sheet& sheet) {
    // Something added on 15 March begins to depreciate on 1 April.
    row.折日 = firstOfNextMonth(row.增日);
    setLineResidual(row, sheet.assets.policy());
    row.總月 = monthsLeftOf(row, lifeStart);
    // A life that ends on the base date itself counts as over: 60 months from 1 April 2010 end on
    // 1 April 2015, and with that base date `總月` becomes 0.
    if (row.折日.plusMonths(row.總月) <= sheet.baseDate()) row.總月 = 0;
    valueAt(row, sheet.baseDate());
    // Has to follow valueAt, whose book value it replaces by the full cost.
    if (isBook(row.編號) || row.來源.trimmedEquals(depreciation::fund_kind::custodial)) row.上月 = row.總價;
}

/// A batch counts from its acquisition, unless it was entered within the last month before the base date.
Date lifeStartOf(const Batch& batch, Date baseDate) {
    // With a base date of 1 July, a batch entered on 20 May counts from `購日`, and one entered on 1
    // June or later from `新日`.
    return batch.新日 < baseDate.plusMonths(-1) ? batch.購日 : batch.新日;
}

/// One row for each batch, under the greatest of its using units and of its property sources.
void addBatches(Sheet& sheet, std::vector<Held> holdings) {
    // The loop below gathers neighbours that point to the same batch, so the holdings of a batch
    // must stand together. `inx` keeps apart batches that share a property number.
    sortBy(holdings, [](const Held& held) { return std::tie(held.batch->編號, held.batch->inx); });
    for (auto next = holdings.begin(); next != holdings.end();) {
        const Batch& batch = *next->batch;
        // The row's `新日` is the batch's `購日`; the day its life counts from goes into `增日` below.
        Row row{.inx = batch.inx, .編號 = batch.編號, .新日 = batch.購日, .年限 = batch.年限};
        for (; next != holdings.end() && next->batch == &batch; ++next) {
            row.數量 += next->holding->數量;
            row.使用 = std::max(row.使用, next->holding->使用);
            row.來源 = std::max(row.來源, next->holding->來源);
        }
        // Rounded once, on the summed units: three holdings of one unit at 33.4 cost 100, where
        // rounding each holding would give 99.
        row.總價 = (batch.單價 * row.數量).rounded();
        row.增日 = lifeStartOf(batch, sheet.baseDate());
        valueMovable(row, row.增日, sheet);
        sheet.rows.push_back(std::move(row));
    }
}

void addValueChanges(Sheet& sheet, const std::vector<Held>& holdings) {
    std::unordered_map<BatchKey, std::size_t> rowOfBatch;
    // Indexed before any change is appended, so the positions lead to batch rows only, although
    // changes carry the same `inx`.
    for (std::size_t at = 0; at < sheet.rows.size(); ++at) rowOfBatch.emplace(sheet.rows[at].inx, at);
    const ChangedHoldings changed(holdings);

    std::int64_t count = 0;
    for (const ValueChange& change : sheet.assets.rows().valueChanges) {
        const std::int64_t units = change.增日 < sheet.baseDate() ? changed.unitsOf(change) : 0;
        // Leaves out changes made on or after the base date and those without units. This stands
        // before the lookup, as `at` throws for a batch without a row, and before the count, so
        // `rr` runs without gaps.
        if (units == 0) continue;
        const Row& batch = sheet.rows[rowOfBatch.at(change.inx)];
        Row row{.inx = change.inx,
                .編號 = change.編號,
                .使用 = batch.使用,
                .來源 = batch.來源,
                .新日 = batch.增日,
                .總價 = (change.增單 * units).rounded(),
                .年限 = batch.年限,
                .增日 = change.增日,
                .序1 = change.序1,
                .序2 = change.序2,
                .rr = ++count};
        // The change starts to depreciate after its own `增日` but shares the life of its batch,
        // hence the batch's day as the start of life.
        valueMovable(row, batch.增日, sheet);
        // With a base date of 1 July, a change made after 1 June is still carried at cost; one
        // made on 1 June is not.
        if (change.增日 > sheet.baseDate().plusMonths(-1)) row.上月 = row.總價;
        sheet.rows.push_back(std::move(row));
    }
}

void valueStructure(Row& row, const Sheet& sheet) {
    row.折日 = firstOfNextMonth(row.isChangeLine() ? row.新日 : row.增日);
    setLineResidual(row, sheet.assets.policy());
    row.總月 = row.年限 * monthsPerYear;
    if (endsBefore(row, sheet.baseDate())) row.總月 = 0;
    // A change made while the structure's life was still running is spread over the months left,
    // not over the whole life.
    if (row.isChangeLine() && row.年限 > 0 && !endsBefore(row, row.增日)) row.總月 = monthsLeftOf(row);
    valueAt(row, sheet.baseDate());
    // For a base date of 1 July, a `新日` of 10 June gives cost and one of 1 June does not. The
    // check that follows can still set the value to 0, so it stays last.
    if (row.新日.plusMonths(1) > sheet.baseDate()) row.上月 = row.總價;
    // Unlike a line that has no months at all, one that has used its months up keeps no residual.
    if (row.舊月 > row.總月) row.上月 = 0;
}

void addLedgerLines(Sheet& sheet) {
    for (Row& row : ledgerRows(sheet.assets, sheet.baseDate(), sheet.period)) {
        takeOrigin(row, sheet.assets, shortSourceWidth);
        if (isLand(row.編號)) row.上月 = row.總價;
        if (isStructure(row)) valueStructure(row, sheet);
        sheet.rows.push_back(std::move(row));
    }
}

}  // namespace

Rows openingWorksheet(const IndexedRegister& assets) {
    const Date baseDate = assets.policy().基準日;
    if (baseDate.isEmpty()) return {};

    // No closing steps come from the rules here; the one that is needed, dropEmptyRows, is called
    // directly.
    const Rules none;
    Sheet sheet{assets, Period::before(baseDate), none, {}};
    const std::vector<Held> holdings = holdingsInForce(assets, baseDate, sheet.period);
    sheet.rows.reserve(holdings.size() + assets.rows().valueChanges.size() + assets.rows().ledger.size());
    addBatches(sheet, holdings);
    addValueChanges(sheet, holdings);
    addLedgerLines(sheet);
    dropEmptyRows(sheet);
    // A member of a local object is not moved implicitly on return; without the move all rows
    // would be copied.
    return std::move(sheet.rows);
}

}  // namespace vurevidi::schoolfund
