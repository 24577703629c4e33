#pragma once

#include <span>

#include "depreciation/engine/category.h"
#include "records/real.h"
#include "reports/periodic/balance_table.h"

/// Where the combined table's ranges and the ledger lines of real property stand in the category balance
/// table. The combined table holds no real property: a range numbered in category 1 or 2 counts by its first
/// digit alone.
namespace vurevidi::legacy {

/// Computer equipment with machinery, motorcycles with motor vehicles, class 504 with the other
/// miscellaneous equipment.
depreciation::Category wholeCategories(const Text& 編號);
/// Class 504 on a line of its own.
depreciation::Category withClass504(const Text& 編號);
/// Computer equipment and motorcycles on lines of their own.
depreciation::Category withComputersAndMotorcycles(const Text& 編號);

/// Offices, dormitories and other buildings each with their own value and area, and land improvements with an
/// area too.
inline constexpr periodic::RealPropertyRules eachBuildingApart{.buildingValuesTogether = false,
                                                               .onlyLandHasArea = false};

/// Adds every ledger line dated up to the end of the period, the undated ones included, to the row of its
/// number.
void addLedgerLines(periodic::BalanceTable& table, std::span<const LedgerLine> lines, Period period,
                    const periodic::RealPropertyRules& rules);

}  // namespace vurevidi::legacy
