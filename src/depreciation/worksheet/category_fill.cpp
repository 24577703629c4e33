/*
 * Sums worksheet rows into the category balances and turns those into printable cells, with a
 * BalanceTable deciding which row goes where. fillCategories adds the signed figures, and
 * closeCategories then flips the decreases and derives the remaining figures in place, so it has
 * to run exactly once after each complete fill. cellsOf and addDepreciationCells read the closed
 * balances; the latter needs the 折值 that closing may have just derived.
 */
#include "depreciation/worksheet/category_fill.h"

#include <array>

namespace vurevidi::worksheet {

using depreciation::Category;

namespace {

// None is counted too, so a row that falls into no category still has a slot to index.
constexpr std::size_t categoryCount = std::size_t(Category::None) + 1;

}  // namespace

const BalanceTable& schoolFundLines() {
    static const BalanceTable table{{
        common_line::land,
        common_line::landImprovements,
        common_line::officeBuildings,
        common_line::dormitories,
        common_line::otherBuildings,
        common_line::machinery,
        {.row = Category::Ships, .cells = {"41", "", "41", "4"}, .depreciation = &BalanceCells::J4},
        {.row = Category::Aircraft, .cells = {"42", "", "42", "4"}, .depreciation = &BalanceCells::J4},
        {.row = Category::MotorVehicles,
         .members = {Category::MotorVehicles, Category::Motorcycles},
         .cells = {"43", "", "43", "4"},
         .depreciation = &BalanceCells::J4},
        {.row = Category::OtherTransport, .cells = {"44", "", "44", "4"}, .depreciation = &BalanceCells::J4},
        {.row = Category::Books, .cells = {"51", "", "51", "5"}},
        common_line::otherMiscellaneous,
    }};
    return table;
}

void fillCategories(Balances& balances, const BalanceTable& table, const Rows& rows,
                    const RowTest& isOpeningLand) {
    struct Target {
        const BalanceLine* line;
        BalanceFigures* figures;
    };
    // A number falls into at most a count line and a value line.
    constexpr std::size_t linesPerCategory = 2;
    // Lines are indexed by category once, so that each row is classified a single time and reaches
    // its lines directly.
    std::array<std::array<Target, linesPerCategory>, categoryCount> targetsOf{};
    for (const BalanceLine& line : table.lines) {
        BalanceFigures* figures = findBalance(balances, balanceKey(line.row));
        // A line whose row is absent from these balances is left out, and nothing is summed for
        // it.
        if (!figures) continue;
        for (std::size_t category = 0; category < categoryCount; ++category) {
            if (!line.members.has(Category(category))) continue;
            auto& targets = targetsOf[category];
            const auto free = std::ranges::find(targets, nullptr, &Target::line);
            if (free == targets.end()) throw Error("結存表的一類財產最多列於兩行。");
            *free = {&line, figures};
        }
    }

    for (const Row& row : rows) {
        const Category category = depreciation::balanceCategoryOf(row.編號, depreciation::finerCategories);
        for (const auto& [line, figures] : targetsOf[std::size_t(category)]) {
            // Slots are filled from the front, so the first empty one ends the list.
            if (!line) break;
            const bool sourceTaken = !line->takesSource || line->takesSource(row);
            // With sourceOfMovementsOnly a refused row goes on, but reaches only the opening and
            // closing figures.
            if (!sourceTaken && !line->sourceOfMovementsOnly) continue;
            const auto add = [&](const BalanceStage& stage, Decimal value) {
                if (line->counts) figures->*stage.count += row.數量;
                if (line->values) figures->*stage.value += value;
                if (line->areas) figures->*stage.area += row.s3;
            };
            if (line->opensWithEntered ? isOpeningLand(row) : row.isCarried())
                add(balance_stage::opening, row.上月);
            if (row.isIncrease() && sourceTaken) add(balance_stage::increase, row.總價);
            // Without a decreaseValue the count and area are still summed, while the value gains
            // zero.
            if (row.isDecrease() && sourceTaken)
                add(balance_stage::decrease, line->decreaseValue ? row.*line->decreaseValue : Decimal());
            // Decreases carry negative figures, so they offset here: a carried count of 5 and a
            // decrease of -2 close at 3.
            add(balance_stage::closing, row.本月);
        }
    }
}

void closeCategories(Balances& balances, const BalanceTable& table) {
    for (CategoryBalance& row : balances) {
        row.減數 = -row.減數;
        if (table.decreaseIsTheRest) {
            row.減值 = row.上值 + row.增值 - row.結值;
        } else {
            row.減值 = -row.減值;
            // Uses the 減值 just made positive: opening 100, increase 30, closing 90 and decrease 20
            // leave a depreciation of 20.
            row.折值 = row.上值 + row.增值 - row.結值 - row.減值;
        }
        row.減面 = row.上面 + row.增面 - row.結面;
    }
}

BalanceCells cellsOf(const Balances& balances, const BalanceTable& table) {
    BalanceCells cells;
    for (const BalanceLine& line : table.lines) {
        if (const CategoryBalance* row = findBalance(balances, balanceKey(line.row)))
            cells.add(line.cells, *row);
    }
    return cells;
}

void addDepreciationCells(BalanceCells& cells, const Balances& balances, const BalanceTable& table) {
    for (const BalanceLine& line : table.lines) {
        const CategoryBalance* row = findBalance(balances, balanceKey(line.row));
        // Several lines can name one cell, as the four transport lines do with J4, so the amounts
        // accumulate.
        if (row && line.depreciation) cells.*line.depreciation += row->折值;
    }
}

}  // namespace vurevidi::worksheet
