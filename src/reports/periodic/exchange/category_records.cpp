/*
 * Writes the balance table as exchange lines, one stage of count, area and value after another.
 * gatherGroupValues changes the table in place and has to run before categoryLines, which then
 * shows a group's whole value on its first line. lineOf sets the segments and takes the figures as
 * a function, so the category lines and the totals line share one layout. All lines made here
 * belong to a single item, number 1.
 */
#include "reports/periodic/exchange/category_records.h"

#include <functional>
#include <utility>
#include <vector>

#include "common/value/queries.h"

namespace vurevidi::periodic::exchange {
namespace {

using enum Category;

constexpr std::size_t quantityWidth = 20, valueWidth = 22;

// lineOf writes a code as two fields of one character, so 31 becomes 3 and 1. A category not
// listed here gets no line but still counts in the totals.
constexpr std::pair<Category, const char*> lineCodes[] = {
    {Land, "10"},
    {LandImprovements, "20"},
    {OfficeBuildings, "31"},
    {Dormitories, "32"},
    {OtherBuildings, "33"},
    {Machinery, "40"},
    {Ships, "51"},
    {Aircraft, "52"},
    {MotorVehicles, "53"},
    {OtherTransport, "54"},
    {Books, "61"},
    {Class504, "62"},
    {OtherMiscellaneous, "63"},
};

struct ValueGroup {
    Category first;
    std::vector<Category> others;
};

const ValueGroup valueGroups[] = {
    {OfficeBuildings, {Dormitories, OtherBuildings}},
    {Ships, {Aircraft, MotorVehicles, OtherTransport}},
    {Books, {Class504, OtherMiscellaneous}},
};

Text countField(Decimal count) {
    return number(count, quantityWidth, 2);
}

Text areaField(Decimal area) {
    return number(area, quantityWidth, 6);
}

/// Land is reported in hectares, and the other buildings without an area.
Text areaField(Category category, Decimal squareMetres) {
    if (category == OtherBuildings) return text("0.000000", quantityWidth);
    // 12,345 square metres of land give 1.234500.
    return areaField(category == Land ? hectaresOf(squareMetres) : squareMetres);
}

Text totalValue(const BalanceTable& balances, const BalanceStage& stage) {
    return number(sumOf(balances.rows(), stage.value), valueWidth);
}

/// `figures` gives the count, area and value of one stage.
Line lineOf(const CategoryFile& file, const Text& code,
            const std::function<Record(const BalanceStage&)>& figures) {
    using namespace balance_stage;
    const Text head = terminated({itemNumber(1), file.recordType, "X", zeroLed(file.rocYear, 3),
                                  text(file.month, 2), "1", "1", code.left(1), code.right(1)});
    if (!file.withFlows) return {head, separated(figures(closing))};
    return {head, terminated(figures(opening)),
            separated(figures(increase) + figures(decrease) + figures(closing))};
}

}  // namespace

void gatherGroupValues(BalanceTable& balances) {
    for (const auto& [first, others] : valueGroups) {
        for (const Category other : others) {
            for (const BalanceStage& stage : balance_stage::all) {
                // Leaves 0 behind, so the sum over all rows stays the same: ships 100, aircraft 50
                // and motor vehicles 30 become 180, 0 and 0. A second run would move only zeros.
                const Decimal moved = std::exchange(balances[other].*stage.value, 0);
                balances[first].*stage.value += moved;
            }
        }
    }
}

Lines categoryLines(const BalanceTable& balances, const CategoryFile& file) {
    Lines lines;
    for (const CategoryBalance& row : balances.rows()) {
        for (const auto& [category, code] : lineCodes) {
            if (!row.inx.trimmedEquals(depreciation::balanceKey(category))) continue;
            lines.push_back(lineOf(file, code, [&, category = category](const BalanceStage& stage) -> Record {
                return {countField(row.*stage.count), areaField(category, row.*stage.area),
                        number(row.*stage.value, valueWidth)};
            }));
        }
    }
    lines.push_back(lineOf(file, "T0", [&](const BalanceStage& stage) -> Record {
        // Only the value is summed; count and area are a plain 0 here, and closingTotals gives
        // their sums for the end line.
        return {text("0", quantityWidth), text("0", quantityWidth), totalValue(balances, stage)};
    }));
    lines.push_back(itemEnd(itemNumber(1)));
    return lines;
}

// Closing figures only, even for a file that also shows the flows.
Text closingTotals(const BalanceTable& balances) {
    return separated({countField(sumOf(balances.rows(), &BalanceFigures::結數)),
                      areaField(sumOf(balances.rows(), &BalanceFigures::結面)),
                      totalValue(balances, balance_stage::closing)});
}

}  // namespace vurevidi::periodic::exchange
