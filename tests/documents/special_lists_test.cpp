/*
 * Prints the lists of the screening screen from small registers whose dates lie on or next to the
 * limits of a term. The tests set the term and the filters on the screen, click a list and compare
 * its rows, its heading or the workbook it makes. Filters stay set between clicks, so a later list
 * in a test builds on the earlier choices.
 */
#include "documents/document_register.h"
#include "documents/screens/screening_screen.h"
#include "records/real.h"

namespace vurevidi::documents {
namespace {

using SpecialLists = DocumentRegister;

TEST_F(SpecialLists, HandoverCountsWhatCameAndWentInTheTerm) {
    auto& ledger = ledgerTable(root, movables.area);
    ledger.append({.編號 = "201070101", .s1 = day(1, 1), .s4 = 900, .s6 = "增加"});
    ledger.append({.編號 = "201070101", .s1 = day(5, 1), .s4 = -900, .s6 = "減損"});
    ledger.append({.編號 = "201070102", .s1 = day(4, 1), .s4 = 70, .s6 = "增加"});
    ledger.append({.編號 = "201070103", .s1 = day(4, 1), .s4 = 5, .s6 = "增減"});
    buy({.quantity = 4});
    buy({.date = day(4, 1)});
    buy({.date = day(7, 1)});
    // Both ends of the term count. To the 4000 from before come 1000 for the purchase of 04/01 and
    // 2 x 100, making 1200. Piece 1 leaves on 06/30 at 1100, which with the 30 makes 1130, so 4070
    // remain. The purchase of 07/01 stays out.
    changeValue({1, 2}, 100, day(4, 2));
    changeValue({3, 3}, -30, day(4, 2));
    post("撥出", {1, 1}, {.date = day(6, 30)});
    open<ScreeningScreen>();
    type("開始日期", "0114/04/01");
    type("結束日期", "0114/06/30");
    click("首長財產移交清冊");
    EXPECT_THAT(printedRows({"編號", "上數", "增數", "減數", "本數", "上值", "增值", "減值", "本值"}),
                ElementsAre("201070101|1|0|1|0|900|0|900|0", "201070102|0|1|0|1|0|70|0|70",
                            "314010103|4|1|1|4|4000|1200|1130|4070"));
    EXPECT_EQ(variable("年"), "中華民國 0114/04/01 起至 0114/06/30 止");
}

TEST_F(SpecialLists, ScrappableIsWhatHasOutlivedItsLife) {
    // One year from 29 February ends on 0114/02/28, the last day asked for, so this piece is in;
    // the next one ends a day later and is out.
    buy({.date = Date::roc(113, 2, 29), .years = 1});
    buy({.date = Date::roc(113, 3, 1), .years = 1});
    buy({.date = Date::roc(100, 1, 1), .custodian = "王"});
    buy({.number = book, .date = Date::roc(100, 1, 1)});
    open<ScreeningScreen>();
    type("結束日期", "0114/02/28");
    click("可報廢財產清冊");
    EXPECT_THAT(printedRows({"保管", "廢日"}), ElementsAre("王|0104/01/01", "林|0114/02/28"));

    EXPECT_FALSE(isEnabled("指定如下表列"));
    click("依「保管人」篩取可報廢項目");
    pick("篩選結果", "林");
    // Books are left out unless 含圖書 is on, which is why the first list lacks one from the year
    // 100.
    clickAll({"含圖書", "不分頁", "可報廢財產清冊"});
    EXPECT_EQ(printedLayout(), "目錄_可報廢A");
    EXPECT_THAT(printedRows({"編號", "序1"}), ElementsAre("314010103|00001", "5030101|00001"));
    // Another way of filtering empties the table and takes back the choice that relied on it.
    click("存放地點");
    EXPECT_THAT(cells("數量"), IsEmpty());
    EXPECT_FALSE(isChecked("指定如下表列"));
}

TEST_F(SpecialLists, OfAnEmptyRegisterPrintTheirHeads) {
    open<ScreeningScreen>();
    for (const char* list : {"首長財產移交清冊", "可報廢財產清冊", "已報廢財產清冊"}) {
        click(list);
        EXPECT_THAT(printed().text(), AllOf(HasSubstr(list), HasSubstr("中華民國 0114/12/31 止")));
    }
    // With no holdings there are no labels, so the count stays at the three lists.
    click("列印財產標籤");
    EXPECT_EQ(desktop.prints.size(), 3);
}

TEST_F(DocumentsOfNonConsumables, ScrappedWorkbookHasEveryKindButTransfersOut) {
    // The time in use counts calendar months and ignores the day: June 112 to June 114 gives 2年0月,
    // though 06/20 to 06/01 falls short of it. July 113 to June 114 gives 0年11月.
    buy({.quantity = 4, .date = Date::roc(112, 6, 20)});
    buy({.number = cooler, .price = 70, .date = Date::roc(113, 7, 1)});
    post("贈與", {1, 2}, {.date = day(6, 1)});
    post("撥出", {3, 3}, {.date = day(6, 1)});
    postReduction(movables, 1, {1, 1}, {.減因 = "損失", .減日 = day(6, 1)});
    open<ScreeningScreen>();
    click("Excel");
    expect("處理完畢");
    click("已報廢財產清冊");
    const Workbook sheet = desktop.workbooks.at(0).book;
    const auto row = [&](int line) {
        std::string cells;
        for (const int column : {2, 4, 6, 7, 9}) cells += sheet.at({line, column}).text().utf8() + "|";
        return cells;
    };
    EXPECT_EQ(sheet.at({2, 1}), Value("非消耗品已報廢清冊"));
    // The class comes from the digit after the leading 6. Piece 3, transferred out, is missing, so
    // the total is 2000 + 70 = 2070.
    EXPECT_THAT((std::vector{row(4), row(5), row(6), row(7), row(8)}),
                ElementsAre("6314010103|個人電腦(禾光M3)|2|2000|2年0月|", "|第 3 類合計：|2|2000||",
                            "6501010603|冷(暖)氣機(禾光M3)|1|70|0年11月|", "|第 5 類合計：|1|70||",
                            "|總    計|3|2070||"));
    EXPECT_TRUE(sheet.lookAt({4, 4}).style.wrap);
    EXPECT_EQ(sheet.lookAt({7, 1}).bottom, CellLine::Medium);

    type("開始日期", "0114/07/01");
    expect("處理完畢");
    click("已報廢財產清冊");
    EXPECT_EQ(desktop.workbooks.at(1).book.lastRow(), 4);
}

}  // namespace
}  // namespace vurevidi::documents
