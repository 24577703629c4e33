/*
 * Checks how the cells of a balance statement are added up into subtotals, a securities line and a
 * total. Each test fills cells by column and line, tells balanceSums through a list of CellLines
 * which lines hold the counts and values of each class, and compares the four stages that come
 * back. The figures are chosen so that a line added twice, or an area taken for a count, changes a
 * result.
 */
#include "records/balances.h"

#include <gmock/gmock.h>

#include "records/settings.h"

namespace vurevidi {
namespace {

/// The figures of the four stages of a line: opening, increase, decrease, closing.
using Stages = std::array<Decimal, 4>;

// Takes one column letter for each stage, in the order of Stages, so columns needs at least four:
// "aceg" reaches the counts and areas, "bdfh" the values.
void put(BalanceCells& cells, std::string_view columns, std::string_view line, const Stages& figures) {
    for (std::size_t stage = 0; stage < figures.size(); ++stage)
        cells.cell(columns[stage], line) = figures[stage];
}

/// Two office buildings and a dormitory on the lines of their own and a subtotal line, machinery undivided, a
/// car and books: closing = opening + increase - decrease on every line.
BalanceCells smallStatement() {
    BalanceCells cells;
    put(cells, "aceg", "11", {2, 1, 0, 3});
    put(cells, "aceg", "12", {500, 100, 0, 600});
    put(cells, "bdfh", "1", {1000, 300, 0, 1300});
    put(cells, "aceg", "211", {2, 0, 1, 1});
    put(cells, "bdfh", "21", {800, 0, 300, 500});
    put(cells, "aceg", "221", {1, 0, 0, 1});
    put(cells, "bdfh", "22", {200, 50, 0, 250});
    put(cells, "bdfh", "2", {1000, 50, 300, 750});
    put(cells, "aceg", "3", {10, 4, 2, 12});
    put(cells, "bdfh", "3", {100, 40, 20, 120});
    put(cells, "aceg", "43", {1, 0, 0, 1});
    put(cells, "bdfh", "43", {70, 0, 0, 70});
    put(cells, "aceg", "51", {30, 5, 1, 34});
    put(cells, "bdfh", "51", {60, 10, 2, 68});
    cells.J2 = 40;
    cells.J3 = 6;
    return cells;
}

const std::vector<CellLines> smallLines{
    {.count = "11", .area = "12", .value = "1"},
    {"211", "212", "21", "2"},
    {"221", "222", "22", "2"},
    {"3", "", "3"},
    {"43", "", "43"},
    {"51", "", "51"},
};

TEST(BalanceSums, AddTheLinesOnceAndKeepEachClassApart) {
    Settings held;
    // The first digit is the stage and the second tells count from value. The closing is not
    // stored but worked out: 5000 + 3 - 2500 = 2503 shares.
    held.m11 = 5000, held.m21 = 3, held.m31 = 2500;
    held.m12 = 50000, held.m22 = 300000, held.m32 = 25000;
    const BalanceSums sums = balanceSums(smallStatement(), smallLines, securitiesLine(held));

    EXPECT_EQ(sums.securities.counts, (Stages{5000, 3, 2500, 2503}));
    EXPECT_EQ(sums.securities.values, (Stages{50000, 300000, 25000, 325000}));
    EXPECT_EQ(sums.subtotals[0].counts, (Stages{3, 0, 1, 2})) << "offices and dormitory";
    EXPECT_EQ(sums.subtotals[0].values, (Stages{1000, 50, 300, 750})) << "from the subtotal line, once";
    EXPECT_EQ(sums.subtotals[1].values, (Stages{100, 40, 20, 120}));
    EXPECT_EQ(sums.subtotals[2].counts, (Stages{1, 0, 0, 1}));
    EXPECT_EQ(sums.subtotals[3].values, (Stages{60, 10, 2, 68}));
    // Land 2 + buildings 3 + machinery 10 + car 1 + books 30; the area and the shares count nothing.
    EXPECT_EQ(sums.total.counts, (Stages{46, 10, 4, 52}));
    // 1000 + 1000 + 100 + 70 + 60 + 50000, then 300 + 50 + 40 + 10 + 300000 and 300 + 20 + 2 + 25000.
    EXPECT_EQ(sums.total.values, (Stages{52230, 300400, 25322, 327308}));
    EXPECT_EQ(sums.depreciation, 46);

    // A name is the column letter, the digit of the line and t, so f3t is the decrease in value of
    // machinery, 20. Without a digit it is the total, and s in place of t gives the securities.
    const auto variables = sums.variables();
    for (const auto& [name, figure] : std::map<std::string, Decimal>{{"gs", 2503},
                                                                     {"hs", 325000},
                                                                     {"a2t", 3},
                                                                     {"h2t", 750},
                                                                     {"f3t", 20},
                                                                     {"g4t", 1},
                                                                     {"d5t", 10},
                                                                     {"gt", 52},
                                                                     {"ht", 327308},
                                                                     {"ft", 25322},
                                                                     {"jt", 46}}) {
        EXPECT_EQ(variables.at(name).number(), figure) << name;
    }
}

TEST(BalanceSums, CountASharedLineOnce) {
    // Offices and dormitories on one count line and one value line, other buildings apart.
    BalanceCells cells;
    put(cells, "aceg", "211", {3, 0, 0, 3});
    put(cells, "bdfh", "2", {900, 0, 0, 900});
    put(cells, "aceg", "231", {1, 1, 0, 2});
    put(cells, "bdfh", "23", {100, 20, 0, 120});
    const BalanceSums sums =
        balanceSums(cells, {{"211", "212", "2"}, {"211", "212", "2"}, {"231", "232", "23"}}, PrintedLine());
    EXPECT_EQ(sums.subtotals[0].counts, (Stages{4, 1, 0, 5}));
    EXPECT_EQ(sums.total.values, (Stages{1000, 20, 0, 1020}));
    EXPECT_EQ(sums.securities.values, Stages{});
}

}  // namespace
}  // namespace vurevidi
