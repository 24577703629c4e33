#include "depreciation/engine/movable_figures.h"

#include "depreciation/engine/fund_kinds.h"

#include "depreciation/engine/snapshots.h"
#include "depreciation/engine/totals.h"

namespace vurevidi::depreciation {
namespace {

/// The rows that a figure is about.
struct Selection {
    Text 類別;
    /// Without one, every source counts.
    std::optional<Text> source;
    /// Instead of a source, a test of the property source that a holding or an entry must pass.
    bool (*takesSource)(const Text&) = nullptr;
    /// Whether a holding counts only when its batch has its number, beside its key.
    bool needsBatchNumber = false;
    /// The decreases count only the months that end on or after it.
    Date since;
    /// Whether each holding's cost and each change of value count in whole 元, as the worksheet and the
    /// snapshots store them, so that the statements' sums are sums of what they print.
    bool inWholeYuan = false;

    bool takesFundKindOf(const Text& text) const {
        if (takesSource) return takesSource(text);
        return !source || fundKindOf(text) == fundKindOf(*source);
    }
    Decimal amount(Decimal exact) const { return inWholeYuan ? exact.rounded() : exact; }
};

/// What the register itself records for a period, all as magnitudes.
struct Movements {
    std::int64_t acquiredUnits = 0, reducedUnits = 0;
    Decimal acquired, reduced, raised, lowered;

    std::int64_t netUnits() const { return acquiredUnits - reducedUnits; }
    Decimal added() const { return acquired + raised; }
    Decimal removed() const { return reduced + lowered; }
};

Movements movementsOf(const IndexedRegister& assets, Period period, const Selection& selection) {
    const auto isSelected = [&](const auto& row, Date date) {
        if (!period.contains(date) || !isOfClass(row.編號, selection.類別)) return false;
        if (!selection.source && !selection.takesSource) return true;
        const Holding* holding = assets.holdingAt(row);
        return holding && selection.takesFundKindOf(holding->來源);
    };

    Movements sums;
    for (const Holding& holding : assets.rows().holdings) {
        if (!isOfClass(holding.編號, selection.類別)) continue;
        const Batch* batch = selection.needsBatchNumber ? assets.findBatch(holding.編號, holding.inx)
                                                        : assets.findBatch(holding.inx);
        if (!batch || !period.contains(batch->新日) || !selection.takesFundKindOf(holding.來源)) continue;
        sums.acquiredUnits += holding.數量;
        sums.acquired += selection.amount(batch->單價 * holding.數量);
    }
    for (const Reduction& reduction : assets.rows().reductions) {
        if (!isSelected(reduction, reduction.減日)) continue;
        sums.reducedUnits += reduction.數量;
        sums.reduced += reduction.單價 * reduction.數量;
    }
    for (const ValueChange& change : assets.rows().valueChanges) {
        if (!isSelected(change, change.增日)) continue;
        (change.增單 > 0 ? sums.raised : sums.lowered) += selection.amount(change.增單.abs() * change.數量);
    }
    return sums;
}

Decimal additions(const IndexedRegister& assets, Period period, Selection selection) {
    selection.needsBatchNumber = true;
    selection.inWholeYuan = true;
    return movementsOf(assets, period, selection).added();
}

/// The reductions and the decreases of value of each month, in every form: over a quarter, a half year or
/// for one source too, so that a decrease of value counts once, as a decrease, wherever a statement takes it.
Decimal decreases(DataRoot& root, Period period, PeriodMode mode, const Selection& selection) {
    const auto isSelected = [&](const AssetEntry& entry) {
        return isOfClass(entry.編號, selection.類別) &&
               selection.takesFundKindOf(selection.takesSource ? entry.來源 : entry.財產來源);
    };
    Decimal sum;
    for (int month = 1; month <= monthsOf(mode); ++month) {
        // A decrease of value stays in all later snapshots, and must count only in the one of its own month.
        const Date end = period.monthEnd(month);
        if (end < selection.since) continue;
        const Period own = mode == PeriodMode::Month ? period : Period{Month(end).firstDay(), end};
        const auto isReduction = [&](const AssetEntry& entry) {
            return entry.isDecrease() && isSelected(entry);
        };
        const auto lowersValue = [&](const AssetEntry& entry) {
            return entry.isValueChange() && entry.金額 < 0 && own.contains(entry.入帳日期) &&
                   isSelected(entry);
        };
        const AssetEntries& entries = readSnapshot(root, snapshotOfMonth(mode, month));
        sum -= totalsOf(entries, isReduction).價值 + totalsOf(entries, lowersValue).金額;
    }
    return sum;
}

Totals heldIn(DataRoot& root, std::string_view snapshot, const Selection& selection) {
    return totalsOf(readSnapshot(root, snapshot), [&](const AssetEntry& entry) {
        return isOfClass(entry.編號, selection.類別) &&
               (!selection.source || entry.來源.trimmedEquals(*selection.source));
    });
}

}  // namespace

std::int64_t 結存數量35_上期(const IndexedRegister& assets, Date date, const Text& 類別) {
    return movementsOf(assets, Period::before(date), {類別}).netUnits();
}

std::int64_t 結存數量35_本期增加(const IndexedRegister& assets, Period period, const Text& 類別) {
    return movementsOf(assets, period, {類別}).acquiredUnits;
}

std::int64_t 結存數量35_本期減少(const IndexedRegister& assets, Period period, const Text& 類別) {
    return movementsOf(assets, period, {類別}).reducedUnits;
}

std::int64_t 結存數量35_本期(DataRoot& root, const Text& 類別) {
    return heldIn(root, closingSnapshot, {類別}).結存數量;
}

Decimal 結存價值35_本期增加(const IndexedRegister& assets, const Text& 類別, Period period) {
    return additions(assets, period, {類別});
}

Decimal 結存價值35_本期增加_來源(const IndexedRegister& assets, const Text& 類別, Period period,
                                 const Text& 來源) {
    return additions(assets, period, {類別, 來源});
}

Decimal 結存價值35_本期減少(DataRoot& root, const Text& 類別, Period period, PeriodMode mode, Date since) {
    return decreases(root, period, mode, {.類別 = 類別, .since = since});
}

Decimal 結存價值35_本期增加_自有(const IndexedRegister& assets, const Text& 類別, Period period) {
    return additions(assets, period, {.類別 = 類別, .takesSource = isOwnSource});
}

Decimal 結存價值35_本期減少_自有(DataRoot& root, const Text& 類別, Period period, PeriodMode mode,
                                 Date since) {
    return decreases(root, period, mode, {.類別 = 類別, .takesSource = isOwnSource, .since = since});
}

Decimal 結存價值35_本期減少_來源(DataRoot& root, const Text& 類別, Period period, const Text& 來源,
                                 PeriodMode mode) {
    return decreases(root, period, mode, {類別, 來源});
}

Decimal 結存價值35_本期折舊(DataRoot& root, const IndexedRegister& assets, const Text& 類別, Period period,
                            const std::optional<Text>& 來源) {
    const Selection selection{類別, 來源};
    return heldIn(root, openingSnapshot, selection).價值 - heldIn(root, closingSnapshot, selection).價值 +
           additions(assets, period, selection) - decreases(root, period, PeriodMode::Month, selection);
}

void 有價證券(const IndexedRegister& assets, Period period, Settings& settings) {
    const Selection securities{balanceKey(Category::Securities)};
    const Movements before = movementsOf(assets, Period::before(period.start), securities);
    const Movements within = movementsOf(assets, period, securities);
    settings.m11 = before.netUnits();
    settings.m12 = before.added() - before.removed();
    settings.m21 = within.acquiredUnits;
    settings.m22 = within.added();
    settings.m31 = within.reducedUnits;
    settings.m32 = within.removed();
}

}  // namespace vurevidi::depreciation
