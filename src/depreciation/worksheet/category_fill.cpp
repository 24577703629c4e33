#include "depreciation/worksheet/category_fill.h"

#include <array>

namespace vurevidi::worksheet {

using depreciation::Category;

const std::vector<BalanceLine>& balanceLines() {
    static const std::vector<BalanceLine> lines{
        {{.count = "11", .area = "12", .value = "1", .hectares = "12a"}, Category::Land},
        {{"111", "112", "111"}, Category::LandImprovements, &BalanceCells::J1},
        {{"211", "212", "21", "2"}, Category::OfficeBuildings, &BalanceCells::J2},
        {{"221", "222", "22", "2"}, Category::Dormitories, &BalanceCells::J2},
        {{"231", "232", "23", "2"}, Category::OtherBuildings, &BalanceCells::J2},
        {{"3", "", "3"}, Category::Machinery, &BalanceCells::J3},
        {{"41", "", "41", "4"}, Category::Ships, &BalanceCells::J4},
        {{"42", "", "42", "4"}, Category::Aircraft, &BalanceCells::J4},
        {{"43", "", "43", "4"}, Category::MotorVehicles, &BalanceCells::J4},
        {{"44", "", "44", "4"}, Category::OtherTransport, &BalanceCells::J4},
        {{"51", "", "51", "5"}, Category::Books},
        {{"52", "", "52", "5"}, Category::OtherMiscellaneous, &BalanceCells::J5},
    };
    return lines;
}

void fillCategories(Balances& balances, const Rows& rows, const RowTest& isOpeningLand) {
    std::array<BalanceFigures*, std::size_t(Category::None) + 1> figuresOf{};
    for (const BalanceLine& line : balanceLines()) {
        figuresOf[std::size_t(line.category)] = findBalance(balances, balanceKey(line.category));
    }
    for (const Row& row : rows) {
        const Category category = depreciation::balanceCategoryOf(row.編號);
        BalanceFigures* figures = figuresOf[std::size_t(category)];
        if (!figures) continue;
        const auto add = [&](const BalanceStage& stage, Decimal value) {
            figures->*stage.count += row.數量;
            figures->*stage.value += value;
            if (category != Category::LandImprovements) figures->*stage.area += row.s3;
        };
        if (category == Category::Land ? isOpeningLand(row) : row.isCarried())
            add(balance_stage::opening, row.上月);
        if (row.isIncrease()) add(balance_stage::increase, row.總價);
        if (row.isDecrease()) add(balance_stage::decrease, row.本月);
        add(balance_stage::closing, row.本月);
    }
}

void closeCategories(Balances& balances) {
    for (CategoryBalance& row : balances) {
        row.減數 = -row.減數;
        row.減值 = -row.減值;
        row.折值 = row.上值 + row.增值 - row.結值 - row.減值;
        row.減面 = row.上面 + row.增面 - row.結面;
    }
}

BalanceCells cellsOf(const Balances& balances) {
    BalanceCells cells;
    for (const BalanceLine& line : balanceLines()) {
        if (const CategoryBalance* row = findBalance(balances, balanceKey(line.category)))
            cells.add(line, *row);
    }
    return cells;
}

void addDepreciationCells(BalanceCells& cells, const Balances& balances) {
    for (const BalanceLine& line : balanceLines()) {
        const CategoryBalance* row = findBalance(balances, balanceKey(line.category));
        if (row && line.depreciation) cells.*line.depreciation += row->折值;
    }
}

}  // namespace vurevidi::worksheet
