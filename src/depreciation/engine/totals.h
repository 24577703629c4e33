#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "depreciation/engine/category.h"
#include "depreciation/engine/entry.h"
#include "depreciation/engine/fund_kinds.h"

namespace vurevidi::depreciation {

/// Sums over entries of every kind, so that the month's decreases lower them.
struct Totals {
    Decimal 金額, 本月折舊, 累計折舊;
    /// The book value.
    Decimal 價值;
    std::int64_t 結存數量 = 0;
};

using EntryTest = std::function<bool(const AssetEntry&)>;

Totals totalsOf(std::span<const AssetEntry> entries, const EntryTest& counts);

/// The classes of the catalogue summary are `Category::Land`, `Category::LandImprovements`, `allBuildings`,
/// `allMachinery`, `allTransport` and `allMiscellaneous`.
Totals 價值計算_財產類別(std::span<const AssetEntry> entries, FundSelection fund, Categories categories);

}  // namespace vurevidi::depreciation
