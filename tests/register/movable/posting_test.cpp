/*
 * Runs serial ranges through splits, transfers, value changes and reductions, then compares the
 * stored rows with literal lines. Posting on part of a holding splits it first, so the row order
 * in the expectations shows which part stayed in place and which was appended. The last test puts
 * the software tables through the same kinds of posting.
 */
#include "register/movable/posting.h"

#include "small_register.h"

namespace vurevidi::movable {
namespace {

using Posting = SmallRegister;

TEST_F(Posting, SplitKeepsTheFirstSerialsInTheRowAndAppendsTheRest) {
    // Part 4-6 of 1-10 leaves 1-3 in row 0 and appends 4-6 as row 1 and 7-10 as row 2, so 1 is
    // returned. A part that starts at the first serial stays in row 0.
    const struct {
        SerialRange part;
        RowId split;
        std::vector<std::string> holdings;
    } cases[]{{{1, 10}, 0, {"00001|00010|10"}},
              {{1, 1}, 0, {"00001|00001|1", "00002|00010|9"}},
              {{10, 10}, 1, {"00001|00009|9", "00010|00010|1"}},
              {{4, 6}, 1, {"00001|00003|3", "00004|00006|3", "00007|00010|4"}}};
    acquire(10, 1000);
    for (const auto& [part, split, holdings] : cases) {
        // Without a commit the split is undone at the end of each pass, so the next case finds
        // 1-10 whole in row 0 again.
        Transaction takenBack(root);
        EXPECT_EQ(splitOff(movables, 0, part), split);
        EXPECT_EQ(linesOf(movables.holdings, {"序1", "序2", "數量"}), holdings);
    }
    // The first range runs past serial 10; the second ends before it starts.
    for (const SerialRange outside : {SerialRange{9, 11}, {3, 2}})
        EXPECT_THAT([&] { splitOff(movables, 0, outside); }, failsWith("不在本筆財產的序號"));
}

TEST_F(Posting, EveryPartKeepsTheRemarkAndTheLastTransferUntilItIsTransferredAgain) {
    Entry entry = entryOf(10, 1000);
    entry.holding.memo = "備註";
    entry.holding.來源 = "校務基金";
    saveEntry(movables, entry);
    post("移動", {1, 10},
         {.date = day(4, 1), .voucherNumber = "M1", .unit = "教務處", .custodian = "陳", .place = "甲"});
    post("移動", {4, 6},
         {.date = day(5, 1), .voucherNumber = "M2", .unit = "圖書館", .custodian = "王", .place = "乙"});
    post("報廢", {6, 6}, {.date = day(6, 1)});

    // Row 1 held 4-6 until 6 was reduced: it kept 4-5, and 6 went to the end, behind 7-10.
    EXPECT_THAT(linesOf(movables.holdings, {"inx", "序1", "使用", "保管", "地點", "來源", "原使", "原保",
                                            "移日", "移號", "memo"}),
                ElementsAre("1|00001|教務處|陳|甲|校務基金|總務處|林|0114/04/01|M1|備註",
                            "1|00004|圖書館|王|乙|校務基金|教務處|陳|0114/05/01|M2|備註",
                            "1|00007|教務處|陳|甲|校務基金|總務處|林|0114/04/01|M1|備註",
                            "1|00006|圖書館|王|乙|校務基金|教務處|陳|0114/05/01|M2|備註"));
}

TEST_F(Posting, ValueChangesCoverLaterPartsAndOneRangeHasOnePerDay) {
    acquire(10, 8000);
    acquire(10, 9990, workstation);
    changeValue({1, 10}, 70, day(4, 1));
    // The same range on the same day replaces the 70, so one row with 50 remains.
    changeValue({1, 10}, 50, day(4, 1));
    changeValue({4, 10}, -20, day(6, 1));
    post("報廢", {9, 10}, {.date = day(5, 1)});

    EXPECT_THAT(linesOf(movables.valueChanges, {"inx", "序1", "序2", "數量", "增單", "使用"}),
                ElementsAre("1|00001|00010|10|50|總務處", "1|00004|00010|7|-20|總務處"));
    EXPECT_EQ(movables.currentUnitValue(movables.holdings[holdingWith(1)]), 850);
    EXPECT_EQ(movables.currentUnitValue(movables.holdings[holdingWith(1, workstation)]), 999);
    // The reduction counts the change of June too; a value at a date counts only earlier ones.
    EXPECT_THAT(linesOf(movables.reductions, {"inx", "序1", "序2", "數量", "減因", "單價"}),
                ElementsAre("1|00009|00010|2|報廢|830"));
    // Holding 4-8 has five units at 800 + 50. The June change falls on the date asked for, so it
    // is not yet counted.
    EXPECT_EQ(movables.valueBefore(movables.holdings[holdingWith(4)], day(6, 1)), 5 * 850);
    EXPECT_EQ(movables.valueBefore(movables.valueChanges[0], day(6, 2)), 10 * 850 - 7 * 20);
    EXPECT_EQ(movables.nextSerial(computer), 11);
}

TEST_F(Posting, SoftwareHasFourCustodyFields) {
    RangeRegister<SoftwareTables> software(root);
    saveEntry(software, {.holding = {.編號 = "7001010101",
                                     .序1 = "00001",
                                     .數量 = 4,
                                     .使用單位 = "甲",
                                     .使用人 = "乙",
                                     .保管單位 = "丙",
                                     .保管人 = "丁"},
                         .total = 103});
    // 103 over 4 copies puts 00001-00003 at 25 and 00004 at 28 in appended row 1, so serials 2-3
    // become row 2. Two fields change, but the old values of all four are kept.
    const RowId moved = postTransfer(software, 0, {2, 3}, {.使用單位 = "戊", .保管人 = "己"});
    postValueChange(software, moved, {2, 3}, {.增單 = 2.6_dec});
    postReduction(software, moved, {3, 3}, {});

    EXPECT_THAT(linesOf(software.holdings, {"inx", "序1", "使用單位", "保管人", "原使用單位", "原使用人",
                                            "原保管單位", "原保管人"}),
                ElementsAre("1|00001|甲|丁||||", "2|00004|甲|丁||||", "1|00002|戊|己|甲|乙|丙|丁",
                            "1|00003|戊|己|甲|乙|丙|丁"));
    EXPECT_THAT(linesOf(software.valueChanges, {"使用單位", "保管人"}), ElementsAre("戊|己"));
    // 25 plus the 2.6 posted on serials 2-3.
    EXPECT_THAT(linesOf(software.reductions, {"單價"}), ElementsAre("27.6"));
    // Row 1 is 00004, the sole holding of batch 2, so the batch at 28 goes with it.
    deleteHolding(software, 1);
    EXPECT_THAT(linesOf(software.batches, {"單價"}), ElementsAre("25"));
}

}  // namespace
}  // namespace vurevidi::movable
