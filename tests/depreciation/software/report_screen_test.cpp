#include "depreciation/software/screens/report_screen.h"
#include "depreciation/software/stored_register.h"

namespace vurevidi::software {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The register stored in a data root, with the voucher screen open on it.
struct SoftwareReports : StoredSoftwareRegister {
    SoftwareReports() {
        holdings[1].保管人 = "林";
        reduce("00003", "00003", 1, "112/03/10");
        store();
        open<ReportScreen>();
    }

    std::string copyCaption(std::size_t print) const {
        return desktop.prints.at(print).document.report().variables.at("public_聯").text().utf8();
    }
};

TEST_F(SoftwareReports, AVoucherPrintsOnceOrInEachChosenCopy) {
    EXPECT_FALSE(isEnabled("開始列印"));
    type("起始編號", "7001");
    ASSERT_TRUE(isEnabled("開始列印"));
    click("開始列印");
    ASSERT_EQ(desktop.prints.size(), 1U);
    EXPECT_EQ(copyCaption(0), "");
    EXPECT_TRUE(desktop.prints.back().withDialog);
    EXPECT_THAT(printed().text(), HasSubstr("電腦軟體增加單"));
    EXPECT_THAT(printed().text(), HasSubstr("2 | 1,000 | 2,000"));
    EXPECT_THAT(printed().text(), HasSubstr("填單日期：111年1月20日"));

    desktop.prints.clear();
    // The fourth copy alone leaves the unnumbered print ticked, and that is all that prints.
    for (const char* box : {"有第四聯", "第四聯", "開始列印"}) click(box);
    ASSERT_TRUE(isChecked("不分聯"));
    ASSERT_EQ(desktop.prints.size(), 1U);
    EXPECT_EQ(copyCaption(0), "");

    desktop.prints.clear();
    for (const char* box : {"不分聯", "開始列印"}) click(box);
    ASSERT_EQ(desktop.prints.size(), 4U);
    EXPECT_EQ(copyCaption(0), "第一聯");
    EXPECT_EQ(copyCaption(3), "第四聯");
    EXPECT_THAT(printed().text(), HasSubstr("本單一式四聯"));
}

TEST_F(SoftwareReports, TheNumbersTakeWhatIsTypedWhereTheClerkClicks) {
    click("起始編號");
    keys("7001");
    press(Qt::Key_Tab);
    EXPECT_TRUE(hasFocus("結束編號"));
    EXPECT_TRUE(isEnabled("開始列印"));
    keys("7001");
    click("開始列印");
    EXPECT_THAT(printed().text(), HasSubstr("2 | 1,000 | 2,000"));

    click("重新設定");
    EXPECT_EQ(text("起始編號"), "");
    click("起始編號");
    keys("7002");
    EXPECT_EQ(text("起始編號"), "7002");
}

TEST_F(SoftwareReports, TheReductionVoucherByDateShowsTheHoldingsValue) {
    type("起始編號", "7001");
    click("電腦軟體減損單");
    click("依「入帳日期」條件列印 ");
    EXPECT_FALSE(isEnabled("起始編號"));
    EXPECT_EQ(text("起始編號"), "");
    EXPECT_FALSE(isEnabled("開始列印"));
    type("開始日期", "0112/03/01");
    EXPECT_TRUE(isEnabled("開始列印"));
    type("結束日期", "0112/03/31");
    click("開始列印");
    // Fourteen months of 25 on the third copy by the end of March 112.
    EXPECT_THAT(printed().text(), HasSubstr("1 | 1,000 | 3 | 650"));
}

/// Dates typed for a voucher turn into the month of the last day when a statement is chosen, as it prints.
TEST_F(SoftwareReports, AStatementShowsTheMonthThatItPrints) {
    click("依「入帳日期」條件列印 ");
    type("開始日期", "0112/01/01");
    type("結束日期", "0112/12/31");
    click("電腦軟體增減結存表");
    EXPECT_EQ(text("開始日期") + "-" + text("結束日期"), "0112/12/01-0112/12/31");
}

TEST_F(SoftwareReports, AStatementCoversTheMonthOfTheDateTyped) {
    click("電腦軟體增減結存表");
    EXPECT_FALSE(isVisible("起始編號"));
    EXPECT_FALSE(isVisible("依「編號」條件列印"));
    EXPECT_FALSE(isVisible("不分聯"));
    type("開始日期", "0112/03/10");
    EXPECT_EQ(text("開始日期"), "0112/03/01");
    EXPECT_EQ(text("結束日期"), "0112/03/31");
    // Choosing the date selection again keeps the month.
    click("依「入帳日期」條件列印 ");
    EXPECT_EQ(text("結束日期"), "0112/03/31");
    click("預覽");
    click("開始列印");
    ASSERT_EQ(desktop.prints.size(), 1U);
    EXPECT_TRUE(desktop.prints.back().previewed);
    EXPECT_THAT(printed().text(), HasSubstr("總　　計"));
    EXPECT_TRUE(std::filesystem::exists(root.pathOf("old/112-03無形資產折舊.xls")));
    click("預覽");
    click("開始列印");
    EXPECT_TRUE(desktop.prints.back().withDialog);

    click("重新設定");
    expect("應先輸入「結束日期」!!");
    click("開始列印");
    EXPECT_EQ(desktop.prints.size(), 2U);

    click("電腦軟體增加單");
    EXPECT_TRUE(isVisible("起始編號"));
    EXPECT_FALSE(isEnabled("起始編號"));
    EXPECT_EQ(find<Options>("列印條件").choice(), 2);
}

}  // namespace
}  // namespace vurevidi::software
