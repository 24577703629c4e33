#include "depreciation/worksheet/movable_reductions.h"

#include <iterator>
#include <map>
#include <unordered_map>

#include "depreciation/engine/movable_entries.h"
#include "depreciation/worksheet/movable_rows.h"
#include "depreciation/worksheet/straight_line.h"
#include "records/property_number.h"

namespace vurevidi::worksheet {
namespace {

using depreciation::RowKey;
using depreciation::shareOf;

/// The rows of one batch that a reduction bears on.
struct BatchRows {
    std::vector<Row*> groups;
    /// The additions and the carried value changes, by their holding.
    std::multimap<RowKey, Row*> ofHolding;
    std::vector<std::pair<SerialRange, const Row*>> changesOfPeriod;

    void add(Row& row) {
        if (row.GG == row_kind::carried) {
            groups.push_back(&row);
        } else if (row.isCarriedChange() || row.數量 > 0) {
            ofHolding.emplace(row.item(), &row);
        } else {
            changesOfPeriod.emplace_back(rangeOf(row), &row);
        }
    }

    /// Null for a batch that was not entered before the period.
    Row* groupOf(const Holding& holding) const {
        for (Row* group : groups) {
            if (group->編號 == holding.編號 && group->來源 == holding.來源) return group;
        }
        return nullptr;
    }
};

/// Stops the depreciation of the rows that a holding has beside its group, and returns their value.
Decimal releaseOwnRows(const BatchRows& batch, const Reduction& reduction) {
    Decimal value;
    const auto [first, end] = batch.ofHolding.equal_range(RowKey(reduction.編號, reduction.序1));
    for (auto entry = first; entry != end; ++entry) {
        Row& row = *entry->second;
        if (row.isCarried()) row.stopDepreciation();
        value += row.本月;
    }
    const SerialRange reduced = rangeOf(reduction);
    for (const auto& [changed, row] : batch.changesOfPeriod) {
        value += (row->單價 * changed.sharedCount(reduced)).rounded();
    }
    return value;
}

/// `isUnheld`: the batch has no row that the reduction could take a value from.
Row decreaseRow(const Reduction& reduction, const Held& held, const Row* group, bool isUnheld,
                Decimal ownValue, const Rules& rules) {
    Row row = describedRow(held);
    row.GG = row_kind::decrease;
    row.序1 = reduction.序1;
    row.序2 = reduction.序2;
    row.增日 = reduction.減日;
    row.原日 = held.batch->購日;
    if (group) {
        row.使用 = group->使用;
    } else if (isUnheld) {
        row.使用 = {};
        row.原日 = {};
    }
    row.減損 = reduction.減損;
    row.減核 = reduction.減核;
    row.數量 = -reduction.數量;
    row.總價 = -(reduction.單價 * reduction.數量).rounded();
    const Decimal share = group ? shareOf(group->上月, reduction.數量, group->數量) : 0;
    row.本月 = rules.isReducedAtCost(row) ? row.總價 : -(share + ownValue);
    return row;
}

/// The units that stay of a batch entered last month, as the group that they make from the next month on.
Row remainderOf(const Row& group, std::int64_t reduced, const Sheet& sheet) {
    Row remainder = group;
    remainder.數量 -= reduced;
    remainder.總價 = (group.單價 * remainder.數量).rounded();
    setUnitResidual(remainder, sheet.assets.policy());
    depreciate(remainder, sheet.period.end);
    return remainder;
}

/// Only the units that stay are depreciated, as if they were a group of their own.
void depreciateRemainder(Row& group, std::int64_t reduced, const Sheet& sheet) {
    group.opensAsBooked = true;
    if (reduced >= group.數量 || sheet.rules.isCarriedAtCost(group)) {
        group.本月 = group.上月;
    } else if (group.總月 > 0 && sheet.previousMonth().contains(group.入帳)) {
        // It opened at cost, so the units that stay catch up with all that they owe.
        group.本月 = remainderOf(group, reduced, sheet).本月 + shareOf(group.上月, reduced, group.數量);
    } else if (group.總月 > 0) {
        const Decimal cost = group.單價 * (group.數量 - reduced);
        const Decimal residual = residualOf(cost, group.年限, sheet.assets.policy());
        group.本月 = group.上月 - instalmentsOf(cost, residual, group.總月).monthly;
    } else {
        // A batch that was entered last month with its life already over is being written off at once.
        group.本月 += shareOf(group.上月 - group.本月, reduced, group.數量);
    }
}

}  // namespace

void addMovableReductions(Sheet& sheet) {
    std::vector<const Reduction*> reductions;
    std::unordered_map<BatchKey, BatchRows> batches;
    for (const Reduction& reduction : sheet.assets.rows().reductions) {
        if (!sheet.period.contains(reduction.減日)) continue;
        reductions.push_back(&reduction);
        batches[reduction.inx];
    }
    for (Row& row : sheet.rows) {
        if (const auto batch = batches.find(row.inx); batch != batches.end()) batch->second.add(row);
    }

    Rows decreases;
    std::unordered_map<Row*, std::int64_t> reducedUnits;
    for (const Reduction* reduction : reductions) {
        const std::optional<Held> held = heldAt(sheet.assets, *reduction);
        if (!held) continue;
        const BatchRows& batch = batches[reduction->inx];
        Row* group = batch.groupOf(*held->holding);
        const bool isUnheld = !group && !sheet.period.contains(held->batch->新日);
        if (group) reducedUnits[group] += reduction->數量;
        if (isUnheld && !sheet.rules.booksEveryReduction) continue;
        decreases.push_back(
            decreaseRow(*reduction, *held, group, isUnheld, releaseOwnRows(batch, *reduction), sheet.rules));
    }
    for (const auto& [group, units] : reducedUnits) depreciateRemainder(*group, units, sheet);
    std::ranges::move(decreases, std::back_inserter(sheet.rows));
}

}  // namespace vurevidi::worksheet
