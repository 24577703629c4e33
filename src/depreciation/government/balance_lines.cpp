/*
 * Builds the table that ties balance categories to the cells of a government unit's print record.
 * Common lines are taken as they are or switched to cost for their decreases, while transport is
 * split between one line for its value and separate lines for its counts.
 */
#include "depreciation/government/balance_lines.h"

#include "depreciation/engine/fund_kinds.h"

namespace vurevidi::government {

using depreciation::Category;
using worksheet::BalanceLine;
using worksheet::Row;

namespace {

/// Transport of the unit's own, as the engine's figures of the line take it too.
bool isOwnTransport(const Row& row) {
    return depreciation::isOwnSource(row.來源);
}

// Fills a count cell and no value. Motorcycles have no line of their own here and are counted with
// the motor vehicles; any other category passed in counts only itself.
BalanceLine transportCount(Category category, std::string_view line) {
    return {.row = category,
            .members = category == Category::MotorVehicles
                           ? depreciation::Categories{Category::MotorVehicles, Category::Motorcycles}
                           : depreciation::Categories(category),
            .values = false,
            .takesSource = isOwnTransport,
            .cells = {.count = line}};
}

/// Decreased by the cost of what leaves.
BalanceLine atCost(BalanceLine line) {
    line.decreaseValue = &Row::總價;
    return line;
}

}  // namespace

const worksheet::BalanceTable& balanceLines() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const worksheet::BalanceTable table{{
        atCost(worksheet::common_line::land),
        worksheet::common_line::landImprovements,
        atCost(worksheet::common_line::officeBuildings),
        atCost(worksheet::common_line::dormitories),
        worksheet::common_line::otherBuildings,
        worksheet::common_line::machinery,
        {.row = Category::OtherTransport,
         .members = depreciation::allTransport,
         .counts = false,
         .takesSource = isOwnTransport,
         .cells = {.value = "4"},
         .depreciation = &BalanceCells::J4},
        transportCount(Category::OtherTransport, "44"),
        transportCount(Category::Ships, "41"),
        transportCount(Category::Aircraft, "42"),
        transportCount(Category::MotorVehicles, "43"),
        {.row = Category::Books, .cells = {"51", "", "51", "5"}, .depreciation = &BalanceCells::J5},
        worksheet::common_line::otherMiscellaneous,
    }};
    return table;
}

}  // namespace vurevidi::government
