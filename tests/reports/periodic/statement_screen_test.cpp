/*
 * Drives the statement screen as a clerk would, and builds reports directly where just the layout
 * and headings matter. The tests follow a choice from the option, through the dates it asks for or
 * fills in, to the layout and text of the printout. Others check what the work area hides or
 * changes, how the exchange files get their period and name, and that a failed export is reported
 * instead of being shown as written.
 */
#include "reports/periodic/screens/statement_screen.h"

#include "reports/periodic/small_school.h"

namespace vurevidi::periodic {
namespace {

class Statements : public SmallSchool {
protected:
    std::string variable(const std::string& variableName) {
        return printed().report().variables.at(variableName).text().utf8();
    }
    std::string dates() { return text("開始") + "-" + text("結束"); }
};

TEST_F(Statements, PrintAQuartersBalanceFromTheScreen) {
    buy("314010101", "111/05/01", 25000, {1, 2});
    // Keys are compared as text, so this drops those that begin with 8 or 9. Opening the screen
    // has to supply the lacking rows, up to 18.
    categoryBalances(root).removeIf([](const CategoryBalance& row) { return row.inx >= "8"; });
    open<StatementScreen>();
    EXPECT_EQ(categoryBalances(root).size(), 18);
    EXPECT_TRUE(hasFocus("option1"));
    EXPECT_FALSE(isEnabled("開始列印") || isEnabled("開始") || isEnabled("結束"));

    click("option1");
    EXPECT_TRUE(isEnabled("開始") && isEnabled("結束"));
    click("option9");
    EXPECT_FALSE(isChecked("option1"));
    click("季報表");
    EXPECT_TRUE(hasFocus("開始"));
    // Just the start is typed; as a quarter was chosen, the end follows from it.
    type("開始", "0111/04/01");
    EXPECT_EQ(text("結束"), "0111/06/30");
    type("表單編號", "甲17");
    type("自設", "附設進修部");
    type("共計頁", "12");
    type("w31", "電腦教室");
    click("表頭加印「國有」二字");
    EXPECT_TRUE(settings(root).國有);
    click("開始列印");

    EXPECT_TRUE(desktop.prints.back().withDialog);
    // Two pieces at 25,000 make the 50,000, and the remark typed into w31 stands in the same row.
    for (const char* part :
         {"青嵐高中", "國有財產分類量值統計表(季報)", "中華民國 0111/04/01 起至 0111/06/30 止", "附設進修部",
          "甲17", "2 | 50,000 | 電腦教室", "機關首長", "共 12 頁"}) {
        EXPECT_THAT(printed().text(), HasSubstr(part));
    }

    click("是否預覽");
    click("是否用印");
    click("開始列印");
    EXPECT_TRUE(desktop.prints.back().previewed);
    EXPECT_THAT(printed().text(), Not(HasSubstr("機關首長")));

    // Typed after the last printing, so it has to be kept by leaving the screen and not by
    // printing.
    type("w44", "公務機車");
    click("回主畫面");
    open<StatementScreen>();
    EXPECT_EQ(text("w31") + text("w44"), "電腦教室公務機車");
}

TEST_F(Statements, CompleteThePeriod) {
    open<StatementScreen>();
    click("option5");
    // With neither date given, printing fills in the same day for both.
    click("開始列印");
    EXPECT_EQ(dates(), "0114/12/31-0114/12/31");
    EXPECT_EQ(variable("年"), "中華民國 0114/12/31");

    for (const char* oneDate : {"option15", "option16", "option17", "option20"}) {
        // Typed anew in each round, because the click empties it: these statements take an end
        // date alone.
        type("開始", "0111/01/01");
        click(oneDate);
        EXPECT_EQ(text("開始"), "");
        EXPECT_TRUE(hasFocus("結束"));
    }
    // option20 is still chosen from the loop, so this exchanges its 目錄_總a4 for the A3 layout.
    click("A3#2");
    click("開始列印");
    EXPECT_EQ(printed().report().layout, "目錄_總a3");
    click("option14");
    click("基金");
    click("開始列印");
    EXPECT_EQ(printed().report().layout, "目錄_財產號基金");
}

TEST_F(Statements, HaveTheirLayoutsTitlesAndHeadings) {
    const std::string span = "中華民國 0111/04/01 起至 0111/06/30 止";
    const std::string numbered = "111 年度第二期  (0111/04/01 起至 0111/06/30 止)";
    const std::string atEnd = "中華民國 0111/06/30 止";
    // One line per option, in order from 1 to 24: the layout, then the variables Z, 季 and 年. A
    // line put in or taken out shifts the options of those after it.
    const std::string expected[] = {
        "增減表a|增減季報表||" + span,
        "增減表a3a|增減季報表||" + numbered,
        "增減表_私a|增減季報表||" + span,
        "增減表_花|增減季報表||" + numbered,
        "增減結存|增減結存季報表||" + span,
        "增減結存_a3|增減結存報表|111 年度|" + span,
        "增減結存_數|增減結存季報表||" + span,
        "增減結存_法|增減結存季報表||" + span,
        "增減結存_量|分類量值統計表(季報)||" + span,
        "增減結存_小計|分類量值統計季報表|111 年度第二季|" + span,
        "zu_量值統計|2||" + numbered,
        "增減結存_私|增減結存季報表||" + span,
        "目錄_財產|2||" + span,
        "目錄_財產號|2||" + span,
        "目錄_總表A|2||" + atEnd,
        "目錄_總表小計A|2||" + atEnd,
        "目錄_盤存|2||至" + atEnd,
        "明細_zi|2||" + span,
        "增減結存_zi|分類量值統計表(季報)||" + span,
        "目錄_總a4|2||中華民國 111 年度",
        "增減表b4|增減季報表||" + span,
        "增減結存B4|增減結存季報表||" + span,
        "增減結存珍|增減結存季報表||" + span,
        "增減結存_屏|分類量值統計表(季報)||" + span,
    };
    for (int option = 1; const std::string& line : expected) {
        const Report report =
            buildStatement(root, {option++, secondQuarter, PeriodKind::Quarter, "", "二", "自設"});
        std::string got = report.layout;
        for (const char* each : {"Z", "季", "年"}) got += "|" + report.variables.at(each).text().utf8();
        EXPECT_EQ(got, line);
        // With no property registered, each layout has to fit on one page.
        EXPECT_EQ(Document(report, {}).pageCount(), 1) << report.layout;
    }
}

TEST_F(Statements, DependOnTheWorkArea) {
    open<StatementScreen>();
    for (const char* hidden : {"option3", "option12", "option23", "A4 規格不印「會計、首長」", "export",
                               "上屬單位", "資料別", "指定路徑"}) {
        EXPECT_FALSE(isVisible(hidden)) << hidden;
    }
    click("回主畫面");

    chooseArea(WorkArea::NonConsumables);
    open<StatementScreen>();
    EXPECT_TRUE(isVisible("option23"));
    click("A4 規格不印「會計、首長」");
    click("option5");
    click("開始列印");
    EXPECT_EQ(printed().report().layout, "增減結存_耗");
    EXPECT_THAT(printed().text(), testing::AllOf(HasSubstr("製表"), Not(HasSubstr("機關首長"))));
    // option6 prints on A3, where the choice to omit the seals, still switched on, has no effect.
    click("option6");
    click("開始列印");
    EXPECT_THAT(printed().text(), HasSubstr("機關首長")) << "A3 keeps every seal";

    chooseArea(WorkArea::Precious);
    EXPECT_EQ(statement(15).layout, "目錄_總表b");
}

TEST_F(Statements, LeadTheClerkToAnExchangeFile) {
    own(landTable, {.編號 = "101010101", .序 = "0001", .b05a = "4"});
    open<StatementScreen>();
    // No kind of file is chosen yet, so nothing is shown and the parcel stays as it was.
    click("確認產出檔案");
    EXPECT_THAT(desktop.viewed, ElementsAre());
    EXPECT_EQ(landTable(root, area())[0].b05a, "4");

    click("PB");
    EXPECT_FALSE(isVisible("月份："));
    type("年別：", "111");
    EXPECT_EQ(dates(), "-0111/12/31");
    click("PL");
    EXPECT_FALSE(isVisible("年別："));
    EXPECT_EQ(dates(), "-0114/12/31");
    click("PA");
    EXPECT_EQ(dates() + text("年別："), "-");
    // Year and month give the quarter that ends with the month: 99 and 06 become 0099/04/01 to
    // 0099/06/30.
    type("年別：", "99");
    pick("月份：", "06");
    EXPECT_EQ(dates(), "0099/04/01-0099/06/30");

    click("確認產出檔案");
    // The name holds the code A1234, set by SmallSchool, and the day 1141231.
    ASSERT_THAT(desktop.viewed, ElementsAre(root.folder() / "npa/PAA12340000000011412311100.TXT"));
    EXPECT_THAT(files.read(desktop.viewed[0]), testing::StartsWith("000001|PA01|X|099|06|"));
}

TEST_F(Statements, ReportAnExportOnlyWhenItWasWritten) {
    open<StatementScreen>();
    expect("檔案存放於「設備現況.xls」!!");
    click("「設備現況調查」資料轉檔");

    files.remove(root.folder() / "設備現況.xls");
    // A folder that is not empty now bears the file's name, so the file cannot be written.
    files.makeFolder(root.folder() / "設備現況.xls/held");
    expect("設備現況.xls");
    click("「設備現況調查」資料轉檔");
    EXPECT_EQ(desktop.messages.back().icon, Message::Icon::Stop);

    // A file in the place of the npa folder stops the exchange file in a similar way.
    files.write(root.folder() / "npa", "not a folder");
    click("PL");
    expect("npa");
    click("確認產出檔案");
    EXPECT_THAT(desktop.viewed, ElementsAre());
}

}  // namespace
}  // namespace vurevidi::periodic
