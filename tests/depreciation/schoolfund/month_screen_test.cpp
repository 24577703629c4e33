/*
 * Drives the month-end screen as a user does: choose year and month, compute, print a statement,
 * then write the upload file. Those steps depend on each other in that order, and several tests
 * check that changing an earlier one withdraws the later ones. The fixture stores a register with
 * movements in March 114 and wraps the clicks in small helpers; messages are announced with
 * `expect` before the click that raises them. The last two tests cover the table that gives each
 * using unit its source of funds, and how it is copied to the holdings.
 */
#include "depreciation/schoolfund/screens/month_screen.h"

#include "depreciation/schoolfund/stored_register.h"

namespace vurevidi::schoolfund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* uploadButton = "產生「國有財產增減上傳檔案」";

/// In March 114: ten computers open at 5,000; two leave with 1,000, the other eight lose 80, and one comes in
/// at 1,234. A building goes from 5,800 to 5,700, and a parcel is bought for 90,000.
struct MonthEndScreen : StoredRegister {
    MonthEndScreen() {
        // Ten at 600 lose 100 a month from May 113 on. Ten months up to February bring 6,000 down
        // to 5,000, and the two scrapped ones leave with 1,200 - 200 = 1,000.
        buy(machine, 1, "113/04/15", 600);
        hold({1, 8});
        hold({9, 10});
        Reduction& scrapped = reduce({9, 10}, "114/03/10");
        scrapped.單價 = 600;
        scrapped.減損 = "不堪使用";
        scrapped.減核 = "總字1號";
        buy(machine, 2, "114/03/05", 1234);
        hold({11, 11});
        // 6,000 over 60 months is 100 a month; January and February bring it to 5,800.
        acquire(office, "113/12/20", 6000);
        ledger.back().s3 = 100.5_dec;
        acquire(parcel, "114/03/31", 90000);
        ledger.back().s2 = "奉准撥用";
        ledger.back().s3 = 12.5_dec;
        store();
        files.makeFolder(root.pathOf("out"));
    }

    void compute(const char* year, const char* month) {
        // A second call works on the screen that is already open, with whatever was ticked or
        // typed there before.
        if (!isOpen()) open<MonthScreen>();
        type("年別：", year);
        pick("月份：", month);
        click("個別財產折舊計算");
    }
    void print(int option) {
        find<Options>("Optiongroup2").option(option).click();
        click("報表列印");
    }
    void prepareUpload() {
        // The picker's answer must be set up before the click that opens the picker.
        desktop.expectPicker(root.pathOf("out"));
        click("指定路徑");
        pick("上屬單位", "教育部國教署");
    }
    std::map<std::string, std::string> uploaded() { return test::filesBelow(root.pathOf("out")); }
};

/// A record of X1's school fund for 114/03, from its property number on.
std::string record(const std::vector<Text>& fields) {
    // The sixteen widths add up to 327. With the 35 places of the head and the "C" after it, a
    // record has 363 places before its line end.
    constexpr std::array widths{22, 60, 10, 19, 7, 19, 19, 2, 19, 19, 50, 32, 10, 1, 19, 19};
    Text line = Text("11403X1").paddedRight(35) + "C";
    for (std::size_t field = 0; field < widths.size(); ++field)
        line += fields.at(field).paddedRight(widths[field]);
    return line.bytes() + "\r\n";
}

TEST_F(MonthEndScreen, LeadsFromTheRegisterToTheBalanceStatementAndTheUploadFile) {
    compute("114", "03");
    print(1);
    // The total line ties the others together: 10,800 + 91,234 - 1,000 - 180 = 100,854.
    for (const char* line :
         {"國有財產增減結存表", "校務基金 - 固定資產 (3-1)", "中華民國 0114/03/01 起至 0114/03/31 止",
          "機械及設備 | 件 | 10 | 5,000 | 1 | 1,234 | 2 | 1,000 | 80 | 9 | 5,154",
          "辦公房屋 | 棟 | 1 | 5,800 |  | 0 |  | 0 | 100 | 1 | 5,700", "公頃 |  | 0.001250 |  | 0.001250",
          "總　值 |  | 10,800 |  | 91,234 |  | 1,000 | 180 |  | 100,854", "機關首長"}) {
        EXPECT_THAT(printed().text(), HasSubstr(line));
    }

    print(2);
    // A real-property line's reason is the reason of the change, not a make.
    EXPECT_THAT(
        printed().text(),
        HasSubstr("1010101 0001 | 校地 |  |  |  |  | 114/03/31 | 1 | 90,000 |  |  | 12.50 | 奉准撥用 |"));
    prepareUpload();
    expect("上傳檔案製作完");
    click(uploadButton);
    const Text none = "0000000000000000000", one = "0000000000001000000";
    // Amounts and counts are written as 19 digits with the last six as decimals, so 90,000 becomes
    // 90000000000 and one piece 1000000. The parcel's 12.50 square metres go out in hectares:
    // 0.00125 gives 1250. Depreciation has records of its own, 100 for the building and 80 for the
    // computers.
    const std::string expected =
        record({"1010101", "校地", "", none, "1140331", one, "0000000090000000000", "00", none, none, "", "",
                "", "B", "0000000000000001250", none}) +
        record({"200000", "房屋折舊", "", none, "", none, none, "00", none, "0000000000100000000", "折舊", "",
                "", "B", none, none}) +
        record({"300000", "機械折舊", "", none, "", none, none, "00", none, "0000000000080000000", "折舊", "",
                "", "B", none, none}) +
        record({"3140101-03", "電腦", "台", "0000000000600000000", "1130415", none, none, "05",
                "0000000000002000000", "0000000001000000000", "不堪使用", "總字1號", "", "B", none, none}) +
        record({"3140101-03", "電腦", "台", "0000000001234000000", "1140305", one, "0000000001234000000",
                "05", none, none, "", "", "", "B", none, none});
    EXPECT_THAT(uploaded(), ElementsAre(testing::Pair("AS03X1_校務.TXT", expected)));
    EXPECT_THAT(desktop.viewed, ElementsAre(root.pathOf("out/AS03X1_校務.TXT")));
}

TEST_F(MonthEndScreen, TheUploadScalesAreasAndRoundsPrices) {
    buy(machine, 3, "099/01/05", 100.5_dec);
    hold({12, 13}, "代管資產");
    acquire(fence, "099/01/10", 6000);
    ledger.back().s3 = 12.34_dec;
    catalogue.push_back({"1010102", "道路"});
    acquire("1010102", "098/01/10", 9000);
    book("1010102", "099/01/20", "增減", -300);
    ledger.back().s3 = -0.5_dec;
    store();
    compute("99", "01");
    print(8);
    prepareUpload();
    expect("上傳檔案製作完");
    click(uploadButton);

    EXPECT_THAT(uploaded(), ElementsAre(testing::Key("AS01X1_公務.TXT")));
    // Only land is turned into hectares: the road's 0.5 gives 0.00005, written 50, while the fence
    // keeps 12.34, written 12340000. The road's decrease stands without its sign, in a20 instead
    // of a19.
    EXPECT_THAT(stored("sql/as", {"a1", "a4", "a5", "a9", "a19", "a20"}),
                ElementsAre("099|B|1010102|0990120|0000000000000000000|0000000000000000050",
                            "099|B|1110101|0990110|0000000000012340000|0000000000000000000",
                            "099|B|3140101-03|0990105|0000000000000000000|0000000000000000000"));
    EXPECT_EQ(stored("sql/as", {"a14"}).front(), "0000000000300000000");
    // The unit price of 100.5 is rounded to 101, but the total is that of the exact price: 2 x
    // 100.5 = 201, not 202.
    EXPECT_EQ(stored("sql/as", {"a8", "a11"}).back(), "0000000000101000000|0000000000201000000");
}

TEST_F(MonthEndScreen, ComputesNothingWithoutAYear) {
    open<MonthScreen>();
    EXPECT_FALSE(isEnabled("個別財產折舊計算"));
    pick("月份：", "02");
    const auto before = test::filesBelow(root.folder());
    for (const char* year : {" ", "0", "11a", "../", "2025"}) {
        type("年別：", year);
        expect("應先設定「提列折舊年月」!!");
        click("個別財產折舊計算");
    }
    expect("應先執行");
    click("報表列印");
    EXPECT_EQ(test::filesBelow(root.folder()), before);

    type("年別：", "113");
    // The month picked before the refused years still counts. Year 113 is 2024, a leap year, so
    // February ends on the 29th.
    EXPECT_EQ(text("自") + "-" + text("至"), "0113/02/01-0113/02/29");
}

TEST_F(MonthEndScreen, TheUploadFollowsTheLastListPrinted) {
    compute("114", "03");
    prepareUpload();
    print(6);
    EXPECT_EQ(text("uploadStatus"), "完成增減表：代管資產");
    EXPECT_THAT(printed().text(), HasSubstr("本月無增減"));
    click("增減表");
    expect("本月無增減資料");
    click(uploadButton);
    EXPECT_THAT(uploaded(), ElementsAre(testing::Pair("AS03X1_代管.TXT", "")));

    // Typing the year that is already there withdraws the list as well: the edit counts, not a
    // difference in value. The month comes last because it leaves the screen on April.
    const std::vector<Action> withdrawals{[&] { print(11); }, [&] { click("個別財產折舊計算"); },
                                          [&] { type("年別：", "114"); }, [&] { pick("月份：", "04"); }};
    for (const Action& withdraw : withdrawals) {
        click("個別財產折舊計算");
        print(2);
        ASSERT_TRUE(isEnabled(uploadButton));
        withdraw();
        EXPECT_FALSE(isEnabled(uploadButton));
        EXPECT_EQ(text("uploadStatus"), "須先完成增減表");
    }
    EXPECT_FALSE(isVisible("Optiongroup2"));
}

TEST_F(MonthEndScreen, ADateTypedOverAfterARunWithdrawsItsStatements) {
    compute("114", "03");
    // The second round builds on the first: the end date typed there is still in place, so its
    // heading runs from February to July.
    for (const auto& [box, date, heading] :
         {std::tuple{"至", "0114/07/31", "0114/03/01 起至 0114/07/31 止"},
          std::tuple{"自", "0114/02/01", "0114/02/01 起至 0114/07/31 止"}}) {
        print(2);
        ASSERT_TRUE(isEnabled(uploadButton));
        type(box, date);
        EXPECT_FALSE(isVisible("Optiongroup2")) << box;
        EXPECT_FALSE(isEnabled(uploadButton)) << box;
        EXPECT_EQ(text("uploadStatus"), "須先完成增減表");
        // The count shows that the refused click printed nothing, not even the former statement
        // again.
        const std::size_t printsBefore = desktop.prints.size();
        expect("應先執行「個別財產折舊計算」!!");
        click("報表列印");
        EXPECT_EQ(desktop.prints.size(), printsBefore);

        // The next run takes the typed period, and so do its statements.
        click("個別財產折舊計算");
        print(1);
        EXPECT_THAT(printed().text(), HasSubstr(heading));
    }
}

TEST_F(MonthEndScreen, TheUploadNeedsAnAuthorityAFolderAndAPlainCode) {
    compute("114", "03");
    print(2);
    // The three things that the upload needs are asked for one at a time: the authority first,
    // then the folder, then a usable code.
    click(uploadButton);
    EXPECT_TRUE(hasFocus("上屬單位"));
    pick("上屬單位", "教育部");
    // The drive that a first start stores is not on this computer: the folder is shown empty and asked for.
    EXPECT_EQ(text("指定路徑"), "");
    expect("請指定檔案「路徑」");
    click(uploadButton);
    EXPECT_TRUE(hasFocus("指定路徑"));

    // A cancelled picker keeps the stored folder, which is still asked for.
    desktop.expectPicker(std::nullopt);
    click("指定路徑");
    EXPECT_EQ(settings(root).上傳, "A:\\");
    expect("請指定檔案「路徑」");
    click(uploadButton);

    prepareUpload();
    updateSettings(root, [](Settings& unit) { unit.上傳代號 = "/../X"; });
    // A code with path characters must be refused before anything is written, so both the data
    // folder and the chosen one are compared.
    const auto before = test::filesBelow(root.folder());
    expect("上傳代號");
    click(uploadButton);
    EXPECT_EQ(test::filesBelow(root.folder()), before);
    EXPECT_THAT(uploaded(), ElementsAre());
    EXPECT_THAT(desktop.viewed, ElementsAre());
}

TEST_F(MonthEndScreen, TheExcelBoxCountsAlsoWhileItIsHidden) {
    compute("114", "03");
    EXPECT_FALSE(isVisible("Excel"));
    click("預覽");
    click("結存表");
    click("Excel");
    EXPECT_FALSE(isVisible("預覽"));
    click("調整");
    // The adjustment is added to the closing value of the line: 5,154 + 46 = 5,200, which the
    // first workbook shows in L17.
    type("機械設備", "46");
    // The box is ticked once. Options 14 and 8 still give workbooks, though the box does not show
    // for them.
    for (const int option : {1, 14, 8}) {
        expect("處理完畢");
        print(option);
    }
    EXPECT_EQ(desktop.workbooks.at(0).book.at("L17"), Value(5200));
    EXPECT_FALSE(isVisible("Excel"));

    // These three go to the printer in spite of the ticked box, so the number of workbooks stays
    // at 3.
    for (const int option : {10, 15, 3}) print(option);
    EXPECT_EQ(desktop.workbooks.size(), 3U);
    ASSERT_EQ(desktop.prints.size(), 3U);
    EXPECT_TRUE(desktop.prints.back().withDialog);
}

TEST_F(MonthEndScreen, OpeningBringsTheSourceMapInLineWithTheHoldings) {
    holdings[0].使用 = holdings[1].使用 = "A";
    holdings[1].來源 = "受贈";
    store();
    unitSources.write(root, {{"gone", "自籌"}, {"A", "補助"}});
    open<MonthScreen>();
    // The unit that no holding uses is dropped, A keeps its source, and the holding without a unit
    // is gathered under 未列單位.
    EXPECT_THAT(stored("old/對照", {"使用", "來源"}), ElementsAre("A|補助", "未列單位|"));
    // The first holding had no source and takes that of its unit; the second keeps its own 受贈.
    EXPECT_THAT(stored("d1/a7", {"使用", "來源"}), ElementsAre("A|補助", "A|受贈", "未列單位|"));
}

TEST_F(MonthEndScreen, SourcesAreAssignedUnitByUnitAndCopiedToTheHoldings) {
    for (std::size_t at = 0; const char* unit : {"A", "B", "C"}) holdings[at++].使用 = unit;
    holdings[0].來源 = holdings[1].來源 = "受贈";
    store();
    unitSources.write(root, {{"C", ""}, {"B", ""}, {"A", "舊"}});
    propertySources.write(root, {{"自籌"}, {"補助"}});
    open<MonthScreen>();

    click("檢查");
    // The check lists the units without a source, B and C, and leaves out A. A click assigns a
    // source and moves on to the next unit: B gets 自籌, C gets 補助, and the third click changes
    // nothing. Both stay listed although they now have a source.
    for (const int source : {0, 1, 0}) clickCell("選", source);
    EXPECT_THAT(cells("使用單位"), ElementsAre("B", "C"));
    EXPECT_THAT(stored("old/對照", {"來源"}), ElementsAre("補助", "自籌", "舊"));

    const auto copy = [&](Answer answer) {
        expect("確認讀入「經費來源」至系統資料??", answer);
        if (answer == Answer::Ok) expect("「經費來源」資料讀入完畢!!");
        click("讀入「財產來源」至系統資料");
        return stored("d1/a7", {"來源"});
    };
    EXPECT_THAT(copy(Answer::Cancel), ElementsAre("受贈", "受贈", ""));
    // By default only empty sources are filled, so C's holding alone changes.
    EXPECT_THAT(copy(Answer::Ok), ElementsAre("受贈", "受贈", "補助"));
    EXPECT_THAT(cells("使用單位"), ElementsAre("A", "B", "C"));
    // Clears the box that protects existing entries; the next copy then overwrites 受贈 too.
    click("既有欄位資料不修改");
    EXPECT_THAT(copy(Answer::Ok), ElementsAre("舊", "自籌", "補助"));

    expect("確認刪除「自籌」??");
    clickCell("刪", 0);
    // Moving down past the last row adds an empty one, which is saved when the screen closes.
    press(Qt::Key_Down);
    click("回主畫面");
    EXPECT_THAT(stored("old/來源", {"來源"}), ElementsAre("補助", ""));
}

}  // namespace
}  // namespace vurevidi::schoolfund
