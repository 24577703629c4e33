#include "depreciation/worksheet/category_fill.h"

#include <algorithm>
#include <array>

namespace vurevidi::worksheet {
namespace {

using depreciation::Category;

/// One of a statement's four column pairs.
struct Stage {
    char countColumn, valueColumn;
    std::int64_t BalanceFigures::*count;
    Decimal BalanceFigures::*value, BalanceFigures::*area;
};

constexpr Stage opening{'a', 'b', &BalanceFigures::上數, &BalanceFigures::上值, &BalanceFigures::上面};
constexpr Stage increased{'c', 'd', &BalanceFigures::增數, &BalanceFigures::增值, &BalanceFigures::增面};
constexpr Stage decreased{'e', 'f', &BalanceFigures::減數, &BalanceFigures::減值, &BalanceFigures::減面};
constexpr Stage closing{'g', 'h', &BalanceFigures::結數, &BalanceFigures::結值, &BalanceFigures::結面};
constexpr std::array stages{opening, increased, decreased, closing};

/// The category's row, or the end when the table has none.
auto findRow(auto& balances, Category category) {
    return std::ranges::find_if(
        balances, [&](const CategoryBalance& row) { return row.inx.trimmedEquals(balanceKey(category)); });
}

void addTotals(BalanceCells& cells, char column) {
    const auto sum = [&](std::initializer_list<std::string_view> lines) {
        Decimal total;
        for (const std::string_view line : lines) total += cells.cell(column, line);
        return total;
    };
    cells.cell(column, "2") = sum({"21", "22", "23"});
    cells.cell(column, "4") = sum({"41", "42", "43", "44", "45"});
    cells.cell(column, "5") = sum({"51", "52"});
}

}  // namespace

const std::vector<BalanceLine>& balanceLines() {
    static const std::vector<BalanceLine> lines{
        {Category::Land, "11", "12", "1"},
        {Category::LandImprovements, "111", "112", "111", &BalanceCells::J1},
        {Category::OfficeBuildings, "211", "212", "21", &BalanceCells::J2},
        {Category::Dormitories, "221", "222", "22", &BalanceCells::J2},
        {Category::OtherBuildings, "231", "232", "23", &BalanceCells::J2},
        {Category::Machinery, "3", "", "3", &BalanceCells::J3},
        {Category::Ships, "41", "", "41", &BalanceCells::J4},
        {Category::Aircraft, "42", "", "42", &BalanceCells::J4},
        {Category::MotorVehicles, "43", "", "43", &BalanceCells::J4},
        {Category::OtherTransport, "44", "", "44", &BalanceCells::J4},
        {Category::Books, "51", "", "51"},
        {Category::OtherMiscellaneous, "52", "", "52", &BalanceCells::J5},
    };
    return lines;
}

Balances clearedBalances(DataRoot& root) {
    Balances balances = categoryBalances(root).rows();
    for (CategoryBalance& row : balances) static_cast<BalanceFigures&>(row) = {.折值 = row.折值};
    return balances;
}

void saveBalances(DataRoot& root, const Balances& balances) {
    Transaction transaction(root);
    for (RowId id = 0; id < balances.size(); ++id) categoryBalances(root).replace(id, balances[id]);
    transaction.commit();
}

void fillCategories(Balances& balances, const Rows& rows, const RowTest& isOpeningLand) {
    std::array<BalanceFigures*, std::size_t(Category::None) + 1> figuresOf{};
    for (const BalanceLine& line : balanceLines()) {
        const auto found = findRow(balances, line.category);
        if (found != balances.end()) figuresOf[std::size_t(line.category)] = &*found;
    }
    for (const Row& row : rows) {
        const Category category = depreciation::balanceCategoryOf(row.編號);
        BalanceFigures* figures = figuresOf[std::size_t(category)];
        if (!figures) continue;
        const auto add = [&](const Stage& stage, Decimal value) {
            figures->*stage.count += row.數量;
            figures->*stage.value += value;
            if (category != Category::LandImprovements) figures->*stage.area += row.s3;
        };
        if (category == Category::Land ? isOpeningLand(row) : row.isCarried()) add(opening, row.上月);
        if (row.isIncrease()) add(increased, row.總價);
        if (row.isDecrease()) add(decreased, row.本月);
        add(closing, row.本月);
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
    for (const Stage& stage : stages) {
        for (const BalanceLine& line : balanceLines()) {
            const auto found = findRow(balances, line.category);
            if (found == balances.end()) continue;
            const BalanceFigures& figures = *found;
            cells.cell(stage.countColumn, line.count) = figures.*stage.count;
            cells.cell(stage.valueColumn, line.value) = figures.*stage.value;
            if (!line.area.empty()) cells.cell(stage.countColumn, line.area) = figures.*stage.area;
        }
        cells.cell(stage.countColumn, "12a") = hectaresOf(cells.cell(stage.countColumn, "12"));
        addTotals(cells, stage.valueColumn);
    }
    return cells;
}

void addDepreciationCells(BalanceCells& cells, const Balances& balances) {
    for (const BalanceLine& line : balanceLines()) {
        const auto found = findRow(balances, line.category);
        if (line.depreciation && found != balances.end()) cells.*line.depreciation += found->折值;
    }
}

void saveCells(DataRoot& root, const BalanceCells& cells) {
    Transaction transaction(root);
    balanceCells(root).clear();
    balanceCells(root).append(cells);
    transaction.commit();
}

Decimal hectaresOf(Decimal squareMetres) {
    return squareMetres * 0.0001_dec;
}

}  // namespace vurevidi::worksheet
