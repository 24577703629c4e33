#include "reports/periodic/exchange/category_records.h"

#include <functional>
#include <utility>
#include <vector>

#include "common/value/queries.h"

namespace vurevidi::periodic::exchange {
namespace {

using enum Category;

constexpr std::size_t quantityWidth = 20, valueWidth = 22;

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
    return areaField(category == Land ? inHectares(squareMetres) : squareMetres);
}

Text totalValue(const BalanceTable& balances, std::size_t stage) {
    return number(sumOf(balances.rows(), valueStages[stage]), valueWidth);
}

/// `figures` gives the count, area and value of one stage.
Line lineOf(const CategoryFile& file, const Text& code, const std::function<Record(std::size_t)>& figures) {
    const Text head = terminated({itemNumber(1), file.recordType, "X", zeroLed(file.rocYear, 3),
                                  text(file.month, 2), "1", "1", code.left(1), code.right(1)});
    if (!file.withFlows) return {head, separated(figures(closingStage))};
    return {head, terminated(figures(0)), separated(figures(1) + figures(2) + figures(closingStage))};
}

}  // namespace

void gatherGroupValues(BalanceTable& balances) {
    for (const auto& [first, others] : valueGroups) {
        for (const Category other : others) {
            for (const auto value : valueStages) {
                const Decimal moved = std::exchange(balances[other].*value, 0);
                balances[first].*value += moved;
            }
        }
    }
}

Lines categoryLines(const BalanceTable& balances, const CategoryFile& file) {
    Lines lines;
    for (const CategoryBalance& row : balances.rows()) {
        for (const auto& [category, code] : lineCodes) {
            if (!row.inx.trimmedEquals(depreciation::balanceKey(category))) continue;
            lines.push_back(lineOf(file, code, [&, category = category](std::size_t stage) -> Record {
                return {countField(row.*countStages[stage]), areaField(category, row.*areaStages[stage]),
                        number(row.*valueStages[stage], valueWidth)};
            }));
        }
    }
    lines.push_back(lineOf(file, "T0", [&](std::size_t stage) -> Record {
        return {text("0", quantityWidth), text("0", quantityWidth), totalValue(balances, stage)};
    }));
    lines.push_back(itemEnd(itemNumber(1)));
    return lines;
}

Text closingTotals(const BalanceTable& balances) {
    return separated({countField(sumOf(balances.rows(), &BalanceFigures::結數)),
                      areaField(sumOf(balances.rows(), &BalanceFigures::結面)),
                      totalValue(balances, closingStage)});
}

}  // namespace vurevidi::periodic::exchange
