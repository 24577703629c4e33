#pragma once

#include <vector>

#include "depreciation/engine/category.h"
#include "depreciation/worksheet/row.h"
#include "records/balances.h"

/// From worksheet rows to a balance statement: their sums by balance category, and those as the cells that a
/// layout prints.
namespace vurevidi::worksheet {

using vurevidi::Balances;
using vurevidi::clearedBalances;
using vurevidi::hectaresOf;
using vurevidi::saveBalances;
using vurevidi::saveCells;

/// Where a balance category stands in the print record.
struct BalanceLine : CellLines {
    depreciation::Category category;
    /// Null for what is never depreciated.
    Decimal BalanceCells::*depreciation = nullptr;
};

/// The twelve categories of the depreciation statements, real property first.
const std::vector<BalanceLine>& balanceLines();

/// Adds the rows to their categories, decreases with their negative sign. The opening figures are those of
/// the carried rows; for land, of the rows that pass `isOpeningLand`. Land improvements get no area.
void fillCategories(Balances& balances, const Rows& rows, const RowTest& isOpeningLand);
/// Turns the decreases positive, and takes what the other figures leave unexplained as the depreciation and
/// as the area decreased.
void closeCategories(Balances& balances);

/// The cells of the twelve lines, the land's hectares, and the values of buildings, transport and
/// miscellaneous equipment as totals.
BalanceCells cellsOf(const Balances& balances);
/// The cells `J1` to `J5`.
void addDepreciationCells(BalanceCells& cells, const Balances& balances);

}  // namespace vurevidi::worksheet
