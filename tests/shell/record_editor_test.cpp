/*
 * Runs the property maintenance screen against a small prepared register and checks both what the
 * screen shows and what ends up in the tables. The fixture fills the tables, opens the screen and
 * leaves its 財產資料維護 view in front. Tests then act through the inherited driver by caption or
 * object name, and read the stored rows back through `linesOf`. Rows come back in table order,
 * while the grid sorts by number and serial, so a grid row and a stored row have different
 * positions.
 */
#include "shell/register_rows.h"
#include "shell/screens/maintenance/maintenance_screen.h"
#include "support/driver.h"

namespace vurevidi::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RecordEditor : public testing::Test, public Driver {
protected:
    RecordEditor() {
        tables.catalogue.append({.編號 = "399A", .品名 = "電腦"});
        tables.batches.append({.inx = 1, .編號 = "399A", .單價 = 1234.56789_dec});
        tables.holdings.append(onRange<Holding>(0, "599", {1, 1}));
        tables.holdings.append(onRange<Holding>(1, "399A", {4, 5}));
        tables.holdings.append(onRange<Holding>(1, "399A", {1, 3}));
        // Has a batch but no number: the grid leaves it out, yet it is a stored row until the
        // screen is left by 回主畫面.
        tables.holdings.append({.inx = 1});
        for (const char* reason : {"報廢", "變賣"})
            tables.reductions.append(onRange<Reduction>(1, "399A", {4, 5}, {.減因 = reason}));
        // Serials 1 to 5 span both 399A holdings but equal neither 1 to 3 nor 4 to 5, so neither
        // the count nor a deletion for 4 to 5 includes this row.
        tables.valueChanges.append(onRange<ValueChange>(1, "399A", {1, 5}, {.增因 = "整批"}));
        for (const char* reason : {"甲", "乙"})
            tables.valueChanges.append(onRange<ValueChange>(1, "399A", {4, 5}, {.增因 = reason}));
        open<shell::MaintenanceScreen>();
        click("財產資料維護");
    }

    MovableTables tables{root, WorkArea::General};
};

TEST_F(RecordEditor, FindsHoldingsByTheStartOfTheirNumberOrByBatch) {
    EXPECT_TRUE(hasFocus("sought"));
    EXPECT_THAT(cells("財產編號"), ElementsAre("399A 00001", "399A 00004", "599 00001"));
    type("sought", "39");
    EXPECT_EQ(text("count"), "既有資料筆數：    2");
    // The search respects case: 399a does not find 399A.
    type("sought", "399a");
    EXPECT_THAT(cells("財產編號"), IsEmpty());

    click("INX");
    type("sought", "1");
    EXPECT_THAT(cells("財產編號"), ElementsAre("399A 00001", "399A 00004"));
    // Text that is no number finds batch 0, the batch of the 599 holding.
    type("sought", "x");
    EXPECT_THAT(cells("財產編號"), ElementsAre("599 00001"));
    clickCell("財產編號", 0);
    EXPECT_TRUE(isEnabled("使用"));
    EXPECT_FALSE(isEnabled("單價")) << "the holding has no batch";
}

TEST_F(RecordEditor, WritesEachBoxAsItIsLeftAndAdjustsNothing) {
    clickCell("財產編號", 1);
    EXPECT_EQ(text("品名"), "電腦");
    // Entering and leaving the price unchanged must keep all five decimals, as 1234.56789 below
    // shows.
    click("單價");
    type("序號", "00002");
    type("編號", "9");
    type("存放", "庫房");
    click("次筆");
    type("核准#2", "核一");
    expect("數量");
    type("數量", "123456789");
    EXPECT_EQ(text("數量"), "2");
    click("保管");
    keys("王");
    clickCell("財產編號", 0);
    click("地點");
    keys("教室");
    // 教室 is still in the focused box; this click takes the focus away and so gets it written.
    click("廠商資料維護");

    EXPECT_THAT(linesOf(root, "d1/a7", {"inx", "序1", "數量", "保管", "地點"}),
                ElementsAre("0|00001|1||", "1|00002|2|王|", "1|00001|3||教室", "1||0||"));
    EXPECT_THAT(linesOf(root, "d1/a10", {"inx", "單價"}), ElementsAre("9|1234.56789"));
    // The holding moved from serial 4 to 2, but its reductions stay at 00004.
    EXPECT_THAT(linesOf(root, "d1/a8", {"序1", "地點"}), ElementsAre("00004|庫房", "00004|"));
    EXPECT_THAT(linesOf(root, "d1/a9", {"減核"}), ElementsAre("", "", "核一"));
}

TEST_F(RecordEditor, DeletesTheReductionOrTheValueChangeThatIsShown) {
    clickCell("財產編號", 1);
    EXPECT_EQ(text("valueChangeCount"), " 2");
    for (const char* reason : {"乙", "甲", "乙"}) {
        click("次筆");
        EXPECT_EQ(text("原因#3"), reason);
    }
    expect("確認刪除本筆增減??");
    click("增減刪除");
    EXPECT_EQ(text("valueChangeCount"), " 1");
    EXPECT_THAT(linesOf(root, "d1/a9", {"增因"}), ElementsAre("整批", "甲"));

    expect("確認刪除本筆減損??");
    click("減損刪除");
    EXPECT_EQ(text("原因#2"), "變賣");
}

TEST_F(RecordEditor, DeletesAHoldingWithTheRowsOfExactlyItsRange) {
    // With no holding chosen the buttons are enabled, and clicking them must change nothing.
    for (const char* button : {"本筆刪除", "減損刪除", "增減刪除", "次筆"}) click(button);
    clickCell("財產編號", 1);
    expect("確認刪除本筆資料??", Answer::Cancel);
    click("本筆刪除");
    EXPECT_EQ(tables.holdings.size(), 4U);
    expect("確認刪除本筆資料??");
    click("本筆刪除");

    EXPECT_THAT(cells("財產編號"), ElementsAre("399A 00001", "599 00001"));
    EXPECT_EQ(text("品名"), "");
    EXPECT_TRUE(tables.reductions.empty());
    EXPECT_THAT(linesOf(root, "d1/a9", {"增因"}), ElementsAre("整批"));
    EXPECT_EQ(tables.batches.size(), 1U);

    click("回主畫面");
    EXPECT_THAT(linesOf(root, "d1/a7", {"編號"}), ElementsAre("599", "399A"));
}

}  // namespace
}  // namespace vurevidi::test
