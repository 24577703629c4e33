/*
 * Makes the entries for movable property in a run, and decides which holdings, value changes and
 * reductions the run's month counts. An acquisition or value-change entry is first filled from its
 * batch, source and units, and only then can go to `depreciate`, which reads the price, dates and
 * kind already in it and adds the kernel's figures. A reduction's entry merely identifies the
 * units that left. Units reduced within the month still count in it; they drop out from the next
 * month on.
 */
#include "depreciation/engine/movable_entries.h"

#include <algorithm>
#include <tuple>

#include "depreciation/engine/fund_kinds.h"
#include "depreciation/engine/kernels.h"

namespace vurevidi::depreciation {
namespace {

// The amount comes from the unrounded unit amount, so that rounding is not multiplied by the
// units: 10 units at 10.4 make 104, not 100.
AssetEntry entryOf(const Computation& run, const Batch& batch, const Text& source, Decimal unitAmount,
                   std::int64_t units) {
    return {.編號 = batch.編號,
            .inx = batch.inx,
            .財產名稱 = fitted(run.assets.nameOf(batch), AssetEntry::nameWidth),
            .購置日期 = batch.購日,
            .入帳日期 = batch.新日,
            .金額 = (unitAmount * units).rounded(),
            .單價 = unitAmount.rounded(AssetEntry::priceDecimals),
            .年限 = batch.年限,
            .末月月份 = rocMonthText(endOfLife(batch.購日, batch.年限)),
            .來源 = fitted(source, AssetEntry::sourceWidth)};
}

}  // namespace

// The padding puts the dash at a fixed place, which `serialsOf` relies on to split the text again.
Text serialsText(const Text& first, const Text& last) {
    return first.paddedRight(serialDigits) + Text::fromBytes("-") + last;
}

SerialRange serialsOf(const AssetEntry& entry) {
    return {entry.序號.left(serialDigits).toInt(), entry.序號.mid(serialDigits + 1).toInt()};
}

Decimal shareOf(Decimal figure, std::int64_t part, std::int64_t whole) {
    // Multiplies before dividing, so that it rounds only once. Shares need not add up to the
    // figure: 100 split into three equal parts gives 33 each, 99 in all.
    return whole == 0 ? Decimal() : divide(figure * part, whole, 0, Rounding::HalfAwayFromZero);
}

ReducedSerials::ReducedSerials(std::span<const Reduction* const> reductions, Date before) {
    std::vector<SerialRange> lost;
    for (const Reduction* reduction : reductions) {
        if (reduction->減日 < before) lost.push_back(rangeOf(*reduction));
    }
    std::ranges::sort(lost);
    for (const SerialRange range : lost) {
        // Ranges that overlap or touch are merged: 1-3, 4-6 and 5-9 become 1-9. What is left is
        // ascending and disjoint, as the binary search in `remainingOf` requires.
        if (!ranges_.empty() && range.first <= ranges_.back().last + 1) {
            ranges_.back().last = std::max(ranges_.back().last, range.last);
        } else if (!range.isEmpty()) {
            ranges_.push_back(range);
        }
    }
}

std::vector<SerialRange> ReducedSerials::remainingOf(SerialRange range) const {
    std::vector<SerialRange> runs;
    // Starts at the first lost range that does not end before `range` and cuts from there on. With
    // 3-4 and 7-8 lost, 1-10 leaves 1-2, 5-6 and 9-10.
    for (auto lost = std::ranges::lower_bound(ranges_, range.first, {}, &SerialRange::last);
         lost != ranges_.end() && lost->first <= range.last; ++lost) {
        if (range.first < lost->first) runs.push_back({range.first, lost->first - 1});
        range.first = lost->last + 1;
    }
    // Empty when a lost range reaches the end: 4-7 with the same losses leaves only 5-6, as the
    // start has moved on to 9.
    if (!range.isEmpty()) runs.push_back(range);
    return runs;
}

Text greatestSourceOf(const IndexedRegister& assets, const Batch& batch) {
    const auto holdings = assets.holdingsOf(batch);
    // All holdings of the batch take part, also those long reduced. The check for none is needed
    // because `max` may not be given an empty range.
    return holdings.empty() ? Text() : std::ranges::max(holdings, {}, &Holding::來源)->來源;
}

std::vector<const Holding*> holdingsInMonth(const Computation& run, const Batch& batch) {
    std::vector<const Holding*> held;
    holdingsInMonth(run, batch, held);
    return held;
}

void holdingsInMonth(const Computation& run, const Batch& batch, std::vector<const Holding*>& held) {
    // Cleared before the early return, so a reused vector never keeps the rows of the batch
    // before.
    held.clear();
    if (batch.新日 > run.date) return;
    for (const Holding* holding : run.assets.holdingsOf(batch)) {
        // Only a reduction of exactly these units removes the holding; one that took part of them
        // leaves it in the list.
        if (!run.assets.isReducedBefore(*holding, run.monthStart)) held.push_back(holding);
    }
}

bool countsInMonth(const Computation& run, const ValueChange& change) {
    return change.增日 <= run.date && !run.assets.isReducedBefore(change, run.monthStart);
}

std::vector<const Reduction*> reductionsInMonth(const Computation& run,
                                                std::span<const Reduction* const> reductions) {
    std::vector<const Reduction*> ofMonth;
    for (const Reduction* reduction : reductions) {
        if (run.isInMonth(reduction->減日)) ofMonth.push_back(reduction);
    }
    // Reductions with the same number and first serial stay in the order in which they were given.
    std::ranges::stable_sort(ofMonth, {}, [](const Reduction* row) { return std::tie(row->編號, row->序1); });
    return ofMonth;
}

AssetEntry acquisitionEntry(const Computation& run, const Batch& batch, const Text& source,
                            std::int64_t units) {
    AssetEntry entry = entryOf(run, batch, source, batch.單價, units);
    entry.表單別 = entry_kind::acquisition;
    entry.數量 = units;
    setFund(entry, fundOfHoldings(source, run.policy()));
    return entry;
}

AssetEntry valueChangeEntry(const Computation& run, const Batch& batch, const ValueChange& change,
                            const Text& source, std::int64_t units) {
    AssetEntry entry = entryOf(run, batch, source, change.增單, units);
    entry.表單別 = entry_kind::valueChange;
    entry.增日 = change.增日;
    setFund(entry, fundOfValueChange(source, run.policy(), run.form));
    return entry;
}

AssetEntry reductionEntry(const Reduction& reduction) {
    return {.編號 = reduction.編號,
            .inx = reduction.inx,
            .序號 = serialsText(reduction.序1, reduction.序2),
            .表單別 = entry_kind::decrease};
}

void depreciate(AssetEntry& entry, const Computation& run, const Batch& batch, Date start,
                std::int64_t units) {
    // The unit amount is rounded first, so this cost can differ from `金額` by a few 元.
    const MovableCost cost{.資料日期 = start,
                           .入帳月份 = entry.isValueChange() ? entry.增日 : entry.入帳日期,
                           .原值 = entry.單價.rounded(),
                           .數量 = units,
                           .使用年限 = batch.年限,
                           .末月月份 = endOfLife(batch.購日, batch.年限),
                           .isValueChange = entry.isValueChange(),
                           .購置日期 = entry.購置日期};
    // The life ends by the purchase date, whatever `start` is. For a value change the kernel takes
    // off the months used: a five-year life from March 2020, changed in March 2022, has 60 - 24 =
    // 36 months left.
    entry.setDepreciation(折舊計算35(cost, run.policy(), run.date));
    // The school fund does not depreciate its books.
    if (run.policy().isSchoolFund() && isBook(entry.編號)) entry.本月折舊 = entry.累計折舊 = 0;
}

}  // namespace vurevidi::depreciation
