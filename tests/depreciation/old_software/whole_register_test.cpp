#include "depreciation/old_software/screens/amortisation_screen.h"
#include "old_software_register.h"
#include "records/settings.h"
#include "records/sources.h"
#include "register/movable/small_register.h"
#include "register/old_software/screens/register_screen.h"

namespace vurevidi::old_software {
namespace {

using movable::linesOf;

/// One title, 會計系統, with three items entered on the register's screen at 31 December 114, one of them
/// destroyed in June 114, then given their sources and years on the amortisation screen:
///
/// | item | copies | cost   | started   | using unit | source   | years | monthly | last  | disposed  |
/// |------|--------|--------|-----------|------------|----------|-------|---------|-------|-----------|
/// | 0001 | 2      | 24,000 | 113/03/15 | 會計室     | 校務基金 | 2     | 1,000   | 1,000 | held      |
/// | 0002 | 1      | 10,000 | 113/08/20 | 教務處     | 市有     | 2     | 417     | 409   | 114/06/10 |
/// | 0003 | 3      | 7,000  | 114/02/10 | 教務處     | 校務基金 | 3     | 194     | 210   | held      |
///
/// 417 = ROUND(10,000 / 24) and 409 = 10,000 - 417 x 23; 194 = ROUND(7,000 / 36) and 210 = 7,000 - 194 x 35.
/// Each item is amortised from the month after its start: 0001 from April 113, 0002 from September 113,
/// 0003 from March 114.
class WholeOldRegister : public testing::Test, public test::Driver {
protected:
    WholeOldRegister() { propertySources.write(root, {{"校務基金"}, {"市有"}}); }

    void saveItem() {
        expect("確認正確存檔??");
        click("存檔細目");
    }

    /// The title and its three items, all held, then the second one destroyed.
    void registerThreeItems() {
        open<RegisterScreen>();
        pick("軟體別", "應用軟體");
        type("名稱", "會計系統");
        type("功能", "帳務");
        expect("確認正確存檔??");
        click("存檔軟體");

        click("新增資料");
        type("數量", "2");
        type("總金額", "24000");
        type("啟用日期", "0113/03/15");
        type("保管單位", "總務處");
        type("保管人", "王");
        type("使用單位", "會計室");
        type("使用人", "陳");
        type("增加單號", "113001");
        type("傳票用字", "支");
        type("傳票用號", "5");
        saveItem();

        // Without a using unit or a person using, the custodian's stand in.
        click("新增資料");
        type("總金額", "10000");
        type("啟用日期", "0113/08/20");
        type("保管單位", "教務處");
        type("保管人", "李");
        saveItem();

        click("新增資料");
        EXPECT_EQ(text("序號"), "0003");
        type("數量", "3");
        type("總金額", "7000");
        type("啟用日期", "0114/02/10");
        type("保管單位", "總務處");
        type("保管人", "王");
        type("使用單位", "教務處");
        type("使用人", "林");
        type("經費補助", "教育部補助款");
        type("增加單號", "114002");
        saveItem();

        clickCell("序號", 1);
        EXPECT_EQ(text("總金額"), "10,000");
        type("處理日期", "0114/06/10");
        pick("減損原因", "毀損");
        saveItem();
        EXPECT_THAT(linesOf(softwareItems(root), {"序", "數量", "總價", "啟用", "減日", "減損", "使用單位",
                                                  "使用人", "補助", "補金"}),
                    ElementsAre("0001|2|24000|0113/03/15|||會計室|陳||0",
                                "0002|1|10000|0113/08/20|0114/06/10|毀損|教務處|李||0",
                                "0003|3|7000|0114/02/10|||教務處|林|教育部補助款|7000"));
    }

    /// Opens the amortisation screen, which gives every item 2 years, and sets the sources and the third
    /// item's 3 years on its list.
    void assignSourcesAndYears() {
        open<AmortisationScreen>();
        EXPECT_THAT(linesOf(softwareItems(root), {"攤"}), ElementsAre("2", "2", "2"));
        EXPECT_THAT(cells("編號"), ElementsAre("0001-0001", "0001-0002", "0001-0003"));
        clickCell("編號", 0);
        pick("選擇「經費來源」", "校務基金");
        pick("選擇「經費來源」", "市有");
        pick("選擇「經費來源」", "校務基金");
        typeCell("攤銷", 2, "3");
        EXPECT_THAT(linesOf(softwareItems(root), {"源", "攤"}),
                    ElementsAre("校務基金|2", "市有|2", "校務基金|3"));
    }

    void print(const char* statement) {
        click(statement);
        click("開始列印");
    }
};

TEST_F(WholeOldRegister, OneTitleGoesThroughEveryDocumentAndJunesStatements) {
    registerThreeItems();

    // The directory leaves the destroyed item out by default; by using unit with it, 教務處 holds 0002 and
    // 0003 (4 copies, 17,000) and 會計室 holds 0001 (2 copies, 24,000).
    click("軟體目錄");
    click("預覽列印");
    click("開始列印");
    EXPECT_EQ(printed().report().layout, "軟體_目錄");
    EXPECT_THAT(linesOf(printed().report().rows, {"INX", "序", "總價"}),
                ElementsAre("|0001|24000", "|0003|7000"));
    EXPECT_THAT(printed().text(), HasSubstr("合　計 | 5 | 31,000 |"));
    click("不含報廢");
    click("使用單位#2");
    click("開始列印");
    EXPECT_THAT(linesOf(printed().report().rows, {"INX", "編號_a", "名稱", "序", "數量", "總價"}),
                ElementsAre("使用單位：教務處|0001|會計系統|0002|1|10000",
                            "使用單位：教務處|0001|會計系統|0003|3|7000",
                            "使用單位：會計室|0001|會計系統|0001|2|24000"));
    EXPECT_THAT(printed().text(), HasSubstr("小　計 | 4 | 17,000 |"));
    EXPECT_THAT(printed().text(), HasSubstr("小　計 | 2 | 24,000 |"));
    EXPECT_THAT(printed().text(), HasSubstr("合　計 | 6 | 41,000 |"));

    // The increase voucher over both years has the two held items, 教務處's first, each on a voucher of its
    // own since they differ in using unit, person using and number.
    click("增加單");
    type("開始", "0113/01/01");
    click("開始列印");
    EXPECT_EQ(text("結束"), "0114/12/31");
    EXPECT_EQ(printed().report().layout, "無_增加單");
    EXPECT_THAT(linesOf(printed().report().rows,
                        {"啟用", "號", "數量", "總價", "使用單位", "使用人", "新號", "傳票", "補助"}),
                ElementsAre("0114/02/10|0001 - 0003|3|7000|教務處|林|114002||教育部補助款",
                            "0113/03/15|0001 - 0001|2|24000|會計室|陳|113001|支5|"));
    EXPECT_THAT(printed().text(), HasSubstr("合　計 | 3 | 7,000 |"));
    EXPECT_THAT(printed().text(), HasSubstr("合　計 | 2 | 24,000 |"));

    // The reduction voucher, on the default 2 years since the item has none yet: 417 a month over the nine
    // months September 113 to May 114 is 3,753, which leaves 6,247 of 10,000. From August 113 to June 114 is
    // 10 months.
    click("減損單");
    click("開始列印");
    EXPECT_EQ(settings(root).攤, 2);
    EXPECT_EQ(printed().report().layout, "無_減損單");
    EXPECT_THAT(linesOf(printed().report().rows,
                        {"號", "使用單位", "減日", "總月", "攤", "折月", "折末", "舊月", "帳"}),
                ElementsAre("0001 - 0002|教務處|0114/06/10|24|0|417|409|10|6247"));
    EXPECT_THAT(printed().text(), HasSubstr("合　計 | 1 | 10,000 |  |  |  |  | 6,247 |"));

    // Additions by using unit, then the disposal, which is a credit only.
    desktop.expectPicker(root.folder());
    expect("「電腦軟體」檔案製作完畢!!");
    click("匯出會計檔案");
    EXPECT_EQ(disk().read(root.folder() / "電腦軟體.csv"),
              Text("序,編號,科目,摘要,單位,借,貸,項目\r\n"
                   "1,\"1421\",\"\",\"0001 - 0003會計系統  3 套\",\"教務處\",7000,0,\"教育部補助款\"\r\n"
                   "2,\"1421\",\"\",\"0001 - 0001會計系統  2 套\",\"會計室\",24000,0,\"\"\r\n"
                   "3,\"1421\",\"\",\"0001 - 0002會計系統  1 套 毀損\",\"教務處\",0,10000,\"\"\r\n")
                  .bytes());

    // The custody card of the third item.
    clickCell("序號", 2);
    type("填表人", "張");
    expect("是否「預覽列印」本筆財產卡??", Answer::Yes);
    click("列印保管單");
    EXPECT_EQ(printed().report().layout, "軟體");
    EXPECT_THAT(linesOf(printed().report().rows, {"編號_a", "名稱", "別", "功能", "序", "數量", "總價",
                                                  "保管人", "使用單位", "補助", "補金"}),
                ElementsAre("0001|會計系統|應用軟體|帳務|0003|3|7000|王|教務處|教育部補助款|7000"));
    EXPECT_EQ(printed().report().variables.at("人").text().utf8(), "張");
    EXPECT_EQ(printed().report().variables.at("單").text(), settings(root).經辦單位.trimmed());
    click("回主畫面");

    assignSourcesAndYears();
    type("年別：", "114");
    pick("月份：", "06");
    click("預覽");

    // June 114, item by item (opening 上月 -> closing 本月, in months amortised at the end):
    //   0001: 15 months at 1,000 by June: 10,000 -> 9,000
    //   0002: 10 months at 417 by June; it opens at 409 + 417 x 14 = 6,247 and leaves with it
    //   0003: 4 months at 194 by June: 6,418 -> 6,224
    // Opening 6 copies and 22,665; 1 copy out; 1,000 + 6,247 + 194 = 7,441 out; closing 5 copies and 15,224.
    print("增減結存表");
    EXPECT_EQ(printed().report().layout, "無_增減結存");
    EXPECT_EQ(balanceLine(storedCells(root)), "6 22665 0 0 1 7441 5 15224");
    EXPECT_THAT(printed().text(), HasSubstr("電腦軟體 | 套 | 6 | 22,665 | 0 | 0 | 1 | 7,441 | 5 | 15,224"));
    EXPECT_THAT(cells("編號"), ElementsAre("0001-0001", "0001-0002", "0001-0003"));
    EXPECT_TRUE(root.files().exists(root.pathOf("old/無形11406.xls")));

    // The list: the destroyed item's book value, then the month's amortisation of the two held items.
    print("增減表");
    EXPECT_THAT(
        linesOf(printed().report().rows, {"區", "號", "名稱", "增", "減", "總價", "減值", "行"}),
        ElementsAre("減|0001-0002|會計系統|0|1|0|6247|", "||軟體攤銷|0|0|0|1194|", "|||0|1|0|7441|合計"));

    // The summary by source and year: 0003 was started in 114 (7,000, 194 this month, 776 so far, 6,224
    // left), 0001 before it (24,000, 1,000, 15,000, 9,000). 市有's only item left in the month: nothing of it
    // stays and its book value counts as no amortisation.
    click("分年度");
    print("攤銷總表");
    EXPECT_EQ(printed().report().layout, "無_總a");
    EXPECT_THAT(printed().text(), HasSubstr("累計攤銷 | 776 | 15,000 | 15,776"));
    EXPECT_THAT(
        linesOf(printed().report().rows, {"來源", "b1a", "b1b", "b1c", "b1d", "b2a", "b2b", "b2c", "b2d",
                                          "b3a", "b3b", "b3c", "b3d", "ba", "bb", "bc", "bd", "行"}),
        ElementsAre("市有|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|",
                    "校務基金|31000|1194|15776|15224|7000|194|776|6224|24000|1000|15000|9000|31000|"
                    "1194|15776|15224|",
                    "|31000|1194|15776|15224|7000|194|776|6224|24000|1000|15000|9000|31000|1194|15776|"
                    "15224|合計"));
}

TEST_F(WholeOldRegister, EachMonthsClosingOf114IsTheNextOpening) {
    registerThreeItems();
    click("回主畫面");
    assignSourcesAndYears();

    // Book values at each month's end: 0001 loses 1,000 a month from 15,000 at the end of 113; 0002 loses 417
    // from 8,332 (four months gone) until it leaves in June; 0003 comes in at 7,000 in February and loses 194
    // a month from March.
    //
    // | month | 0001   | 0002  | 0003  | closing | out of value            |
    // |-------|--------|-------|-------|---------|-------------------------|
    // | 12/113| 15,000 | 8,332 |       | 23,332  |                         |
    // | 1     | 14,000 | 7,915 |       | 21,915  | 1,000 + 417             |
    // | 2     | 13,000 | 7,498 | 7,000 | 27,498  | 1,000 + 417; 7,000 in   |
    // | 3     | 12,000 | 7,081 | 6,806 | 25,887  | 1,000 + 417 + 194       |
    // | 4     | 11,000 | 6,664 | 6,612 | 24,276  | 1,611                   |
    // | 5     | 10,000 | 6,247 | 6,418 | 22,665  | 1,611                   |
    // | 6     | 9,000  | out   | 6,224 | 15,224  | 1,000 + 6,247 + 194     |
    // | 7     | 8,000  |       | 6,030 | 14,030  | 1,000 + 194             |
    // | ...   |        |       |       |         | 1,194 each month        |
    // | 12    | 3,000  |       | 5,060 | 8,060   | 1,194                   |
    //
    // Cells: opening copies and value, added copies and value, copies and value out, closing copies and
    // value.
    const std::vector<std::string> expected{
        "3 23332 0 0 0 1417 3 21915", "3 21915 3 7000 0 1417 6 27498", "6 27498 0 0 0 1611 6 25887",
        "6 25887 0 0 0 1611 6 24276", "6 24276 0 0 0 1611 6 22665",    "6 22665 0 0 1 7441 5 15224",
        "5 15224 0 0 0 1194 5 14030", "5 14030 0 0 0 1194 5 12836",    "5 12836 0 0 0 1194 5 11642",
        "5 11642 0 0 0 1194 5 10448", "5 10448 0 0 0 1194 5 9254",     "5 9254 0 0 0 1194 5 8060"};
    const std::vector<ListedItem> items = itemList(root, Shown::Amortised, false);
    std::vector<std::string> months;
    BalanceCells last;
    for (int month = 1; month <= 12; ++month) {
        BalanceCells cells;
        fillBalanceCells(cells, amortisedRun(items, monthOf(114, month), false), monthOf(114, month).period,
                         false);
        months.push_back(balanceLine(cells));
        const auto at = [&](char column, const char* code) { return cells.cell(column, code); };
        EXPECT_EQ(at('a', "11") + at('c', "11") - at('e', "11"), at('g', "11")) << month;
        EXPECT_EQ(at('b', "1") + at('d', "1") - at('f', "1"), at('h', "1")) << month;
        if (month > 1) {
            EXPECT_EQ(at('a', "11"), last.cell('g', "11")) << month;
            EXPECT_EQ(at('b', "1"), last.cell('h', "1")) << month;
        }
        last = cells;
    }
    EXPECT_EQ(months, expected);
}

}  // namespace
}  // namespace vurevidi::old_software
