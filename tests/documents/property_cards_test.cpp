/*
 * Fills a register with buy, changeValue and post, drives the card screen over it and compares the
 * layout and rows that come out. The screen keeps its choices from one click to the next, so the
 * steps inside a test depend on their order. One test follows amounts through a split, the other
 * the choice of holdings by name and date.
 */
#include "documents/document_register.h"
#include "documents/screens/card_screen.h"

namespace vurevidi::documents {
namespace {

using Cards = DocumentRegister;

TEST_F(Cards, AValueChangeReachesThePartsOfALaterSplit) {
    buy({.quantity = 3});
    // All three pieces gain 50 before the move splits off 2 and 3; only 3 then loses 20. So 3 goes
    // out at 1000 + 50 - 20 = 1030, while 2 stays at 1,050.
    changeValue({1, 3}, 50, day(4, 1));
    post("移動", {2, 3}, {.date = day(5, 1), .unit = "教務處", .custodian = "王"});
    changeValue({3, 3}, -20, day(6, 1));
    post("報廢", {3, 3}, {.date = day(7, 1)});
    // A row stored twice is one change.
    movables.reductions.append(Reduction(movables.reductions[0]));
    movables.valueChanges.append(ValueChange(movables.valueChanges[0]));
    open<CardScreen>();
    pick("單位選項1", "教務處");
    click("開始列印");
    EXPECT_THAT(desktop.prints, IsEmpty());
    EXPECT_EQ(root.read("sql/丙丁").size(), 2);

    clickAll({"分戶(丙式)卡", "開始列印"});
    EXPECT_EQ(printedLayout(), "丙丁");
    EXPECT_THAT(printedRows({"序", "數量", "金額", "減"}),
                ElementsAre("00002|1|1000|0", "00002|0|50|0", "00003|1|1000|0", "00003|0|50|0",
                            "00003|0|0|20", "00003|-1|0|1030"));
    EXPECT_THAT(printed().text(), AllOf(HasSubstr("丙式"), HasSubstr("1,050")));

    clickAll({"甲式財產卡", "開始列印"});
    EXPECT_THAT(printedRows({"序", "a", "a15"}), ElementsAre("00002|1|50"));
    clickAll({"含報廢", "開始列印"});
    EXPECT_THAT(printedRows({"序", "a", "減因"}), ElementsAre("00002|1|", "00003|3|報廢"));
}

TEST_F(Cards, AreSelectedByTheStartOfANameAndByEntryDate) {
    buy({.unit = "總務", .custodian = "林"});
    buy({.date = day(6, 1), .unit = "總務處", .custodian = "王"});
    buy({.unit = "教務處", .custodian = "王"});
    open<CardScreen>();
    clickAll({"保管(丁式)卡", "依財產項目"});
    pick("單位選項1", "總務");
    type("結束", "0114/01/01");
    click("開始列印");
    EXPECT_EQ(printedLayout(), "丙丁A");
    EXPECT_THAT(printedRows({"使用"}), ElementsAre("總務", "總務處"));

    click("保管人");
    EXPECT_THAT(entries("已選入單位"), IsEmpty());
    pick("單位選項1", "王");
    // 王 keeps the second and the third purchase; the start date then leaves only the second,
    // entered on 0114/06/01.
    type("開始", "0114/04/01");
    type("結束", "");
    click("開始列印");
    EXPECT_EQ(printedLayout(), "丙丁");
    EXPECT_THAT(printedRows({"序"}), ElementsAre("00002"));

    click("重新設定#2");
    EXPECT_THAT(entries("單位選項1"), ElementsAre("教務處", "總務", "總務處"));
    EXPECT_FALSE(isEnabled("開始列印"));
}

}  // namespace
}  // namespace vurevidi::documents
