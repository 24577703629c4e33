/*
 * Sums a period's real property figures by category. Book values come from the opening or closing
 * snapshot alone, depreciation and decreases add up one snapshot for each month of the mode, and
 * additions come from the ledger instead. The snapshots must be saved beforehand, since reading a
 * missing one throws and no partial sum comes back.
 */
#include "depreciation/engine/real_figures.h"

#include "depreciation/engine/snapshots.h"
#include "depreciation/engine/totals.h"
#include "records/real.h"

namespace vurevidi::depreciation {
namespace {

// Captures by value, because the returned test outlives the parameter.
EntryTest within(Categories categories) {
    return [categories](const AssetEntry& entry) { return categories.takes(entry.編號); };
}

Decimal bookValue(DataRoot& root, std::string_view snapshot, Categories categories) {
    return totalsOf(readSnapshot(root, snapshot), within(categories)).價值;
}

Decimal additions(DataRoot& root, Period period, Categories categories) {
    Decimal sum;
    for (const LedgerLine& line : ledgerTable(root, WorkArea::General)) {
        // A negative value change is left out of the additions: an acquisition of 500 with changes
        // of +100 and −40 gives 600.
        const bool adds =
            line.s6 == entry_kind::acquisition || (line.s6 == entry_kind::valueChange && line.s4 > 0);
        if (adds && period.contains(line.s1) && categories.takes(line.編號)) sum += line.s4;
    }
    return sum;
}

// In month mode the loop runs once, over the closing snapshot; a quarter adds the snapshots of its
// months 1 to 3.
Decimal overMonths(DataRoot& root, PeriodMode mode, const EntryTest& counts, Decimal Totals::*figure) {
    Decimal sum;
    for (int month = 1; month <= monthsOf(mode); ++month) {
        sum += totalsOf(readSnapshot(root, snapshotOfMonth(mode, month)), counts).*figure;
    }
    return sum;
}

Decimal depreciationOf(DataRoot& root, PeriodMode mode, Categories categories) {
    return overMonths(root, mode, within(categories), &Totals::本月折舊);
}

Decimal decreases(DataRoot& root, PeriodMode mode, Categories categories) {
    // A decrease entry counts by its kind, even if its amount is zero or positive; another line
    // counts only when its amount is negative.
    const auto leaves = [categories](const AssetEntry& entry) {
        return categories.takes(entry.編號) && (entry.isDecrease() || entry.金額 < 0);
    };
    // Book values of −300 and −50 sum to −350, and come out as 350.
    return -overMonths(root, mode, leaves, &Totals::價值);
}

}  // namespace

Decimal 價值計算_土地_本期(DataRoot& root) {
    return bookValue(root, closingSnapshot, Category::Land);
}

Decimal 價值計算_土地_上期(DataRoot& root) {
    return bookValue(root, openingSnapshot, Category::Land);
}

Decimal 價值計算_土改_本期(DataRoot& root) {
    return bookValue(root, closingSnapshot, Category::LandImprovements);
}

Decimal 價值計算_土改_上期(DataRoot& root) {
    return bookValue(root, openingSnapshot, Category::LandImprovements);
}

Decimal 價值計算_辦公房屋_本期(DataRoot& root) {
    return bookValue(root, closingSnapshot, Category::OfficeBuildings);
}

Decimal 價值計算_辦公房屋_上期(DataRoot& root) {
    return bookValue(root, openingSnapshot, Category::OfficeBuildings);
}

Decimal 價值計算_宿舍_本期(DataRoot& root) {
    return bookValue(root, closingSnapshot, Category::Dormitories);
}

Decimal 價值計算_宿舍_上期(DataRoot& root) {
    return bookValue(root, openingSnapshot, Category::Dormitories);
}

Decimal 價值計算_建築其他_本期(DataRoot& root) {
    return bookValue(root, closingSnapshot, Category::OtherBuildings);
}

Decimal 價值計算_建築其他_上期(DataRoot& root) {
    return bookValue(root, openingSnapshot, Category::OtherBuildings);
}

Decimal 土地_本期增加(DataRoot& root, Period period) {
    return additions(root, period, Category::Land);
}

Decimal 土改_本期增加(DataRoot& root, Period period) {
    return additions(root, period, Category::LandImprovements);
}

Decimal 房屋及建築_本期增加(DataRoot& root, Period period) {
    return additions(root, period, allBuildings);
}

Decimal 土改_本期折舊(DataRoot& root, PeriodMode mode) {
    return depreciationOf(root, mode, Category::LandImprovements);
}

Decimal 房屋及建築_本期折舊(DataRoot& root, PeriodMode mode) {
    return depreciationOf(root, mode, allBuildings);
}

Decimal 房屋及建築_本期折舊_辦公房屋(DataRoot& root, PeriodMode mode) {
    return depreciationOf(root, mode, Category::OfficeBuildings);
}

Decimal 土改_本期減少(DataRoot& root, PeriodMode mode) {
    return decreases(root, mode, Category::LandImprovements);
}

// Goes by `allBuildings` like the additions and the depreciation of buildings, so the three cover
// the same categories only while they change together.
Decimal 房屋及建築_本期減少(DataRoot& root, PeriodMode mode) {
    return decreases(root, mode, allBuildings);
}

}  // namespace vurevidi::depreciation
