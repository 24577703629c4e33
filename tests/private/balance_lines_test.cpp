/*
 * Runs one made-up month of worksheet rows through the private school's balance lines and compares
 * the resulting cells. Each row gives quantity, cost, opening value, closing value and, for land
 * and buildings, an area. `filledCells` turns the rows into cells and fills `balances` on the way,
 * so the last check can only follow that call. A decrease in value is what remains of opening plus
 * increases once closing is taken off.
 */
#include "private/balance_lines.h"

#include "support/balance_fill.h"

namespace vurevidi::private_school {
namespace {

using test::FillRow;
namespace kind = worksheet::row_kind;

// Other equipment shows the rule without any decrease row: 9,000 open + 500,000 bought - 508,700
// close leaves 300 in f52, which is depreciation alone.
TEST(PrivateSchoolBalanceLines, PutAllBuildingsOnOneLineAndTakeTheDecreasesFromTheRest) {
    // A parcel of 2,500 m², an office building and a dormitory that leaves, a car bought in the month, and
    // books and other equipment carried in.
    const std::vector<FillRow> month{
        {"1010101", kind::carried, 1, 3000000, 3000000, 3000000, 2500},
        {"2010301", kind::carried, 1, 700000, 600000, 598000, 100},
        {"2010601", kind::carried, 1, 400000, 300500, 300000, 50},
        {"2010601", kind::decrease, -1, -400000, 0, -300000, -50},
        {"4010701", kind::increase, 1, 500000, 0, 500000},
        {"5010101", kind::carried, 3, 12000, 9000, 8700},
        {"5030101", kind::carried, 10, 4000, 4000, 4000},
    };
    Balances balances;
    // The 77 belongs to no row. It is handed in beside them and has to come back as the 折值 of
    // balance 5, without entering f5 or h5.
    const BalanceCells cells = test::filledCells(balanceLines(), month, balances, 77);
    test::expectCells(
        cells, {
                   {'a', "11", 1},
                   {'a', "12", 2500},
                   {'a', "12a", 0.25_dec},
                   {'g', "12a", 0.25_dec},
                   {'e', "11", 0},
                   {'f', "1", 0},
                   // 900,500 open, 598,000 close: 300,000 left with the dormitory and 2,500 is depreciation.
                   {'a', "231", 2},
                   {'a', "232", 150},
                   {'b', "23", 900500},
                   {'e', "231", 1},
                   {'e', "232", 50},
                   {'f', "23", 302500},
                   {'g', "231", 1},
                   {'g', "232", 100},
                   {'h', "23", 598000},
                   {'f', "2", 302500},
                   {'a', "211", 0},
                   {'b', "21", 0},
                   {'b', "22", 0},
                   // The car is other equipment, never transport.
                   {'c', "52", 1},
                   {'d', "52", 500000},
                   {'b', "52", 9000},
                   {'h', "52", 508700},
                   {'f', "52", 300},
                   {'a', "51", 10},
                   {'h', "51", 4000},
                   {'f', "51", 0},
                   {'d', "5", 500000},
                   {'h', "5", 512700},
                   {'c', "43", 0},
                   {'d', "4", 0},
               });
    EXPECT_EQ(cells.J2, 0);
    EXPECT_EQ(cells.J5, 0);
    EXPECT_EQ(findBalance(balances, "5")->折值, 77);
}

}  // namespace
}  // namespace vurevidi::private_school
