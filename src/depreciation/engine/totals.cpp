/*
 * Sums the depreciation entries that pass a test; choosing by category and fund is one such test,
 * handed to the same loop.
 */
#include "depreciation/engine/totals.h"

namespace vurevidi::depreciation {

Totals totalsOf(std::span<const AssetEntry> entries, const EntryTest& counts) {
    Totals totals;
    for (const AssetEntry& entry : entries) {
        if (!counts(entry)) continue;
        totals.金額 += entry.金額;
        totals.本月折舊 += entry.本月折舊;
        totals.累計折舊 += entry.累計折舊;
        totals.結存數量 += entry.數量;
    }
    // Taken from the finished sums: 金額 1,000 and 累計折舊 300 give 700.
    totals.價值 = totals.金額 - totals.累計折舊;
    return totals;
}

Totals 價值計算_財產類別(std::span<const AssetEntry> entries, FundSelection fund, Categories categories) {
    return totalsOf(entries, [&](const AssetEntry& entry) {
        return categories.takes(entry.編號) && isSelected(entry, fund);
    });
}

}  // namespace vurevidi::depreciation
