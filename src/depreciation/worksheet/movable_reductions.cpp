#include "depreciation/worksheet/movable_reductions.h"

#include <iterator>
#include <map>
#include <span>
#include <unordered_map>

#include "depreciation/engine/movable_entries.h"
#include "depreciation/worksheet/movable_rows.h"
#include "depreciation/worksheet/straight_line.h"
#include "records/property_number.h"

namespace vurevidi::worksheet {
namespace {

using depreciation::RowKey;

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

/// `isUnheld`: the batch has no row that the reduction could take a value from. The value that leaves the
/// group is set later, when all of the group's reductions are known.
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
    row.本月 = rules.isReducedAtCost(row) ? row.總價 : -ownValue;
    return row;
}

/// One reduction of a group: where its decrease row lies, and the units and the cost that it takes away.
struct Taken {
    std::size_t decrease;
    std::int64_t units;
    Decimal cost;
};

/// The units of the group that are left, carried as they will be next month, when they are a group of their
/// own. Without units it holds nothing.
Row remainderOf(const Row& group, std::int64_t units, Decimal cost, const Sheet& sheet) {
    Row remainder = group;
    remainder.數量 = units;
    remainder.總價 = cost;
    if (units <= 0) {
        remainder.上月 = remainder.本月 = 0;
        return remainder;
    }
    depreciateCarried(remainder, sheet);
    return remainder;
}

/// Each reduction takes what the group held over the units it had less what it holds over those that stay,
/// as it opened the month, one reduction after another. The reduced units lose nothing this month, and those
/// that stay close at what they open with next month.
void reduceGroup(Row& group, std::span<const Taken> reductions, Rows& decreases, const Sheet& sheet) {
    group.opensAsBooked = true;
    std::int64_t units = group.數量;
    Decimal cost = group.總價;
    Row left = group;
    for (const Taken& taken : reductions) {
        units -= taken.units;
        cost -= taken.cost;
        const Row staying = remainderOf(group, units, cost, sheet);
        Row& decrease = decreases[taken.decrease];
        if (!sheet.rules.isReducedAtCost(decrease)) decrease.本月 -= left.上月 - staying.上月;
        left = staying;
    }
    group.本月 = left.本月 + (group.上月 - left.上月);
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
    std::map<Row*, std::vector<Taken>> ofGroups;
    for (const Reduction* reduction : reductions) {
        const std::optional<Held> held = heldAt(sheet.assets, *reduction);
        if (!held) continue;
        const BatchRows& batch = batches[reduction->inx];
        Row* group = batch.groupOf(*held->holding);
        const bool isUnheld = !group && !sheet.period.contains(held->batch->新日);
        if (isUnheld && !sheet.rules.booksEveryReduction) continue;
        if (group) {
            ofGroups[group].push_back(
                {decreases.size(), reduction->數量, (held->batch->單價 * reduction->數量).rounded()});
        }
        decreases.push_back(
            decreaseRow(*reduction, *held, group, isUnheld, releaseOwnRows(batch, *reduction), sheet.rules));
    }
    for (const auto& [group, taken] : ofGroups) reduceGroup(*group, taken, decreases, sheet);
    std::ranges::move(decreases, std::back_inserter(sheet.rows));
}

}  // namespace vurevidi::worksheet
