#include "depreciation/government/balance_statement.h"

#include "common/report/document.h"
#include "depreciation/engine/small_register.h"
#include "depreciation/government/balance_lines.h"
#include "depreciation/government/run.h"
#include "support/balance_fill.h"
#include "support/driver.h"
#include "support/footing.h"

namespace vurevidi::government {
namespace {

using depreciation::day;
using test::expectCells;

/// A local government's register without residuals, depreciated from 100/01/01 on, run for 114/03 or for
/// the quarter that it ends. Machinery, other miscellaneous equipment and a dormitory lose part of their
/// value in March; a parcel is partly sold and its area corrected; an office building is extended and its
/// area corrected. Another computer leaves in January.
struct GovernmentBalanceStatement : depreciation::SmallRegister, test::Driver {
    using Run = government::Run;
    static inline const Period march{Date::roc(114, 3, 1), Date::roc(114, 3, 31)};
    static inline const Period quarter{Date::roc(114, 1, 1), Date::roc(114, 3, 31)};

    GovernmentBalanceStatement() {
        policy = {.regime = Regime::Local, .基準日 = day("100/01/01")};
        updateSettings(root, [&](Settings& unit) {
            setRegime(unit, Regime::Local);
            unit.基日 = policy.基準日;
        });
        catalogue = {
            {"1010101", "校地", 0, "筆"},      {"1110101", "圍牆", 10, "個"},  {"1110102", "步道", 10, "個"},
            {"2010301", "行政大樓", 50, "棟"}, {"2010601", "宿舍", 10, "棟"},  {"314010103", "電腦", 5, "台"},
            {"4020101", "船", 5, "艘"},        {"4010701", "公務車", 5, "輛"}, {"4039901", "推車", 5, "件"},
            {"4039902", "拖車", 5, "件"},      {"5030101", "圖書", 5, "冊"},   {"5010101", "桌椅", 5, "件"},
            {"8010101", "股票", 0, "股"},      {"9010101", "專利權", 5, "件"}};

        // 3,000,000,000 of land, beyond what a four-byte amount holds, of which a tenth is sold in March.
        acquire("1010101", "100/01/01", 3'000'000'000, 20000);
        book("1010101", "114/03/10", "增減", -300'000'000);
        ledger.back().s3 = -2000;
        book("1010101", "114/03/12", "增減", 0);
        ledger.back().s3 = -1000;
        // 1,000 a month from 113/01; the path comes in March.
        acquire("1110101", "112/12/15", 120'000);
        acquire("1110102", "114/03/08", 50'000);
        // 10,000 a month each; the office building grows by 150 m² and 300,000 and is found 30 m² smaller,
        // and a part of the dormitory is pulled down.
        acquire("2010301", "104/01/01", 6'000'000, 1200);
        book("2010301", "114/03/20", "增減", 300'000);
        ledger.back().s3 = 150;
        book("2010301", "114/03/25", "增減", 0);
        ledger.back().s3 = -30;
        acquire("2010601", "109/01/01", 1'200'000, 400);
        book("2010601", "114/03/15", "增減", -100'000);
        ledger.back().s3 = -50;

        // 100 a unit and month; one of two leaves in March.
        buy("314010103", 1, "113/01/10", 6000);
        hold({1, 1});
        hold({2, 2});
        reduce({2, 2}, "114/03/15").單價 = 6000;
        // 20 a month; it leaves in January at 980.
        buy("314010103", 10, "113/01/10", 1200);
        hold({3, 3});
        reduce({3, 3}, "114/01/20").單價 = 1200;
        // Transport: a ship of the unit's own, a car held for others, and two additions in March, one of them
        // deferred.
        buy("4020101", 2, "113/01/05", 1'200'000);
        hold({1, 1});
        buy("4010701", 3, "113/01/05", 600'000);
        hold({1, 1}, "代管資產");
        buy("4039901", 4, "114/03/05", 50'000);
        hold({1, 1}, "遞延資產");
        buy("4039902", 5, "114/03/20", 30'000);
        hold({1, 2});
        // Ten books come in March; one of four desks, at 50 a month, leaves, and the others gain 100 each.
        buy("5030101", 6, "114/03/02", 600);
        hold({1, 10});
        buy("5010101", 7, "113/01/10", 3000);
        hold({1, 3});
        hold({4, 4});
        reduce({4, 4}, "114/03/10").單價 = 3000;
        change({1, 3}, "114/03/05", 100);
        buy("8010101", 8, "113/05/01", 10);
        hold({1, 100});
        buy("9010101", 9, "113/06/01", 80'000);
        hold({1, 1});
    }

    /// Registers the real item with serial 0001, its area and amount on its first ledger line.
    void acquire(const Text& number, const char* date, Decimal amount, Decimal area = 0) {
        const int life = std::ranges::find(catalogue, number, &CatalogueItem::編號)->年限;
        if (isLand(number)) {
            land.push_back({.編號 = number, .序 = "0001", .a10 = day(date)});
        } else if (isBuilding(number)) {
            buildings.push_back({.編號 = number, .序 = "0001", .F05 = day(date), .源 = "自籌"});
            buildings.back().年限 = life;
        } else {
            improvements.push_back({.編號 = number, .序 = "0001", .日期 = day(date), .源 = "自籌"});
            improvements.back().年限 = life;
        }
        book(number, date, "增加", amount);
        ledger.back().s3 = area;
    }

    /// Saves the register and runs the period, which ends with March.
    Run runOf(PeriodKind kind, Period period) {
        storeIn(root);
        return runDepreciation(root, kind, {.year = "114", .month = 3, .period = period});
    }
};

TEST_F(GovernmentBalanceStatement, AMonthTakesRealPropertyAndMovementsFromTheEngine) {
    const BalanceStatement statement = balanceFigures(root, runOf(PeriodKind::month, march));
    const BalanceCells& cells = statement.cells;
    expectCells(
        cells,
        {
            // Land: the worksheet's parcel and areas, the snapshots' values. The area decrease is what the
            // areas leave unexplained, the correction without an amount included.
            {'a', "11", 1},
            {'a', "12", 20000},
            {'a', "12a", 2},
            {'e', "12", 3000},
            {'e', "12a", 0.3_dec},
            {'g', "12", 17000},
            {'g', "12a", 1.7_dec},
            {'b', "1", 3'000'000'000},
            {'d', "1", 0},
            {'f', "1", 300'000'000},
            {'h', "1", 2'700'000'000},
            // Land improvements: 106,000 + 50,000 - 155,000 - 1,000 of depreciation leaves no decrease.
            {'b', "111", 106'000},
            {'d', "111", 50'000},
            {'h', "111", 155'000},
            {'f', "111", 0},
            // Buildings: 5,380,000 + 300,000 - 5,560,000 - 20,000 of depreciation: the dormitory's 100,000.
            {'b', "21", 4'790'000},
            {'b', "22", 590'000},
            {'b', "2", 5'380'000},
            {'d', "2", 300'000},
            {'h', "21", 5'080'000},
            {'h', "22", 480'000},
            {'h', "2", 5'560'000},
            {'f', "2", 100'000},
            // The office building's ledger lines of March: one extension, one correction, as areas.
            {'c', "211", 1},
            {'c', "212", 150},
            {'e', "211", 1},
            {'e', "212", 30},
            // Machinery: the worksheet's values, the register's counts, the snapshot's decrease.
            {'b', "3", 9400},
            {'h', "3", 4600},
            {'a', "3", 2},
            {'c', "3", 0},
            {'e', "3", 1},
            {'g', "3", 1},
            {'d', "3", 0},
            {'f', "3", 4700},
            // Transport: the values of the unit's own, which leave out the deferred addition, and the
            // register's counts of every source. The addition too is the unit's own, the two carts at
            // 30,000 without the deferred one at 50,000, so that the line foots:
            // 940,000 + 60,000 - 0 - 20,000 = 980,000.
            {'b', "4", 940'000},
            {'h', "4", 980'000},
            {'d', "4", 60'000},
            {'f', "4", 0},
            {'a', "41", 1},
            {'g', "41", 1},
            {'a', "43", 1},
            {'g', "43", 1},
            {'a', "44", 0},
            {'c', "44", 3},
            {'g', "44", 3},
            // Miscellaneous: the books' addition is the engine's, the other equipment has the rest of it.
            {'d', "5", 6300},
            {'d', "51", 6000},
            {'d', "52", 300},
            {'c', "51", 10},
            {'e', "51", 0},
            {'g', "51", 10},
            {'a', "52", 4},
            {'e', "52", 1},
            {'g', "52", 3},
            {'b', "5", 9400},
            {'f', "5", 2350},
            {'h', "5", 13'200},
        });
    EXPECT_EQ(cells.J1, 1000);
    EXPECT_EQ(cells.J2, 20'000);
    EXPECT_EQ(cells.J3, 100);
    // Only the ship wears off: the deferred addition is in none of the transport's values.
    EXPECT_EQ(cells.J4, 20'000);
    EXPECT_EQ(cells.J5, 150);

    // The print record keeps an amount above 2,147,483,647.
    EXPECT_EQ(storedCells(root).cell('b', "1"), 3'000'000'000);

    EXPECT_EQ(statement.權利原值, 80'000);
    EXPECT_EQ(statement.權利數量, 1);
    // The snapshots see the reduced computer at its value of February, 6,000 - 13 x 100, and the car held for
    // others. The computer and the three desks that stay keep their month: 9,400 - 4,700 - 100 = 4,600, as
    // the worksheet has it, and 9,400 + 6,300 - 2,350 - 3 x 50 = 13,200.
    const auto snapshot = [&](std::size_t category) {
        const BalanceStatement::SnapshotValue& value = statement.movables[category];
        return std::vector<Decimal>{value.opening, value.depreciation, value.closing};
    };
    EXPECT_THAT(snapshot(0), testing::ElementsAre(9400, 100, 4600));
    EXPECT_THAT(snapshot(1), testing::ElementsAre(1'410'000, 30'000, 1'490'000));
    EXPECT_THAT(snapshot(2), testing::ElementsAre(9400, 150, 13'200));

    // The total counts every item and values every line with the shares, but not the rights.
    const std::map<std::string, Value> named = statement.variables();
    EXPECT_EQ(named.at("bt"), 3'006'445'800);
    EXPECT_EQ(named.at("ht"), 2'706'713'800);
    EXPECT_EQ(named.at("gt"), 24);
    EXPECT_EQ(named.at("jt"), 41'250);
    EXPECT_EQ(named.at("g4t"), 5);
    EXPECT_EQ(named.at("h4t"), 980'000);
    EXPECT_EQ(named.at("report_交通_折舊"), 30'000);
    EXPECT_EQ(named.at("權利原值"), 80'000);
}

TEST_F(GovernmentBalanceStatement, AnAdditionAtAPriceWithAFractionCountsAsItIsBooked) {
    // Three computers at 100.5 come in March, one to a holding: each is booked at 101, as the worksheet
    // books it, so machinery adds 303 where the exact 301.5 would print as 302, and the line foots:
    // 9,400 + 303 - 4,700 - 100 = 4,903, the March closing of 4,600 and the three that wear off from April.
    buy("314010103", 11, "114/03/05", 100.5_dec);
    for (const int serial : {11, 12, 13}) hold({serial, serial});
    const BalanceStatement statement = balanceFigures(root, runOf(PeriodKind::month, march));
    expectCells(statement.cells, {{'d', "3", 303}, {'h', "3", 4903}});
    test::expectLinesFoot(statement.cells, balanceLines(), "March");
    test::expectTotalFoots(statement.cells, statement.sums, balanceLines(), "March");
}

TEST_F(GovernmentBalanceStatement, AQuarterAddsUpTheDepreciationAndDecreasesOfItsMonthEnds) {
    const BalanceStatement statement = balanceFigures(root, runOf(PeriodKind::quarter, quarter));
    const BalanceCells& cells = statement.cells;
    expectCells(cells, {
                           // One snapshot for each book value: 108,000 + 50,000 - 155,000 - 3,000.
                           {'b', "111", 108'000},
                           {'h', "111", 155'000},
                           {'f', "111", 0},
                           // 5,420,000 + 300,000 - 5,560,000 - 60,000.
                           {'b', "2", 5'420'000},
                           {'h', "2", 5'560'000},
                           {'f', "2", 100'000},
                           // The January and the March computers; January's has left the last snapshot.
                           {'f', "3", 980 + 4700},
                           {'a', "3", 3},
                           {'e', "3", 2},
                           {'g', "3", 1},
                           // The worksheets: January's opening and March's closing.
                           {'b', "3", 9800 + 980},
                           {'h', "3", 4600},
                           {'f', "5", 2350},
                       });
    EXPECT_EQ(cells.J1, 3000);
    EXPECT_EQ(cells.J2, 60'000);
    EXPECT_EQ(cells.J3, 200 + 200 + 100);
    EXPECT_EQ(cells.J4, 3 * 20'000);
    // What the book values and the engine's movements leave unexplained: January and February of both
    // computers and of the four desks, March of the computer and the three desks that stay, three months of
    // the ship and the car. 10,780 - 4,600 - 980 - 4,700 = 2 x 200 + 100; 9,800 - 13,200 + 6,300 - 2,350 =
    // 2 x 200 + 150.
    const auto depreciation = [&](std::size_t category) { return statement.movables[category].depreciation; };
    EXPECT_EQ(depreciation(0), 500);
    EXPECT_EQ(depreciation(1), 90'000);
    EXPECT_EQ(depreciation(2), 550);
}

TEST_F(GovernmentBalanceStatement, AHalfYearAddsUpSixMonthEnds) {
    const BalanceStatement statement =
        balanceFigures(root, runOf(PeriodKind::halfYear, {Date::roc(113, 10, 1), march.end}));
    EXPECT_EQ(statement.cells.J1, 6 * 1000);
    EXPECT_EQ(statement.cells.J2, 6 * 20'000);
    EXPECT_EQ(statement.cells.cell('f', "3"), 980 + 4700);
    // Both computers from October, the one that left in January until December.
    EXPECT_EQ(statement.cells.J3, 5 * 200 + 100 + 3 * 20);
    // Only the computer that leaves gives back March: 11,440 - 980 - 4,700 - 4,600 = 1,160.
    EXPECT_EQ(statement.movables[0].opening, 11'440);
    EXPECT_EQ(statement.movables[0].closing, 4600);
    EXPECT_EQ(statement.movables[0].depreciation, 5 * 200 + 100 + 3 * 20);
}

TEST_F(GovernmentBalanceStatement, OneLayoutPrintsEitherRegimesTitle) {
    const Run run = runOf(PeriodKind::month, march);
    const auto printed = [&](StatementOption option, Regime regime) {
        const Document document(balanceStatement(root, run, {.option = option, .regime = regime}),
                                root.pathOf("paper"));
        EXPECT_EQ(document.pageCount(), 1) << "A balance statement is one sheet.";
        return document.text();
    };
    const std::string local = printed(StatementOption::balance, Regime::Local);
    EXPECT_THAT(local, testing::HasSubstr("地方政府財產增減結存表"));
    EXPECT_THAT(local, testing::HasSubstr("中華民國 0114/03/01 起至 0114/03/31 止"));
    // The additions: 50,000 + 300,000 + 60,000 + 6,300.
    EXPECT_THAT(local,
                testing::HasSubstr("總　值 |  | 3,006,445,800 |  | 416,300 |  | 300,107,050 | 41,250 |  | "
                                   "2,706,713,800"));
    EXPECT_THAT(local, testing::HasSubstr("本期結存 13,200 元"));

    const std::string central = printed(StatementOption::classification, Regime::Central);
    EXPECT_THAT(central, testing::HasSubstr("中央政府財產分類量值統計報表"));
    EXPECT_THAT(central,
                testing::HasSubstr("權　利 | 件 |  |  |  |  |  |  |  | 1 | 80,000 | 僅列入本期結存"));
}

}  // namespace
}  // namespace vurevidi::government
