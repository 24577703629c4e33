#pragma once

#include <vector>

#include "depreciation/engine/category.h"
#include "depreciation/worksheet/row.h"
#include "records/balances.h"

/// From worksheet rows to a balance statement: their sums by balance category, and those as the cells that a
/// layout prints. Each statement hands over its own table of lines; the fill and the closing step are the
/// same for all.
namespace vurevidi::worksheet {

using vurevidi::Balances;
using vurevidi::clearedBalances;
using vurevidi::hectaresOf;
using vurevidi::saveBalances;
using vurevidi::saveCells;

/// One line of a statement: which rows it sums into which row of the category balance table, and where that
/// row prints.
///
/// Two lines may fill the same row, one with its counts and the other with its values, when the row counts
/// fewer numbers than it values.
struct BalanceLine {
    /// The row of the category balance table that it fills, and the rows of the worksheet that it sums.
    depreciation::Category row;
    /// The rows whose numbers fall into one of these. Numbers are told apart as finely as the categories go,
    /// so a line names the finer ones that it takes too (computers with machinery).
    depreciation::Categories members = row;

    /// Which of the row's figures the line sums; the others are left to another line or to 0.
    bool counts = true, values = true, areas = false;
    /// The opening figures: of the rows that pass the caller's test for entered property (land), or of the
    /// carried rows.
    bool opensWithEntered = false;
    /// What a decrease row takes from the value decreased: minus the book value that leaves (`本月`) or
    /// minus the cost (`總價`). Null where the closing step alone sets that value.
    Decimal Row::*decreaseValue = &Row::本月;
    /// Leaves out the rows whose property source it refuses: from every figure, or while
    /// `sourceOfMovementsOnly`, from the increases and decreases only. Null takes every source.
    bool (*takesSource)(const Row&) = nullptr;
    bool sourceOfMovementsOnly = false;

    /// Where the row's figures print; an empty code prints nothing.
    CellLines cells = {};
    /// Null for what is never depreciated.
    Decimal BalanceCells::*depreciation = nullptr;
};

/// The lines of a statement, and which figure its closing step takes as what the others leave unexplained.
struct BalanceTable {
    std::vector<BalanceLine> lines;
    /// True: the value decreased is what the other values leave unexplained, and the depreciation is kept as
    /// stored. False: the decreases are summed from the rows, and the depreciation is what remains.
    bool decreaseIsTheRest = false;
};

/// The lines that the statements print alike.
namespace common_line {
using depreciation::Category;
inline constexpr BalanceLine land{.row = Category::Land,
                                  .areas = true,
                                  .opensWithEntered = true,
                                  .cells = {.count = "11", .area = "12", .value = "1", .hectares = "12a"}};
inline constexpr BalanceLine landImprovements{
    .row = Category::LandImprovements, .cells = {"111", "112", "111"}, .depreciation = &BalanceCells::J1};
inline constexpr BalanceLine officeBuildings{.row = Category::OfficeBuildings,
                                             .areas = true,
                                             .cells = {"211", "212", "21", "2"},
                                             .depreciation = &BalanceCells::J2};
inline constexpr BalanceLine dormitories{.row = Category::Dormitories,
                                         .areas = true,
                                         .cells = {"221", "222", "22", "2"},
                                         .depreciation = &BalanceCells::J2};
inline constexpr BalanceLine otherBuildings{.row = Category::OtherBuildings,
                                            .areas = true,
                                            .cells = {"231", "232", "23", "2"},
                                            .depreciation = &BalanceCells::J2};
/// Computers included.
inline constexpr BalanceLine machinery{.row = Category::Machinery,
                                       .members = depreciation::allMachinery,
                                       .cells = {"3", "", "3"},
                                       .depreciation = &BalanceCells::J3};
/// Class 504 included.
inline constexpr BalanceLine otherMiscellaneous{.row = Category::OtherMiscellaneous,
                                                .members = {Category::OtherMiscellaneous, Category::Class504},
                                                .cells = {"52", "", "52", "5"},
                                                .depreciation = &BalanceCells::J5};
}  // namespace common_line

/// The twelve categories of the school fund's statements, real property first.
const BalanceTable& schoolFundLines();

/// Adds the rows to the lines of their categories, decreases with their negative sign. `isOpeningLand` is
/// the opening test of the lines that open with entered property.
void fillCategories(Balances& balances, const BalanceTable& table, const Rows& rows,
                    const RowTest& isOpeningLand);
/// Turns the decreases positive, and takes what the other figures leave unexplained as the depreciation or,
/// where the table says so, as the value decreased, and always as the area decreased.
void closeCategories(Balances& balances, const BalanceTable& table);

/// The cells of the table's lines, with the land's hectares and the totals that the lines name.
BalanceCells cellsOf(const Balances& balances, const BalanceTable& table);
/// The cells `J1` to `J5`.
void addDepreciationCells(BalanceCells& cells, const Balances& balances, const BalanceTable& table);

}  // namespace vurevidi::worksheet
