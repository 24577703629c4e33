#include "depreciation/government/balance_lines.h"

#include "support/balance_fill.h"

namespace vurevidi::government {
namespace {

using test::FillRow;
namespace kind = worksheet::row_kind;

/// In 114/03: part of a parcel is sold, one of two office buildings leaves at a book value of 400,000 of its
/// 600,000 cost, a ship leaves, and transport comes in under three sources.
const std::vector<FillRow> month{
    {"1010101", kind::carried, 1, 1000000, 1000000, 1000000, 500},
    {"1010101", kind::decrease, 0, -200000, 0, -200000, -100, "", Date::roc(114, 3, 10)},
    {"2010301", kind::carried, 1, 600000, 500000, 498000, 120},
    {"2010302", kind::carried, 1, 600000, 401000, 400000, 80},
    {"2010302", kind::decrease, -1, -600000, 0, -400000, -80},
    {"4010701", kind::carried, 2, 120000, 100000, 98000},
    {"4010705", kind::carried, 1, 40000, 30000, 29000, 0, "自籌"},
    {"4020101", kind::carried, 1, 60000, 50000, 50000, 0, "代管資產"},
    {"4020102", kind::carried, 1, 90000, 10500, 10000},
    {"4020102", kind::decrease, -1, -80000, 0, -10000},
    {"4039901", kind::increase, 1, 20000, 0, 20000},
    {"4039902", kind::increase, 1, 7000, 0, 7000, 0, "代管"},
    {"4039903", kind::increase, 0, 5000, 0, 5000, 0, "遞延資產"},
};

TEST(GovernmentBalanceLines, DecreaseBuildingsAtCostAndCountTransportApartFromItsValue) {
    Balances balances;
    const BalanceCells cells = test::filledCells(balanceLines(), month, balances);
    test::expectCells(
        cells,
        {
            // The land: its sold part leaves at cost, and its area is what the rest leaves unexplained.
            {'a', "11", 1},
            {'a', "12", 500},
            {'a', "12a", 0.05_dec},
            {'b', "1", 1000000},
            {'e', "11", 0},
            {'e', "12", 100},
            {'f', "1", 200000},
            {'g', "12", 400},
            {'h', "1", 800000},
            // Office buildings: 901,000 - 498,000 - 600,000 at cost leaves a depreciation of -197,000.
            {'a', "211", 2},
            {'a', "212", 200},
            {'b', "21", 901000},
            {'e', "211", 1},
            {'e', "212", 80},
            {'f', "21", 600000},
            {'g', "211", 1},
            {'g', "212", 120},
            {'h', "21", 498000},
            {'b', "2", 901000},
            {'h', "2", 498000},
            // Transport of the unit's own: valued on line 4, counted on its class lines; the custodial ship
            // and
            // the additions held for others or deferred stay out of every figure.
            {'b', "4", 140500},
            {'d', "4", 20000},
            {'f', "4", 10000},
            {'h', "4", 147000},
            {'a', "44", 0},
            {'c', "44", 1},
            {'g', "44", 1},
            {'a', "41", 1},
            {'e', "41", 1},
            {'g', "41", 0},
            {'a', "43", 3},
            {'g', "43", 3},
            {'b', "41", 0},
            {'b', "44", 0},
            {'h', "43", 0},
        });
    EXPECT_EQ(cells.J2, -197000);
    EXPECT_EQ(cells.J4, 2000 + 1000 + 500);

    // The school fund's lines take the same building out at its book value.
    const BalanceCells school = test::filledCells(worksheet::schoolFundLines(), month, balances);
    EXPECT_EQ(school.cell('f', "21"), 400000);
    EXPECT_EQ(school.J2, 3000);
}

}  // namespace
}  // namespace vurevidi::government
