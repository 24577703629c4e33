/*
 * Computes the entries of a single batch at a given date, in the voucher form of the computation.
 * Holdings come first and value changes are added behind them. Reductions come last, because each
 * is derived from the entries already in the list. All three steps append to the same vector, so
 * their order decides both the result and its row order.
 */
#include <algorithm>
#include <tuple>

#include "depreciation/engine/builders.h"
#include "depreciation/engine/movable_entries.h"

namespace vurevidi::depreciation {
namespace {

void addHoldings(const Computation& run, const Batch& batch, AssetEntries& entries) {
    const auto identity = [](const Holding* row) { return std::tie(row->序1, row->序2, row->來源); };
    // Sorted first, because unique removes only neighbouring repeats: two rows with the same 序1,
    // 序2 and 來源 could otherwise both become entries.
    std::vector<const Holding*> held = holdingsInMonth(run, batch);
    std::ranges::sort(held, {}, identity);
    held.erase(std::ranges::unique(held, {}, identity).begin(), held.end());

    for (const Holding* holding : held) {
        AssetEntry& entry = entries.emplace_back(acquisitionEntry(run, batch, holding->來源, holding->數量));
        entry.序號 = serialsText(holding->序1, holding->序2);
        depreciate(entry, run, batch, batch.購日, rangeOf(*holding).size());
    }
}

/// Here a change loses its reduced serials from the day after the reduction, not from the month after.
void addValueChanges(const Computation& run, const Batch& batch, AssetEntries& entries) {
    const Text source = greatestSourceOf(run.assets, batch);
    const ReducedSerials reduced(run.assets.reductionsOf(batch), run.date);
    // Counting from here leaves a change one more month of life than the snapshots give it.
    const Date start = batch.購日.isEmpty() ? Date() : (Month(batch.購日) + 1).firstDay();

    for (const ValueChange* change : run.assets.valueChangesOf(batch)) {
        if (!countsInMonth(run, *change)) continue;
        for (const SerialRange left : reduced.remainingOf(rangeOf(*change))) {
            // With nothing reduced, the change's own 數量 stands; otherwise each remaining stretch
            // of serials counts its own length, so one change can yield several entries.
            const std::int64_t units = reduced.isEmpty() ? change->數量 : left.size();
            AssetEntry& entry = entries.emplace_back(valueChangeEntry(run, batch, *change, source, units));
            entry.序號 = serialsText(serialText(left.first), serialText(left.last));
            entry.購置日期 = start;
            depreciate(entry, run, batch, start, left.size());
        }
    }
}

// Copies the dates, price, life and source of the entry the units leave, and negates the amounts:
// 3 units at a 單價 of 100 give 金額 -300 and 數量 -3. Depreciation is shared out by the reduced units
// against `heldUnits`.
AssetEntry takenFrom(const AssetEntry& held, std::int64_t heldUnits, const Reduction& reduction) {
    AssetEntry entry = reductionEntry(reduction);
    entry.購置日期 = held.購置日期;
    entry.入帳日期 = held.入帳日期;
    entry.金額 = -(held.單價 * reduction.數量).rounded();
    entry.單價 = held.單價;
    entry.數量 = -reduction.數量;
    entry.年限 = held.年限;
    entry.本月折舊 = -shareOf(held.本月折舊, reduction.數量, heldUnits);
    entry.累計折舊 = -shareOf(held.累計折舊, reduction.數量, heldUnits);
    entry.財產來源 = entry.來源 = held.財產來源;
    return entry;
}

void addReductions(const Computation& run, const Batch& batch, AssetEntries& entries) {
    // The ranges are taken before any reduction is appended, so held[at] and entries[at] stay the
    // same item and a reduction is never matched against another reduction.
    std::vector<SerialRange> held;
    for (const AssetEntry& entry : entries) held.push_back(serialsOf(entry));

    for (const Reduction* reduction : reductionsInMonth(run, run.assets.reductionsOf(batch))) {
        const SerialRange reduced = rangeOf(*reduction);
        for (std::size_t at = 0; at < held.size(); ++at) {
            // Where a holding and a value change both cover the reduced serials, the reduction
            // gives an entry for each.
            if (!held[at].covers(reduced)) continue;
            entries.push_back(takenFrom(entries[at], held[at].size(), *reduction));
        }
    }
}

}  // namespace

AssetEntries 折舊計算_批次_編號(const IndexedRegister& assets, Date 計算日期, const Text& 編號,
                                BatchKey inx) {
    AssetEntries entries;
    const Batch* batch = assets.findBatch(編號, inx);
    if (!batch || 計算日期.isEmpty()) return entries;

    const Computation run{assets, 計算日期, Form::Voucher};
    addHoldings(run, *batch, entries);
    addValueChanges(run, *batch, entries);
    addReductions(run, *batch, entries);
    return entries;
}

}  // namespace vurevidi::depreciation
