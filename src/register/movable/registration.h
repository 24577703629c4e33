#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "common/value/error.h"
#include "common/value/step.h"
#include "register/movable/posting.h"
#include "register/movable/range_register.h"

/// Registering, editing and deleting a holding with its batch.
namespace vurevidi::movable {

/// From this unit price on, an item is property; below it, a non-consumable.
inline constexpr int propertyThreshold = 10'000;

/// An item whose price belongs in the other work area is saved only after a warning.
inline const char* saveQuestion(WorkArea area, Decimal unitPrice) {
    const bool isProperty = unitPrice >= propertyThreshold;
    if (area == WorkArea::General && !isProperty) return "本筆財產單價小於 10000 元，是否存檔 ??";
    if (area == WorkArea::NonConsumables && isProperty) return "本筆非消耗品單價大於 10000 元，是否存檔 ??";
    return "確認正確存檔??";
}

/// What the entry page holds. It edits the holding that has its number and start serial, and is a new one
/// when there is none.
template <class Register>
struct EntryOf {
    /// Its batch key and end serial are found when it is saved.
    typename Register::HoldingRow holding;
    /// Its key, number, prices and service life are found when it is saved.
    typename Register::BatchRow batch;
    /// Price and subsidy of the whole quantity.
    Decimal total, subsidy;
    /// The catalogue's service life, which only a new batch takes.
    int serviceLife = 0;
};

using Entry = EntryOf<Movables>;

inline Decimal perUnit(Decimal amount, std::int64_t quantity) {
    return divide(amount, quantity, pricePlaces, Rounding::HalfAwayFromZero);
}

/// A stored holding as the entry page shows it. A missing batch reads as blank.
template <class Register>
EntryOf<Register> loadEntry(const Register& ranges, RowId holding) {
    EntryOf<Register> entry;
    entry.holding = ranges.holdings[holding];
    if (const auto* batch = ranges.batchOf(entry.holding.inx)) entry.batch = *batch;
    if (const auto* item = ranges.itemOf(entry.holding.編號)) entry.serviceLife = item->年限;
    entry.total = entry.batch.單價 * entry.holding.數量;
    entry.subsidy = (entry.batch.補單 * entry.holding.數量).rounded();
    return entry;
}

/// The serials and prices that saving an entry gives.
struct Pricing {
    SerialRange range;
    Decimal unitPrice, unitSubsidy;
    /// The remainder split: when the total does not divide evenly, the last serial takes what is left over,
    /// at this price and in a batch of its own.
    std::optional<Decimal> lastPrice;
};

inline Pricing pricingOf(SerialRange range, Decimal total, Decimal subsidy) {
    const std::int64_t quantity = range.size();
    const Decimal whole = divide(total, quantity, 0, Rounding::TowardZero);
    if (quantity > 1 && whole * quantity != total)
        return {range, whole, perUnit(subsidy, quantity), total - whole * (quantity - 1)};
    return {range, perUnit(total, quantity), perUnit(subsidy, quantity), {}};
}

/// Throws `Error` when the new serials of a holding, `edited` or new, would break the register.
template <class Register>
void checkSerials(const Register& ranges, const Text& number, std::optional<RowId> edited,
                  const Pricing& pricing) {
    if (pricing.range.last > lastSerial) throw Error("序號最多到 99999，這個數量無法登錄!!");
    for (const RowId other : ranges.holdingRanges.overlapping(number, pricing.range)) {
        if (other == edited) continue;
        throw Error("序號 " + rangeText(pricing.range).utf8() + " 與既有的序號 " +
                    rangeText(rangeOf(ranges.holdings[other])).utf8() + " 重疊，無法存檔!!");
    }
    if (!edited) return;
    const SerialRange stored = rangeOf(ranges.holdings[*edited]);
    const bool keepsRange = stored == pricing.range && !pricing.lastPrice;
    if (!keepsRange && !ranges.changeRanges.covering(number, stored).empty())
        throw Error("本筆已有增減值紀錄，不能變更數量，總價也須能被數量整除!!");
}

/// How the entry will be saved. Throws `Error` when it cannot be.
template <class Register>
Pricing checkedPricing(const Register& ranges, const EntryOf<Register>& entry) {
    const auto& holding = entry.holding;
    if (holding.編號.isBlank()) throw Error("請先選定財產編號!!");
    if (holding.數量 < 1) throw Error("數量不得小於 1 !!");
    if (entry.total < 0) throw Error("財產總價不得為負數!!");

    const std::int64_t start = holding.序1.toInt();
    Pricing pricing = pricingOf({start, start + holding.數量 - 1}, entry.total, entry.subsidy);
    const std::optional<RowId> edited = ranges.holdingAt(holding.編號, start);
    if (edited && ranges.holdings[*edited].數量 == holding.數量) {
        // Totals that were not touched must not round the stored prices.
        const auto stored = loadEntry(ranges, *edited);
        if (stored.subsidy == entry.subsidy) pricing.unitSubsidy = stored.batch.補單;
        if (stored.total == entry.total)
            return {rangeOf(stored.holding), stored.batch.單價, pricing.unitSubsidy, {}};
    }
    checkSerials(ranges, holding.編號, edited, pricing);
    return pricing;
}

/// Writes the entry as one holding and its batch, each in place when it is stored already.
template <class Register>
RowId storeHolding(Register& ranges, EntryOf<Register> entry, SerialRange range, Decimal unitPrice) {
    auto& [holding, batch, total, subsidy, serviceLife] = entry;
    std::optional<RowId> id = ranges.holdingAt(holding.編號, range.first);
    holding.inx = id ? ranges.holdings[*id].inx : 0;
    if (holding.inx == 0) holding.inx = ranges.nextBatchKey();
    setRange(holding, range);
    if (id) {
        ranges.holdings.replace(*id, holding);
    } else {
        id = ranges.holdings.append(withoutLastTransfer(holding));
    }

    batch.inx = holding.inx;
    batch.編號 = holding.編號;
    batch.單價 = unitPrice;
    if (batch.公用.isBlank()) batch.公用 = "公務用";
    if (const std::optional<RowId> stored = ranges.batchesByKey.firstId(batch.inx)) {
        batch.年限 = ranges.batches[*stored].年限;
        ranges.batches.replace(*stored, batch);
    } else {
        batch.年限 = serviceLife;
        batch.memo = batch.註 = {};
        ranges.batches.append(batch);
    }
    return *id;
}

/// Saves the entry, and returns the holding written last.
template <class Register>
RowId saveEntry(Register& ranges, EntryOf<Register> entry) {
    const Pricing pricing = checkedPricing(ranges, entry);
    const auto [first, last] = pricing.range;
    entry.batch.補單 = pricing.unitSubsidy;

    Transaction transaction(ranges.root);
    RowId written =
        storeHolding(ranges, entry, {first, pricing.lastPrice ? last - 1 : last}, pricing.unitPrice);
    if (pricing.lastPrice) written = storeHolding(ranges, entry, {last, last}, *pricing.lastPrice);
    transaction.commit();
    return written;
}

/// Takes serials out of the value changes of their number. A wider change keeps its other serials.
template <class Register>
void cutValueChanges(Register& ranges, const Text& number, SerialRange gone) {
    std::vector<RowId> emptied;
    for (const RowId id : ranges.changeRanges.overlapping(number, gone)) {
        auto change = ranges.valueChanges[id];
        const SerialRange before{rangeOf(change).first, gone.first - 1},
            after{gone.last + 1, rangeOf(change).last};
        if (before.isEmpty() && after.isEmpty()) {
            emptied.push_back(id);
            continue;
        }
        setRange(change, before.isEmpty() ? after : before);
        ranges.valueChanges.replace(id, change);
        if (before.isEmpty() || after.isEmpty()) continue;
        setRange(change, after);
        ranges.valueChanges.append(change);
    }
    ranges.valueChanges.remove(emptied);
}

/// Deletes a holding with its reductions and its share of the value changes, and its batch when that has no
/// other holding.
template <class Register>
void deleteHolding(Register& ranges, RowId id) {
    const auto holding = ranges.holdings[id];
    const auto listOf = [](std::span<const RowId> ids) { return std::vector(ids.begin(), ids.end()); };
    const bool endsBatch = ranges.holdingsByKey.ids(holding.inx).size() == 1;

    Transaction transaction(ranges.root);
    ranges.holdings.remove(id);
    ranges.reductions.remove(listOf(ranges.reductionRanges.startingAt(holding.編號, holding.序1.toInt())));
    cutValueChanges(ranges, holding.編號, rangeOf(holding));
    if (endsBatch) ranges.batches.remove(listOf(ranges.batchesByKey.ids(holding.inx)));
    transaction.commit();
}

/// The existing holding of a number that a step from the start serial `shown` leads to. Stepping past either
/// end stays there; nothing when the number has no existing holding, or none follows an unsaved entry.
template <class Register>
std::optional<RowId> holdingAfterStep(const Register& ranges, const Text& number, std::int64_t shown,
                                      Step step) {
    const std::vector<RowId> ids = ranges.existing(ranges.holdingRanges.of(number));
    if (ids.empty()) return {};
    const auto startOf = [&](RowId id) { return ranges.holdings[id].序1.toInt(); };
    switch (step) {
        case Step::First: return ids.front();
        case Step::Last: return ids.back();
        case Step::Previous: {
            const auto at = std::ranges::lower_bound(ids, shown, {}, startOf);
            return at == ids.begin() ? *at : *(at - 1);
        }
        case Step::Next: {
            const auto at = std::ranges::upper_bound(ids, shown, {}, startOf);
            return at == ids.end() ? ranges.holdingAt(number, shown) : *at;
        }
    }
    return {};
}

}  // namespace vurevidi::movable
