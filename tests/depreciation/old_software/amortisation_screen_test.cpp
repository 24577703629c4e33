/*
 * Drives the amortisation screen through its buttons, boxes and list against the six-item register
 * of OldSoftwareRegister, and checks both what is stored and what is printed. Edits on the list go
 * straight to the item table, where the tests read them back. A statement needs a valid year and
 * month first; printing it also narrows the list to the items it covers. The expected amounts for
 * May 114 follow from the table above the base fixture.
 */
#include "depreciation/old_software/screens/amortisation_screen.h"

#include "old_software_register.h"
#include "records/sources.h"

namespace vurevidi::old_software {
namespace {

class AmortisationScreenTest : public OldSoftwareRegister {
protected:
    // The base constructor has already written the six items. These three sources are the whole
    // list before the screen opens.
    AmortisationScreenTest() { propertySources.write(root, {{"校務基金"}, {"市有"}, {"代管資產一"}}); }

    // A message the print button raises must be announced with expect before this call. The chosen
    // statement stays chosen, so a retry needs the print button alone.
    void printStatement(const char* statement) {
        click(statement);
        click("開始列印");
    }
    // Reads the table, not the screen, by zero-based position: 4 is 0001-0005.
    const SoftwareItem& stored(std::size_t item) { return softwareItems(root).rows().at(item); }
};

TEST_F(AmortisationScreenTest, SourcesAndYearsAreAssignedOnTheList) {
    open<AmortisationScreen>();
    EXPECT_EQ(screen().windowTitle().toStdString(), "無形資產攤銷作業");
    EXPECT_THAT(entries("選擇「經費來源」"), ElementsAre("代管計畫", "市有", "校務基金"));
    // Three sources were written, so opening the screen has added one.
    EXPECT_EQ(propertySources(root).size(), 4u);
    EXPECT_THAT(cells("編號"),
                ElementsAre("0001-0001", "0001-0002", "0001-0003", "0001-0004", "0001-0005", "0001-0006"));

    // Each pick moves the selection down a row. Had it stayed on row 4, the second pick would have
    // replaced 市有 there.
    clickCell("編號", 4);
    pick("選擇「經費來源」", "市有");
    pick("選擇「經費來源」", "代管計畫");
    EXPECT_EQ(stored(4).源, "市有");
    EXPECT_EQ(stored(5).源, "代管計畫");
    clickCell("清除", 4);
    EXPECT_EQ(stored(4).源.trimmed(), "");
    EXPECT_EQ(cells("經費來源").at(4), "");
    typeCell("攤銷", 0, "5");
    EXPECT_EQ(stored(0).攤, 5);

    click("有攤銷");
    EXPECT_THAT(cells("編號"), ElementsAre("0001-0001", "0001-0002", "0001-0003", "0001-0004"));
    click("代管計畫");
    EXPECT_THAT(cells("編號"), ElementsAre("0001-0006"));
    click("全部");
    // Newest start first: 0004 of 114/05/31 leads and 0002 of 112/05/20 ends the list.
    click("依啟用日期排序");
    EXPECT_THAT(cells("編號"),
                ElementsAre("0001-0004", "0001-0001", "0001-0003", "0001-0006", "0001-0005", "0001-0002"));
}

TEST_F(AmortisationScreenTest, MayIsPrintedFromTheScreenAsWorkedOutByHand) {
    open<AmortisationScreen>();
    click("預覽");
    expect("應先設定「提列攤銷年月」!!");
    printStatement("增減結存表");
    type("年別：", "1a");
    pick("月份：", "05");
    expect("應先設定「提列攤銷年月」!!");
    click("開始列印");

    type("年別：", "114");
    EXPECT_EQ(text("自") + " " + text("至"), "0114/05/01 0114/05/31");
    printStatement("增減結存表");
    // Opening 1,000 + 12 + 2,300; out 42 + 12 of amortisation and the 2,300 disposed of; closing
    // 958 + 0 + 600. The item without a source and the custodial one are left out.
    EXPECT_THAT(printed().text(), HasSubstr("電腦軟體 | 套 | 4 | 3,312 | 1 | 600 | 1 | 2,354 | 4 | 1,558"));
    EXPECT_THAT(cells("編號"), ElementsAre("0001-0001", "0001-0002", "0001-0003", "0001-0004"));
    EXPECT_TRUE(root.files().exists(root.pathOf("old/無形11405.xls")));

    printStatement("增減表");
    const std::string list = printed().text();
    EXPECT_THAT(list, HasSubstr("0001-0004 | 文書處理 | 教務處 | 114/05/31 | 增 | 1 | 600 |"));
    EXPECT_THAT(list, HasSubstr("0001-0003 | 文書處理 | 教務處 | 114/03/15 | 減 |  |  | 1 | 2,300 | 毀損"));
    EXPECT_THAT(list, HasSubstr("| 軟體攤銷 |  |  |  |  |  |  | 54 |"));
    EXPECT_THAT(list, HasSubstr("| 合　　計 |  |  |  | 1 | 600 | 1 | 2,354 |"));

    click("分年度");
    printStatement("攤銷總表");
    const std::string summary = printed().text();
    // The columns are items started in 114 (1,000 + 600), earlier ones (12) and their sum.
    EXPECT_THAT(summary, HasSubstr("校務基金 | 原　　值 | 1,600 | 12 | 1,612"));
    EXPECT_THAT(summary, HasSubstr("本期攤銷 | 42 | 12 | 54"));
    EXPECT_THAT(summary, HasSubstr("帳面價值 | 1,558 | 0 | 1,558"));
    EXPECT_THAT(summary, HasSubstr("合　　計 | 原　　值 | 1,600 | 12 | 1,612"));

    // The custodial plans are amortised apart.
    click("分年度");
    click("代管計畫#2");
    printStatement("攤銷總表");
    // 360 over 12 months is 30; February to May makes 120 and leaves 240.
    EXPECT_THAT(printed().text(), HasSubstr("代管計畫 | 360 | 30 | 120 | 240"));
    EXPECT_THAT(cells("編號"), ElementsAre("0001-0006"));

    // At cost every item counts, with or without a source.
    click("尚不執行攤銷");
    EXPECT_FALSE(isVisible("攤銷總表"));
    EXPECT_FALSE(isVisible("選擇「經費來源」"));
    printStatement("增減結存表");
    // Opening is every cost but the new item's: 1,000 + 12 + 2,400 + 500 + 360 = 4,272. The
    // disposal leaves at 2,400, not at its book value of 2,300.
    EXPECT_THAT(printed().text(), HasSubstr("電腦軟體 | 套 | 6 | 4,272 | 1 | 600 | 1 | 2,400 | 6 | 2,472"));
    printStatement("增減表");
    EXPECT_THAT(printed().text(),
                HasSubstr("0001-0003 | 文書處理 | 教務處 | 114/05/10 | 減 |  |  | 1 | 2,400 |"));
    EXPECT_THAT(printed().text(),
                HasSubstr("0001-0004 | 文書處理 | 教務處 | 114/05/31 | 增 | 1 | 600 |  |  |  | 教育部"));
}

TEST_F(AmortisationScreenTest, WithoutASourceListTheCustodialPlansAreOfferedAndNoFileIsMade) {
    disk().remove(root.pathOf("old/來源.dbf"));
    open<AmortisationScreen>();
    EXPECT_THAT(entries("選擇「經費來源」"), ElementsAre("代管計畫"));
    type("年別：", "114");
    pick("月份：", "05");
    click("預覽");
    printStatement("增減結存表");
    // With the table present, opening the screen adds to it; here it must not be created.
    EXPECT_FALSE(root.hasTable("old/來源"));
    EXPECT_FALSE(root.files().exists(root.pathOf("old/無形11405.xls")));
}

}  // namespace
}  // namespace vurevidi::old_software
