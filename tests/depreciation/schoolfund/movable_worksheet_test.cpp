/*
 * Checks the monthly worksheet of movable property against figures that can be worked out by hand.
 * Each test sets up batches, holdings, value changes and reductions in memory, computes a month
 * and compares chosen fields of its rows. A month shows a group as it opens and closes, with value
 * changes and reductions on rows of their own, so the closing balance is the sum over the rows.
 * The last test computes as of a handover day instead of a month.
 */
#include "common/value/queries.h"
#include "depreciation/schoolfund/worksheet_register.h"

namespace vurevidi::schoolfund {
namespace {

using testing::ElementsAre;
using worksheet::Row;

struct MovableWorksheet : WorksheetRegister {
    std::vector<std::string> values(const char* date) const {
        return shown(month(date), {"GG", "數量", "總價", "上月", "本月"});
    }
    Decimal opening(const char* date) const { return sumOf(month(date), &Row::上月); }
    Decimal closing(const char* date) const { return sumOf(month(date), &Row::本月); }
};

TEST_F(MovableWorksheet, FollowsABatchFromItsEntryToItsResidual) {
    policy.殘值計算別 = 1;
    buy(machine, 1, "110/01/15", 10000);
    hold({1, 2});
    EXPECT_THAT(values("109/12/01"), ElementsAre());
    EXPECT_THAT(values("110/01/01"), ElementsAre("增|2|20000|0|20000"));
    // The residual is 2 x 1,667, a sixth of each unit's price, rounded. That leaves 16,666 over 60
    // months: 278 a month for 59 months makes 16,402, and the last month takes the 264 left over.
    EXPECT_THAT(shown(month("110/02/01"), {"殘值", "總月", "折日", "折月", "折末", "舊月", "上月", "本月"}),
                ElementsAre("3334|60|0110/02/01|278|264|1|20000|19722"));
    // January 115 is the 60th month. It opens at 20,000 - 16,402 = 3,598 and takes 264; from then
    // on the batch stays at its residual.
    EXPECT_THAT(values("115/01/01"), ElementsAre("折|2|20000|3598|3334"));
    EXPECT_THAT(values("115/02/01"), ElementsAre("折|2|20000|3334|3334"));
}

TEST_F(MovableWorksheet, CutsTheMonthlyAmountWhereRoundingWouldOverrun) {
    buy(machine, 1, "110/01/15", 100);
    hold({1, 1});
    // 100 / 60 rounds to 2, but 59 x 2 = 118 is more than there is to lose. The amount is cut to
    // 1, and the last month takes 100 - 59 = 41.
    EXPECT_THAT(shown(month("110/02/01"), {"折月", "折末"}), ElementsAre("1|41"));
}

TEST_F(MovableWorksheet, GroupsHoldingsBySourceAndLeavesOutWhatTheCatalogueLacks) {
    buy(machine, 1, "110/01/15", 600);
    hold({1, 2}, "自籌");
    hold({3, 3}, "軍訓連絡處");
    hold({4, 6}, "自籌");
    holdings[0].使用 = "B";
    holdings[2].使用 = "A";
    buy(share, 2, "110/01/15", 50);
    batches.back().年限 = 0;
    hold({1, 4});
    buy("3999999", 3, "110/01/15", 600);
    hold({1, 1});
    // The two 自籌 holdings form one row of 5 units, which shows the unit of the first of them.
    // 軍訓連絡處 is reported as 代管資產 but keeps its own name in 源. The shares have no life and stay at
    // 200, and the batch whose number is not in the catalogue gives no row.
    EXPECT_THAT(shown(month("110/06/01"), {"來源", "源", "使用", "數量", "總價", "本月", "序1"}),
                ElementsAre("自籌|自籌|B|5|3000|2750|", "代管資產|軍訓連絡處||1|600|550|", "|||4|200|200|"));
}

TEST_F(MovableWorksheet, AGroupIsWholeWhereverTheThreadsStretchesOfHoldingsAndGroupsEnd) {
    // Holdings 4096 to 4100 of 5,000 are held elsewhere, so the other group spans the stretch of 4,096
    // holdings that a thread takes; 4,500 batches of one holding each then make more groups than a stretch.
    buy(machine, 1, "110/01/15", 600);
    for (std::int64_t serial = 1; serial <= 5000; ++serial)
        hold({serial, serial}, serial >= 4096 && serial <= 4100 ? "B" : "A");
    for (BatchKey batch = 2; batch <= 4501; ++batch) {
        buy(volume, batch, "110/01/15", batch);
        hold({1, 2});
    }
    const worksheet::Rows rows = month("110/06/01");
    ASSERT_EQ(rows.size(), 2U + 4500U);
    //   A: 4,995 units × 600 = 2,997,000        B: 5 × 600 = 3,000
    //   volumes: 2 units × price k for k = 2..4501: 2 × (4501 × 4502 / 2 − 1) = 20,263,500
    EXPECT_THAT(shown(worksheet::Rows{rows[0], rows[1], rows.back()}, {"GG", "來源", "數量", "總價"}),
                ElementsAre("折|A|4995|2997000", "折|B|5|3000", "折||2|9002"));
    EXPECT_EQ(sumOf(std::span(rows).subspan(2), &Row::總價), 20'263'500);
    // The rows must come in the order of their batches, however the work was divided.
    EXPECT_TRUE(std::ranges::is_sorted(std::span(rows).subspan(2), {}, &Row::inx));
    // From February to June: five months, on every row.
    EXPECT_TRUE(std::ranges::all_of(rows, [](const Row& row) { return row.舊月 == 5; }));
}

TEST_F(MovableWorksheet, ABatchEnteredLateCatchesUpInItsFirstMonth) {
    buy(machine, 1, "110/01/10", 600);
    // The last days of a long month belong to it also when a short month follows.
    batches.back().新日 = day("110/03/31");
    hold({1, 3});
    hold({4, 5});
    reduce({4, 5}, "110/03/31").單價 = 600;
    EXPECT_THAT(values("110/03/01"),
                ElementsAre("增|3|1800|0|1800", "增|2|1200|0|1200", "減|-2|-1200|0|-1200"));
    // Months count from the purchase, not from the entry. April therefore takes February, March
    // and April together: 3 x 30 = 90 off 1,800.
    EXPECT_THAT(values("110/04/01"), ElementsAre("折|3|1800|1800|1710"));
}

TEST_F(MovableWorksheet, APartialReductionTakesItsShareOfTheOpeningValue) {
    buy(machine, 1, "110/01/15", 600);
    hold({1, 8});
    hold({9, 10});
    reduce({9, 10}, "110/12/10").單價 = 600;
    // The two leave with two tenths of the opening 5,000. Only the eight that stay depreciate, by
    // 80, so the month closes at 4,920 - 1,000 = 3,920.
    EXPECT_THAT(values("110/12/01"), ElementsAre("折|10|6000|5000|4920", "減|-2|-1200|0|-1000"));
    EXPECT_THAT(values("111/01/01"), ElementsAre("折|8|4800|3920|3840"));
}

TEST_F(MovableWorksheet, SeveralReductionsActOnTheGroupOfTheirOwnSource) {
    buy(machine, 1, "110/01/15", 600);
    hold({1, 5}, "A");
    for (const int serial : {6, 7, 8}) hold({serial, serial}, "B");
    for (const int serial : {6, 7}) reduce({serial, serial}, "110/12/10").單價 = 600;
    EXPECT_THAT(values("110/12/01"), ElementsAre("折|5|3000|2500|2450", "折|3|1800|1500|1490",
                                                 "減|-1|-600|0|-500", "減|-1|-600|0|-500"));
    reduce({8, 8}, "110/12/20");
    // With the last unit of B gone, nobody is left to depreciate and the group closes as it
    // opened.
    EXPECT_EQ(values("110/12/01")[1], "折|3|1800|1500|1500");
}

TEST_F(MovableWorksheet, AValueChangeRunsOverTheRemainingLifeAndLeavesWithItsHolding) {
    buy(machine, 1, "110/01/15", 600);
    hold({1, 1});
    hold({2, 3});
    change({1, 3}, "110/11/01", 100);
    change({1, 3}, "111/02/05", 30);
    reduce({2, 3}, "111/02/20").單價 = 730;
    EXPECT_THAT(values("110/11/01"), ElementsAre("折|3|1800|1530|1500", "增|0|300|0|300"));
    // The change is split by holding, 100 for the first and 200 for the second. It runs over the
    // 50 months that the batch has left after November, which makes 2 and 4 a month.
    EXPECT_THAT(shown(month("110/12/01"), {"GG", "rr", "序1", "總月", "上月", "本月"}),
                ElementsAre("折|0||60|1500|1470", "折a|1|00001|50|100|98", "折a|2|00002|50|200|196"));
    // Two thirds of 1440, the carried 192, and 2 x 30 of this month's change.
    EXPECT_THAT(values("111/02/01"), ElementsAre("折|3|1800|1440|1430", "折a|0|100|96|94",
                                                 "折a|0|200|192|192", "增|0|90|0|90", "減|-2|-1460|0|-1212"));
    // 470 is what remains of the group: 1,430 less the 960 that left with the two units.
    EXPECT_EQ(opening("111/03/01"), 470 + 94 + 30);
}

TEST_F(MovableWorksheet, WhatComesInAfterItsLifeIsWrittenOffInTheNextMonth) {
    buy(machine, 1, "100/01/15", 600);
    batches.back().新日 = day("110/01/20");
    hold({1, 3});
    hold({4, 4});
    reduce({4, 4}, "110/02/10").單價 = 600;
    change({1, 3}, "110/03/31", 50);
    // The 60 months were over before the batch was entered. The three that stay are written off at
    // once, 2,400 - 1,800 = 600, and the fourth leaves with its full 600.
    EXPECT_THAT(values("110/02/01"), ElementsAre("折|4|2400|2400|600", "減|-1|-600|0|-600"));
    EXPECT_THAT(values("110/04/01"), ElementsAre("折|3|1800|0|0", "折a|0|150|150|0"));
}

TEST_F(MovableWorksheet, BooksStayAndLeaveAtCost) {
    buy(volume, 1, "110/01/15", 300);
    hold({1, 3});
    hold({4, 4});
    change({4, 4}, "110/03/01", 20);
    // 320 is the price of 300 with the change of 20: the unit takes both along.
    reduce({4, 4}, "110/12/10").單價 = 320;
    EXPECT_THAT(values("110/12/01"),
                ElementsAre("折|4|1200|1200|1200", "折a|0|20|20|20", "減|-1|-320|0|-320"));
}

TEST_F(MovableWorksheet, AGroupThatShrinksIsSpreadAnewFromItsStart) {
    // 3000 goes at 50 a month; the 2000 that stay go at 33, as if they always had, the last month at 53.
    // August 112 is the 31st month:
    //
    //                         opens            closes
    //   three units           3000 - 30 x 50   1500
    //   the two that stay     2000 - 30 x 33   2000 - 31 x 33 = 977
    //   the one that leaves   1500 - 1010      = 490, undepreciated
    buy(machine, 1, "110/01/15", 1000);
    hold({1, 2});
    hold({3, 3});
    reduce({3, 3}, "112/08/10").單價 = 1000;
    // Only the two that stay depreciate, by 33, hence 1,467; less the 490 that leaves, this gives
    // the 977 of the table.
    EXPECT_THAT(values("112/08/01"), ElementsAre("折|3|3000|1500|1467", "減|-1|-1000|0|-490"));
    EXPECT_EQ(closing("112/08/01"), 977);
    EXPECT_EQ(opening("112/09/01"), 977);
}

TEST_F(MovableWorksheet, AHandoverKeepsCustodialPropertyAtCost) {
    buy(machine, 1, "110/01/15", 600);
    for (int serial = 1;
         const char* source : {"A", "教育部補助", "代管資產", "代管資產", "代管其他", "軍訓連絡"}) {
        hold({serial, serial}, source);
        ++serial;
    }
    reduce({4, 4}, "110/12/10").單價 = 600;
    const std::vector<std::string> fields{"源", "來源", "上月", "本月"};
    // 教育部補助 is the school's own and depreciates as A does; only 教育部 itself would stay at cost.
    EXPECT_THAT(shown(handover("110/12/31"), fields),
                testing::UnorderedElementsAre("A|A|500|490", "教育部補助|教育部補助|500|490",
                                              "代管資產|代管資產|1200|1200", "代管其他|代管其他|500|490",
                                              "軍訓連絡|代管資產|600|600", "代管資產|代管資產|0|-600"));
    // The month's depreciation is taken only when the handover falls on the last day of the month;
    // a day earlier the value still stands at 500.
    EXPECT_EQ(shown(handover("110/12/30"), fields).front(), "A|A|500|500");

    policy.殘值計算別 = 1;
    // The 60 months end with January 115, which leaves the residual of 600 / 6 = 100.
    EXPECT_EQ(shown(handover("115/02/01"), fields).front(), "A|A|100|100");
}

}  // namespace
}  // namespace vurevidi::schoolfund
