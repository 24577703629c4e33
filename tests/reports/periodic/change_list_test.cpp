/*
 * Checks the change list, which turns the quarter's purchases, value changes, reductions and
 * ledger entries into rows. Each test enters records, runs a statement and compares both the
 * returned rows and the copy read back with savedChangeList. Running the statement comes first,
 * because it is what saves that copy.
 */
#include "reports/periodic/change_list.h"

#include "reports/periodic/small_school.h"

namespace vurevidi::periodic {
namespace {

using ChangeList = SmallSchool;

TEST_F(ChangeList, HasARowForEachMovableChange) {
    name("314010101", "電腦", "平方公尺");
    enter("314010101", "111/04/01", 100.5_dec, {.補助 = "校務基金"});
    hold({1, 3}, {.使用 = "教務處"});
    hold({4, 5}, {.使用 = "總務處"});
    change({1, 3}, "111/05/01", 20, {.增因 = "加裝", .使用 = "教務處"});
    change({4, 5}, "111/05/02", -30, {.增因 = "拆除", .減核 = "核一"});
    reduce({4, 5}, "111/06/30", 70.5_dec, {.減因 = "報廢", .減損 = "損壞", .減核 = "核二"});
    // Units 2 to 3 are not a range held as such, and this reduction yields no row.
    reduce({2, 3}, "111/06/30", 1);
    buy("314010102", "111/04/01", 1);
    // Without a name in the catalogue the second purchase is missing from the list, although its
    // date is in the quarter.
    unname("314010102");

    // This column joins 總價 and 增值, so decreases show 0 in it.
    EXPECT_THAT(shown(statement(1).rows, {"增加金額"}), ElementsAre("302", "60", "201", "0", "0"))
        << "a cost and a value increase";
    // Totals are rounded from the exact price, not from the rounded one: 3 × 100.5 = 301.5 gives
    // 302, while the price alone shows 101. A value change has quantity 0 and carries price times
    // units, 3 × 20 = 60. For decreases, 減核 comes out in the 補助 column.
    EXPECT_THAT(shown(savedChangeList(root), {"序1", "使用", "單位", "單價", "數量", "總價", "增值", "增日",
                                              "減數", "減值", "減日", "減因", "減損", "補助"}),
                ElementsAre("00001|教務處|平方米|101|3|302|0||0|0||||校務基金",
                            "00001|教務處|平方米|101|0|0|60|0111/05/01|0|0||||",
                            "00004|總務處|平方米|101|2|201|0||0|0||||校務基金",
                            "00004|總務處|平方米|71|0|0|0||2|141|0111/06/30|報廢|損壞|核二",
                            "00004||平方米|101|0|0|0||0|60|0111/05/02||拆除|核一"));
}

TEST_F(ChangeList, HasARowForEachLedgerLineAndHoldsLargeAmountsWhole) {
    name("111010101", "場地", "座", 15);
    name("201030101", "房屋", "棟", 50);
    own(buildingTable, {.編號 = "201030101",
                        .序 = "0001",
                        .品名 = "辦公房屋",
                        .年限 = 55,
                        .名稱 = "行政樓",
                        .F06 = day("90/01/01")});
    // Booked before the quarter, this entry gets no row of its own but supplies the building's 新日.
    book("90/02/01", "增加", 123'456'789'012, 80);
    book("111/05/01", "減損", -23'456'789'012, -80, "拆除", "核三");
    own(improvementTable, {.編號 = "111010101", .序 = "0002", .品名 = "球場", .日期 = day("95/01/01")});
    book("111/05/02", "增減", 0, 0, "更正");
    own(landTable, {.編號 = "101010101",
                    .序 = "0003",
                    .品名 = "校地",
                    .a04段 = "中山",
                    .a04小段 = "一",
                    .a05本 = "12",
                    .a05子 = "3",
                    .a10 = day("111/03/01"),
                    .a12單 = 45.5_dec});
    book("111/04/01", "增加", 987'654'321'098, 20.5_dec, "撥用", "公務預算");

    const RowSet rows = statement(1).rows;
    // The building's own life of 55 wins over the 50 of its name, while the improvement, which has
    // none, takes 15.
    EXPECT_THAT(shown(rows, {"Q", "序1", "品名", "單位", "年限", "單價", "購日", "新日"}),
                ElementsAre("1|0003|校地(中山一12-3)|平方米|0|46|0111/03/01|0111/04/01",
                            "111|0002|球場|座|15|0|0095/01/01|0095/01/01",
                            "2|0001|辦公房屋行政樓|棟|55|0|0090/01/01|0090/02/01"));
    EXPECT_THAT(shown(rows, {"增加金額", "面積增減"}), ElementsAre("987654321098|20.5", "0|0", "0|-80"));
    // A 增減 entry of zero lands on the decrease side with count 0, and a decrease is written as a
    // positive amount and area.
    EXPECT_THAT(shown(savedChangeList(root), {"數量", "增值", "增面", "增日", "減數", "減值", "減面", "減日",
                                              "減因", "減損", "註", "減核", "補助"}),
                ElementsAre("1|987654321098|20.5|0111/04/01|0|0|0||||撥用|公務預算|公務預算",
                            "0|0|0||0|0|0|0111/05/02|*|更正|更正||",
                            "0|0|0||1|23456789012|80|0111/05/01|*|拆除|拆除|核三|核三"));
}

TEST_F(ChangeList, GroupsAndNumbersItsRowsByStatementAndWorkArea) {
    chooseArea(WorkArea::NonConsumables);
    buy("6010101", "111/04/01", 1);
    buy("405010101", "111/04/04", 1);
    buy("5030101", "111/04/03", 1);
    buy("501010101", "111/04/02", 1);

    EXPECT_THAT(shown(statement(1).rows, {"Q", "編號"}),
                ElementsAre("4|6405010101", "5|6501010101", "5|65030101", "6|6010101"));
    // Statement 3 groups differently: 503 moves to 4 and 405 to 5. Within 5 the rows follow their
    // dates, 04/02 before 04/04, not their codes.
    EXPECT_THAT(shown(statement(3).rows, {"Q", "編號"}),
                ElementsAre("4|65030101", "5|6501010101", "5|6405010101", "6|6010101"));

    // Start and end are swapped so that no date can match; one placeholder row remains and the
    // page says so.
    const Report empty = statement(1, {secondQuarter.end, secondQuarter.start});
    EXPECT_THAT(shown(empty.rows, {"編號", "品名", "數量"}), ElementsAre("9999||0"));
    EXPECT_THAT(pagesOf(empty), HasSubstr("本期無增減"));
}

}  // namespace
}  // namespace vurevidi::periodic
