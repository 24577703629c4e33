/*
 * Builds the real property part of the worksheet from the ledger. `addRealProperty` gives the
 * lines from before the period their origin and depreciation, and then books the period's own
 * lines against them. The rows of an item find each other through `ItemRows`, which points into
 * the two row vectors, so neither may be resized or reordered until the last line is booked.
 * Reductions come last, because they take off the book values that the other rows hold by then.
 */
#include "depreciation/worksheet/real_rows.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "common/value/queries.h"
#include "depreciation/engine/fund_kinds.h"
#include "depreciation/worksheet/straight_line.h"
#include "records/property_number.h"

namespace vurevidi::worksheet {
namespace {

using depreciation::fitted;
using depreciation::RowKey;
namespace fund_kind = depreciation::fund_kind;

Rows carriedLines(const Sheet& sheet) {
    Rows lines = ledgerRows(sheet.assets, sheet.period.start, Period::before(sheet.period.start));
    for (Row& row : lines) {
        row.GG = row_kind::carried;
        sheet.rules.takeOrigin(row, sheet.assets, sheet.rules.carriedSourceWidth);
        // A building's lines become deferred only in a closing step, and so keep their own months.
        if (isLandImprovement(row.編號) && improvesCustodialItem(row, sheet.baseDate())) {
            row.來源 = fund_kind::deferred;
        }
        if (isStructure(row)) {
            depreciateLine(row, sheet);
        } else if (isLand(row.編號)) {
            row.上月 = row.本月 = row.總價;
        }
        // Also where the item's life was over at its entry: its catch-up is then this month's depreciation.
        if (opensAtItsAmount(row, sheet)) {
            // Replaces the opening value but leaves `本月`, so the whole fall since the entry shows
            // here: 1000 against a `本月` of 990 gives 10.
            row.上月 = row.總價;
            row.opensAsBooked = true;
        }
    }
    return lines;
}

/// The rows of each item, in worksheet order. It points into the rows, which must stay where they are.
class ItemRows {
public:
    void add(Row& row) { rows_[row.item()].push_back(&row); }

    const std::vector<Row*>& of(const Row& row) { return rows_[row.item()]; }
    /// Null when the item has no such row.
    const Row* acquisitionOf(const Row& row) {
        const auto found = std::ranges::find_if(of(row), &Row::isAcquisitionLine);
        return found == of(row).end() ? nullptr : *found;
    }

private:
    std::map<RowKey, std::vector<Row*>> rows_;
};

void bookLine(Row& row, const Row* acquisition, const Sheet& sheet) {
    // An acquisition line has its origin already. A change borrows that of the item's acquisition,
    // and keeps its own columns when there is none.
    const bool takesAcquisition = !row.isAcquisitionLine() && acquisition;
    if (takesAcquisition) {
        row.增日 = acquisition->新日;
        row.源 = fitted(acquisition->源, shortSourceWidth);
    }
    if (!row.總價.isZero()) row.GG = row.總價 > 0 ? row_kind::increase : row_kind::decrease;
    row.原 = row.本月 = row.總價;
    if (!sheet.rules.fundsLinesByDate) {
        if (takesAcquisition) row.來源 = acquisition->來源;
        return;
    }
    const Date baseDate = sheet.baseDate();
    // The order matters, as each step may override the one before. A rise of 500 since the base
    // date, on a building acquired before it, becomes custodial here and deferred in the next
    // step; land ends with its property source.
    row.來源 = row.增日 < baseDate ? fund_kind::custodial : row.源;
    if (improvesCustodialItem(row, baseDate)) row.來源 = fund_kind::deferred;
    if (isLand(row.編號)) row.來源 = row.源;
}

/// The item is not depreciated in the month in which it leaves.
void bookReduction(Row& row, ItemRows& items) {
    row.GG = row_kind::decrease;
    row.原 = row.總價;
    row.減損 = fitted(row.型式, Row::reasonWidth);
    row.減核 = fitted(row.s5, Row::approvalWidth);
    if (const Row* acquisition = items.acquisitionOf(row)) {
        row.增日 = row.原日 = acquisition->新日;
        row.來源 = fitted(acquisition->來源, shortSourceWidth);
    }
    // Carried rows go back to their opening value. Rows of the period open at 0, so stopping them
    // would wipe out their cost. With a carried row that opens at 500 and an increase of 100, the
    // reduction ends with a `本月` of -600.
    for (Row* held : items.of(row)) {
        if (held->isCarried()) held->stopDepreciation();
        row.本月 -= held->本月;
    }
}

}  // namespace

Rows ledgerRows(const IndexedRegister& assets, Date since, Period dated) {
    // A pass of its own, so that a reduction drops every line of its item wherever it stands in
    // the ledger. One dated on `since` itself drops nothing.
    std::set<RowKey> gone;
    for (const LedgerLine& line : assets.rows().ledger) {
        if (line.s6 == depreciation::entry_kind::decrease && line.s1 < since)
            gone.emplace(line.編號, line.序);
    }
    Rows rows;
    for (const LedgerLine& line : assets.rows().ledger) {
        const CatalogueItem* item = assets.findItem(line.編號);
        if (!item || !dated.contains(line.s1) || gone.contains(RowKey(line.編號, line.序))) continue;
        Row& row = rows.emplace_back(Row{.編號 = line.編號,
                                         .新日 = line.s1,
                                         .總價 = line.s4,
                                         .年限 = item->年限,
                                         .型式 = line.s2,
                                         .品名 = item->品名,
                                         .s3 = line.s3,
                                         .s5 = line.s5,
                                         .序1 = line.序,
                                         .s6 = line.s6});
        row.數量 = row.isAcquisitionLine() ? 1 : row.isReductionLine() ? -1 : 0;
    }
    sortBy(rows, &Row::編號, &Row::序1, &Row::新日);
    return rows;
}

const depreciation::RealItem* realItemOf(const Row& row, const IndexedRegister& assets) {
    const auto items = assets.realItems(row.編號, row.序1);
    return items.empty() ? nullptr : items.front();
}

void takeOrigin(Row& row, const IndexedRegister& assets, int sourceWidth) {
    if (const depreciation::RealItem* item = realItemOf(row, assets)) {
        row.增日 = item->acquired;
        row.源 = row.來源 = fitted(item->source, sourceWidth);
    }
    // An item acquired on or after the base date keeps its own source. For an earlier one `來源`
    // turns custodial while `源` still tells the property source, except on land.
    if (row.增日 >= assets.policy().基準日) return;
    row.來源 = fund_kind::custodial;
    if (isLand(row.編號)) row.源 = fund_kind::custodial;
}

bool improvesCustodialItem(const Row& row, Date baseDate) {
    return row.isChangeLine() && row.新日 >= baseDate && row.來源 == fund_kind::custodial && row.總價 > 0;
}

bool opensAtItsAmount(const Row& row, const Sheet& sheet) {
    return sheet.previousMonth().contains(row.新日);
}

bool comesAfterLife(const Row& row) {
    if (!row.isChangeLine() || !isStructure(row) || row.年限 <= 0) return false;
    // A life of 10 years is 120 months: 121 months from `增日` to the month after the change pass
    // the test, and 120 do not.
    return monthsBetween(row.增日, firstOfNextMonth(row.新日)) > row.年限 * monthsPerYear;
}

void keepLateDecrease(Row& row) {
    if (row.總月 == 0 && row.總價 < 0 && comesAfterLife(row)) row.殘值 = row.總價;
}

void depreciateLine(Row& row, const Sheet& sheet) {
    // An acquisition on 15 May starts on 1 June. A change counts from its own date, not from that
    // of its item.
    row.折日 = firstOfNextMonth(row.isChangeLine() && !row.新日.isEmpty() ? row.新日 : row.增日);
    setLineResidual(row, sheet.assets.policy());
    if (row.年限 > 0) row.總月 = monthsLeftOf(row);
    if (sheet.rules.limitsDeferredMonths && row.來源 == fund_kind::deferred)
        row.總月 = std::clamp(row.總月, fewestDeferredMonths, mostDeferredMonths);
    keepLateDecrease(row);
    depreciate(row, sheet.period.end, sheet.rules.lineCutting);
}

void addRealProperty(Sheet& sheet) {
    Rows carried = carriedLines(sheet);
    Rows lines = ledgerRows(sheet.assets, Date(), sheet.period);
    // Must come before `items` takes its pointers, as it moves rows. Being stable, it leaves both
    // parts in item and date order.
    const auto reductions = std::ranges::stable_partition(lines, std::not_fn(&Row::isReductionLine));
    const std::ranges::subrange entered(lines.begin(), reductions.begin());

    ItemRows items;
    for (Row& row : carried) items.add(row);
    for (Row& row : entered) {
        if (row.isAcquisitionLine()) sheet.rules.takeOrigin(row, sheet.assets, shortSourceWidth);
        items.add(row);
    }
    // A separate pass, so that a change finds its acquisition, with the origin set, even where
    // that sorts after it.
    for (Row& row : entered) bookLine(row, items.acquisitionOf(row), sheet);
    for (Row& row : reductions) bookReduction(row, items);

    std::ranges::move(carried, std::back_inserter(sheet.rows));
    std::ranges::move(lines, std::back_inserter(sheet.rows));
}

}  // namespace vurevidi::worksheet
