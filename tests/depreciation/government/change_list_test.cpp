/*
 * Checks the list of what came in, went out, changed value or depreciated in a period, using a
 * small register and hand-written snapshots. The fixture fills the register in memory; each test
 * adds its movements, then saves snapshots whose figures have to agree with them. Two tests hand
 * the assets straight to changeListOf and compare rows in order. The last stores the register
 * first, because changeList is given the root but no assets, and reads the printed text. Snapshots
 * must be saved before the list is built.
 */
#include "depreciation/government/change_list.h"

#include "common/report/document.h"
#include "depreciation/government/statements.h"
#include "statement_register.h"

namespace vurevidi::government {
namespace {

using depreciation::PeriodMode;
using depreciation::entry_kind::acquisition;
using depreciation::entry_kind::decrease;
using depreciation::entry_kind::valueChange;
using testing::ElementsAre;

// Years count in the Republic of China calendar, so 111 is 2022.
const Period january{day("111/01/01"), day("111/01/31")};
const Period firstQuarter{january.start, day("111/03/31")};

// The column order of every expected row below: in "314010103|00001|3|1|2|24691|0|0||", q is 3, rr
// is 1, two units came in for 24,691 and nothing left. In category 3, rr is 1 for a purchase, 2
// for a change of value and 3 for a reduction.
const std::vector<std::string> listed{"編號", "序1",  "q",    "rr",   "數量",
                                      "總價", "減數", "減值", "減損", "減核"};

/// Two parcels, two land improvements, two office buildings and a batch of computers, with a cost of
/// 5,000 a unit, each losing 500 a month.
struct GovernmentChangeList : StatementRegister {
    GovernmentChangeList() {
        // The third figure is the life in years. Land and shares have 0, and the expected lists
        // hold no depreciation row for either.
        catalogue = {{"101010102", "學校用地", 0, "筆"},
                     {"111010102", "球場", 15, "座"},
                     {"201030101", "辦公廳舍", 50, "棟"},
                     {"314010103", "電腦", 5, "台"},
                     {"801010101", "股票", 0, "股"}};
        land = {{.編號 = "101010102", .序 = "0001", .a10 = day("100/01/01")},
                {.編號 = "101010102", .序 = "0002", .a10 = day("100/01/01")}};
        // Item 0002 gets no acquisition line here. A test that wants it to come in adds the line
        // itself; without one, as in the quarter's test, it is not listed.
        improvements = {{.編號 = "111010102", .序 = "0001", .日期 = day("105/01/01")},
                        {.編號 = "111010102", .序 = "0002", .日期 = day("111/01/05")}};
        buildings = {{.編號 = "201030101", .序 = "0001", .F05 = day("100/01/01")},
                     {.編號 = "201030101", .序 = "0002", .F05 = day("100/01/01")}};
        line("101010102", "0001", "100/01/01", acquisition, 5000000, 100);
        line("101010102", "0002", "100/01/01", acquisition, 50000000, 1000);
        line("111010102", "0001", "105/01/01", acquisition, 600000, 40);
        line("201030101", "0001", "100/01/01", acquisition, 1200000, 300);
        line("201030101", "0002", "100/01/01", acquisition, 600000, 150);
        buy("314010103", 1, "110/01/10", 30000);
        batches.back().廠牌 = "宏碁";
        // Belongs to the batch just bought: four units at 30,000 make the 120,000 of the
        // snapshots. Over 60 months each wears 500, so the group wears 2,000 a month.
        hold({1, 4});
    }

    worksheet::ChangeList listOf(Period period, PeriodMode mode) {
        return changeListOf(root, assets(), period, mode);
    }
};

TEST_F(GovernmentChangeList, ListsAMonthItemByItemWithEachCategorysDepreciation) {
    // The parcel leaves whole; the other parcel loses 10,000 of its value and gains 20,000 without area.
    line("101010102", "0001", "111/01/15", decrease, -5000000, -100, "府財字第1號");
    // The five units of area that go with the value must not show up as a quantity: the expected
    // row has 0 in 減數.
    line("101010102", "0002", "111/01/10", valueChange, -10000, -5, "府財字第2號");
    line("101010102", "0002", "111/01/20", valueChange, 20000);
    line("111010102", "0001", "111/01/25", decrease, -600000, -40);
    line("111010102", "0002", "111/01/05", acquisition, 90000, 30);
    line("201030101", "0001", "111/01/20", decrease, -1200000, -300);
    line("201030101", "0002", "111/01/12", valueChange, -50000);
    reduce({1, 2}, "111/01/18").減損 = "報廢";
    reductions.back().減核 = "府字2號";
    // The amount is for one unit, so units 3 and 4 together lose the 3,000 that the closing
    // snapshot and the list show.
    change({3, 4}, "111/01/12", -1500);
    // A computer's reason for a change is expected in the 減損 column, which reductions fill too.
    changes.back().增因 = "損壞";
    buy("314010103", 2, "111/01/05", 12345.5_dec);
    hold({1, 2});
    buy("801010101", 3, "111/01/08", 10);
    hold({1, 100});
    // Bought the year before, so January lists no purchase for these two shares, just their loss
    // of 2 x 50 = 100.
    buy("801010101", 4, "110/05/01", 50);
    hold({101, 102});
    change({101, 102}, "111/01/22", -50);
    changes.back().增因 = "跌價";

    // The improvement's 600,000 - 240,000 = 360,000 here is the value it is expected to leave at,
    // not the 358,000 of its closing row. The buildings have no opening row, so their figures must
    // come from elsewhere.
    save(
        depreciation::openingSnapshot,
        {held("101010102", "0001 -", 5000000, 0), held("101010102", "0002 -", 50000000, 0),
         held("111010102", "0001 -", 600000, 240000), held("314010103", "00001-00004", 120000, 22000, 0, 1)});
    // The last figure of a land improvement or building is the month's depreciation: 500 + 3,000
    // gives the 3,500 of category 111, item 0003 counting although the register lacks it. The
    // computers' rows carry 0 there, so their 2,000 has to follow from the book values.
    save(depreciation::closingSnapshot,
         {held("101010102", "0002 -", 50000000, 0),
          ofKind(held("111010102", "0001", -600000, -242000), decrease, "111/01/25"),
          held("111010102", "0002 -", 90000, 500, 500), held("111010102", "0003 -", 900000, 90000, 3000),
          ofKind(held("201030101", "0001", -1200000, -266000), decrease, "111/01/20"),
          // Another row of the reduced building, of another day, is not what leaves with the line.
          ofKind(held("201030101", "0001 -", 100000, 20000), valueChange, "108/05/01"),
          held("201030101", "0002 -", 600000, 132000, 2000),
          held("314010103", "00001-00004", 120000, 24000, 0, 1),
          ofKind(held("314010103", "00001-00002", -60000, -12000, 0, 1), decrease),
          ofKind(held("314010103", "00003-00004", -3000, 0, 0, 1), valueChange, "111/01/12"),
          held("314010103", "00001-00002", 24691, 0, 0, 2)});

    const worksheet::ChangeList list = listOf(january, PeriodMode::Month);
    EXPECT_THAT(depreciation::shown(list, listed),
                ElementsAre(
                    // Only the reduction takes a parcel, at its opening book value.
                    "101010102|0001|1|0|0|0|1|5000000||府財字第1號",
                    "101010102|0002|1|0|0|0|0|10000||府財字第2號", "101010102|0002|1|0|0|20000|0|0||",
                    // The month's depreciation of the land improvements still in the closing snapshot.
                    "111000||111|0|0|0|0|3500||", "111010102|0001|111|0|0|0|1|360000||",
                    "111010102|0002|111|0|1|90000|0|0||",
                    // The building leaves with its reduction's row; the other loses the line's amount.
                    "200000||2|0|0|0|0|2000||", "201030101|0001|2|0|0|0|1|934000||",
                    "201030101|0002|2|0|0|0|0|50000||",
                    // 98,000 opening - 69,691 closing + 24,691 added - 51,000 gone.
                    "300000||3|0|0|0|0|2000||", "314010103|00001|3|1|2|24691|0|0||",
                    // At the book value that left, not at its cost of 60,000.
                    "314010103|00001|3|3|0|0|2|48000|報廢|府字2號", "314010103|00003|3|2|0|0|0|3000|損壞|",
                    "400000||4|0|0|0|0|0||", "500000||5|0|0|0|0|0||", "801010101|00001|8|1|100|1000|0|0||",
                    // A security's decrease of value has no reason.
                    "801010101|00101|8|2|0|0|0|100||"));

    // A subtotal's 減值 adds the depreciation row to the items: 2,000 + 48,000 + 3,000 = 53,000 for
    // category 3. The matcher ignores order and the rows that are not named.
    EXPECT_THAT(
        depreciation::shown(withTotals(list), {"行", "q", "數量", "總價", "減數", "減值"}),
        testing::IsSupersetOf({"小計|1|0|20000|1|5010000", "小計|111|1|90000|1|363500", "小計|2|0|0|1|986000",
                               "小計|3|2|24691|2|53000", "小計|4|0|0|0|0", "小計|5|0|0|0|0",
                               "小計|8|100|1000|0|100", "合計||103|135691|5|6412600"}));
}

// Land improvements and buildings add up the depreciation of three month ends, 3 x 1,000 for the
// improvement. Computers take the difference between the opening and the closing book value, less
// what left in between.
TEST_F(GovernmentChangeList, SumsAQuartersRealDepreciationOverItsMonthsAndTakesTheMovablesFromTheThird) {
    line("201030101", "0002", "111/02/12", valueChange, -50000);
    line("201030101", "0001", "111/03/20", decrease, -1200000, -300);
    reduce({1, 1}, "111/02/15");

    const AssetEntry improvement = held("111010102", "0001 -", 600000, 240000, 1000);
    const AssetEntry building = held("201030101", "0001 -", 1200000, 260000, 2000);
    const AssetEntry other = held("201030101", "0002 -", 600000, 130000, 2000);
    const AssetEntry lowered = ofKind(held("201030101", "0002 -", -50000, 0), valueChange, "111/02/12");
    save(depreciation::openingSnapshot, {held("314010103", "00001-00004", 120000, 22000, 0, 1)});
    save(depreciation::monthEndSnapshot(1),
         {improvement, building, other, held("314010103", "00001-00004", 120000, 24000, 2000, 1)});
    // Six thousand of the 24,000 worn leaves with unit 1; the other three carry 18,000 + 1,500 =
    // 19,500. This is the one snapshot with the computer's decrease, so its 24,000 can't be found
    // in the closing one.
    save(depreciation::monthEndSnapshot(2),
         {improvement, building, other, lowered, held("314010103", "00002-00004", 90000, 19500, 1500, 1),
          ofKind(held("314010103", "00001-00001", -30000, -6000, 0, 1), decrease)});
    // The building's row is now a decrease without depreciation for March, which leaves it 2 x
    // 2,000 beside the other's 3 x 2,000: 10,000 in all.
    const AssetEntries march{improvement,
                             ofKind(held("201030101", "0001", -1200000, -266000), decrease, "111/03/20"),
                             other, lowered, held("314010103", "00002-00004", 90000, 21000, 1500, 1)};
    save(depreciation::monthEndSnapshot(3), march);
    // The quarter closes where its third month ends, so both snapshots must hold the same entries.
    save(depreciation::closingSnapshot, march);

    EXPECT_THAT(depreciation::shown(listOf(firstQuarter, PeriodMode::Quarter), listed),
                ElementsAre("111000||111|0|0|0|0|3000||",
                            // Three months of both buildings but the last of the one that left.
                            "200000||2|0|0|0|0|10000||", "201030101|0001|2|0|0|0|1|934000||",
                            // Counted once, although two month ends hold it.
                            "201030101|0002|2|0|0|0|0|50000||",
                            // 98,000 opening - 69,000 closing - 24,000 gone: 2,000, 1,500 and 1,500.
                            "300000||3|0|0|0|0|5000||", "314010103|00001|3|3|0|0|1|24000||",
                            "400000||4|0|0|0|0|0||", "500000||5|0|0|0|0|0||"));
}

TEST_F(GovernmentChangeList, PrintsTheRegimesTitleAndTheTotalsItIsHanded) {
    line("111010102", "0002", "111/01/05", acquisition, 90000, 30);
    // An empty opening is a valid start: the one item comes in during the month.
    save(depreciation::openingSnapshot, {});
    save(depreciation::closingSnapshot, {held("111010102", "0002 -", 90000, 500, 500)});
    store();
    const government::Run run{.period = january};

    const Report report = changeList(root, run, {.regime = Regime::Central});
    const Document document(report, root.pathOf("paper"));
    const std::string text = document.text();
    EXPECT_EQ(document.pageCount(), 1);
    EXPECT_THAT(text, testing::HasSubstr("中央財產增減表"));
    // A quantity of zero prints as a blank, here between 90,000 and 500.
    EXPECT_THAT(text, testing::HasSubstr(" | 小　　計 |  |  |  |  |  | 1 | 90,000 |  | 500 |  | "));
    // Equals the subtotal because no other category has figures.
    EXPECT_THAT(text, testing::HasSubstr(" | 合　　計 |  |  |  |  |  | 1 | 90,000 |  | 500 |  | "));
    // The work table keeps the list without its totals.
    EXPECT_EQ(root.read(worksheet::changeListTable).size(), 6);
}

}  // namespace
}  // namespace vurevidi::government
