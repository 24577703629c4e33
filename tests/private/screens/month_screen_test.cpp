#include "private/screens/month_screen.h"
#include "depreciation/schoolfund/stored_register.h"
#include "records/folders.h"
#include "register/real/building_sources.h"

namespace vurevidi::private_school {
namespace {

/// Two machines of 6,000 from 113/01/15 that wear 167 a month each down to 1,000.
struct PrivateMonthScreen : schoolfund::StoredRegister {
    PrivateMonthScreen() {
        updateSettings(root, [](Settings& school) {
            school.私 = true;
            school.殘 = 1;
        });
        buy(machine, 1, "113/01/15", 6000);
        hold({1, 2}, "行政管理");
        store();
        files.makeFolder(root.pathOf("upload"));
        storeFolder(root, &Settings::上傳, root.pathOf("upload"));
    }

    void computeMarch() {
        open<MonthScreen>();
        type("年別：", "114");
        pick("月份：", "03");
        click("個別財產折舊計算");
    }

    Path openingFile() { return root.pathOf("upload/期初攤提.csv"); }
};

TEST_F(PrivateMonthScreen, ComputesOnlyAChosenMonthAndOffersItsStatementsUntilAnotherIsChosen) {
    open<MonthScreen>();
    EXPECT_FALSE(isEnabled("個別財產折舊計算"));
    // A year that forms no date counts as none, and nothing is written.
    type("年別：", "../x");
    pick("月份：", "03");
    expect("應先設定「提列折舊年月」!!");
    click("個別財產折舊計算");
    EXPECT_FALSE(root.hasTable("old/折舊"));

    type("年別：", "114");
    pick("月份：", "03");
    EXPECT_EQ(text("自"), "0114/03/01");
    EXPECT_EQ(text("至"), "0114/03/31");
    EXPECT_FALSE(isVisible("結存表"));
    click("個別財產折舊計算");
    EXPECT_TRUE(root.files().exists(root.pathOf("old/11403.xls")));
    EXPECT_TRUE(isVisible("結存表"));
    EXPECT_TRUE(isEnabled("匯出「私校會計登帳」檔案"));

    click("結存表");
    click("報表列印");
    EXPECT_THAT(printed().text(),
                testing::HasSubstr("機械及設備 | 件 | 2 | 9,829 |  | 0 |  | 167 | 2 | 9,662"));

    // Another month hides the choice, and the file would carry March's figures under its date.
    pick("月份：", "04");
    EXPECT_FALSE(isVisible("結存表"));
    EXPECT_FALSE(isEnabled("匯出「私校會計登帳」檔案"));
}

TEST_F(PrivateMonthScreen, StepsAUnitsSourceByAClick) {
    open<MonthScreen>();
    // The machine has no using unit, so the map lists it as 未列單位, without a source.
    EXPECT_THAT(cells("使用單位"), testing::ElementsAre("未列單位"));
    std::vector<std::string> steps;
    for (int click = 0; click < 3; ++click) {
        clickCell("財產來源", 0);
        steps.push_back(cells("財產來源").at(0));
    }
    EXPECT_THAT(steps, testing::ElementsAre("行政管理", "教學訓輔", ""));
}

TEST_F(PrivateMonthScreen, ExportsTheOpeningAmortisationOnlyFromItsChoice) {
    computeMarch();
    // With another statement chosen the button writes nothing and says nothing.
    click("增減表");
    click("匯出「私校會計登帳」檔案");
    EXPECT_FALSE(root.files().exists(openingFile()));

    click("期初攤提表");
    expect("檔案匯出至「期初攤提.CSV」檔");
    click("匯出「私校會計登帳」檔案");
    EXPECT_THAT(root.files().read(openingFile()),
                testing::HasSubstr(Text("\"1349\",\"\",\"截至0114/03/01累計折舊\",\"\",0,2171").bytes()));
}

/// The first start stores the drive of another computer: it is shown empty and asked for.
TEST_F(PrivateMonthScreen, AsksForAnExportFolderThatIsNotHere) {
    updateSettings(root, [](Settings& school) { school.上傳 = "A:\\"; });
    computeMarch();
    EXPECT_EQ(text("指定路徑"), "");
    click("期初攤提表");
    expect("請指定檔案「路徑」");
    click("匯出「私校會計登帳」檔案");
    EXPECT_TRUE(hasFocus("指定路徑"));

    // A cancelled picker keeps the stored folder, which is still asked for.
    desktop.expectPicker(std::nullopt);
    click("指定路徑");
    EXPECT_EQ(settings(root).上傳, "A:\\");
    expect("請指定檔案「路徑」");
    click("匯出「私校會計登帳」檔案");
}

/// Under this regime the sources are the two that a click gives, and the building page offers them.
TEST_F(PrivateMonthScreen, TheSourcesOfTheMapAreTheBuildingPagesChoices) {
    acquire(office, "113/12/20", 1200000);
    store();
    open<MonthScreen>();
    // A source typed over the one that a click gave, from its first character on.
    clickCell("財產來源", 0);
    keys("體育館");
    press(Qt::Key_Return);
    EXPECT_THAT(cells("財產來源"), testing::ElementsAre("體育館"));
    click("回主畫面");
    EXPECT_THAT(real::buildingSourceChoices(*this),
                testing::IsSupersetOf({"行政管理", "教學訓輔", "體育館"}));
}

}  // namespace
}  // namespace vurevidi::private_school
