/*
 * Drives the foundation reports page with clicks and typed dates, on the register its base fixture
 * fills. A build writes the work tables, the query mode shows and edits them in a grid, and the
 * print mode prints them, so each later step depends on what the earlier ones left behind.
 */
#include "foundation/screens/foundation_screen.h"
#include "foundation_register.h"

namespace vurevidi::foundation {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ReportsPage : public FoundationRegister {
protected:
    ReportsPage() {
        fillRegister();
        open<FoundationScreen>();
        click("財團法人財產相關報表");
    }

    void buildFirstHalf() {
        click("製作報表");
        type("開始日期", "0114/01/01");
        type("結束日期", "0114/06/30");
        type("董事會通過日期", "0114/07/05");
        click("開始製作");
    }
};

TEST_F(ReportsPage, OpensEachModeWithWhatItNeeds) {
    EXPECT_TRUE(hasFocus("製作報表"));
    for (const char* closed : {"開始日期", "報表選項", "是否預覽列印", "開始製作"})
        EXPECT_FALSE(isEnabled(closed));

    click("製作報表");
    EXPECT_TRUE(hasFocus("開始日期"));
    EXPECT_FALSE(isEnabled("財產目錄總表"));
    EXPECT_FALSE(isEnabled("開始製作"));
    type("開始日期", "0114/01/01");
    EXPECT_TRUE(isEnabled("開始製作"));

    click("查詢報表");
    EXPECT_EQ(text("開始日期"), "");
    EXPECT_FALSE(isEnabled("開始日期"));
    EXPECT_FALSE(isEnabled("開始製作"));
    EXPECT_FALSE(isEnabled("是否預覽列印"));
    EXPECT_TRUE(isVisible("圖書設備清冊"));
    EXPECT_FALSE(isVisible("設備增加清冊"));

    click("列印報表");
    EXPECT_TRUE(isEnabled("是否預覽列印"));
    EXPECT_TRUE(isVisible("圖書增加清冊"));
    EXPECT_TRUE(isVisible("設備增加清冊"));
    click("是否預覽列印");
    EXPECT_TRUE(hasFocus("財產目錄總表"));

    click("重新設定");
    EXPECT_FALSE(isEnabled("財產目錄總表"));
    EXPECT_FALSE(isChecked("是否預覽列印"));
    EXPECT_TRUE(hasFocus("製作報表"));

    // A click on a free spot of the page starts it afresh.
    click("製作報表");
    type("開始日期", "0114/01/01");
    click("區分");
    EXPECT_EQ(text("開始日期"), "");
    EXPECT_FALSE(isEnabled("開始日期"));
    EXPECT_FALSE(isChecked("製作報表"));
}

TEST_F(ReportsPage, EndsThePeriodTodayWhenItsEndIsEarlier) {
    click("製作報表");
    type("開始日期", "0114/07/01");
    type("結束日期", "0114/06/30");
    click("開始製作");
    // The end 06/30 lies before the start 07/01, so the current day takes its place, and the
    // stored range carries the replaced date too.
    EXPECT_EQ(text("結束日期"), "0114/12/31");
    EXPECT_THAT(desktop.notices, ElementsAre("報表製作完畢!!"));
    EXPECT_EQ(settings(root).法人.utf8(), "申報範圍：自 0114/07/01 至 0114/12/31");
}

// What the clerk edits in the grid is printed; the summary's sixth row, once printed, is gone from the grid
// too.
TEST_F(ReportsPage, PrintsWhatTheQueryChanged) {
    buildFirstHalf();
    click("查詢報表");
    click("財產減少清冊");
    // The first row is the ledger line of 2010102, which has no building and hence no name; the
    // remark typed into row 0 belongs to it.
    EXPECT_THAT(cells("品名"), ElementsAre("", "電腦"));
    typeCell("備註", 0, "舊教室拆除");

    click("查詢報表");
    click("財產目錄總表");
    EXPECT_EQ(cells("項目").size(), 6U);
    // A zero shows as an empty cell, so only the 100,000 of the demolition and the 18,000 of one
    // computer appear.
    EXPECT_THAT(cells("減少"), ElementsAre("", "100,000", "", "18,000", "", ""));

    click("列印報表");
    click("是否預覽列印");
    click("財產減少清冊");
    EXPECT_TRUE(desktop.prints.back().previewed);
    EXPECT_THAT(printed().text(), HasSubstr("拆除 | 114/07/05 | 舊教室拆除"));
    EXPECT_TRUE(hasFocus("回主畫面"));
    // Printing the summary takes its sixth row away; without this click the query below would
    // still show six.
    click("財產目錄總表");

    click("財團法人財產相關報表");
    click("查詢報表");
    click("財產目錄總表");
    EXPECT_THAT(cells("項目"), ElementsAre("校地", "校舍建築", "圖書儀器", "設備", "基金"));

    click("查詢報表");
    click("圖書設備清冊");
    // Two holdings of books, two of computers and the value raise of 04/01 make five.
    EXPECT_EQ(cells("品名").size(), 5U);
}

}  // namespace
}  // namespace vurevidi::foundation
