/*
 * Takes holdings through scrapping from end to end. The approval screen and the screening screen
 * put rows into a ScrappingQueue, and entering those rows turns them into reductions and splits
 * the holdings; a 報廢 verdict in the screening makes the reduction directly. The tests act on the
 * screens and then read the queue, the reductions and the holdings to see what was stored. Dialogs
 * are announced with expect before the click that opens them, in the order in which they appear.
 * Several saves are made twice, to show that the second adds no second row.
 */
#include "documents/document_register.h"
#include "documents/scrapping/approval.h"
#include "documents/scrapping/approval_sheets.h"
#include "documents/screens/approval_screen.h"
#include "documents/screens/list_screen.h"
#include "documents/screens/screening_screen.h"
#include "records/real.h"

namespace vurevidi::documents {
namespace {

/// Every service life that began then is over.
const Date longAgo = Date::roc(100, 3, 31);

// Holds the steps that several tests share. The save helpers announce their own dialogs, so a
// caller must not announce them again.
class Scrapping : public DocumentRegister {
protected:
    using DocumentRegister::DocumentRegister;

    std::vector<std::string> queued(const std::vector<std::string>& fields) {
        return linesOf(queue.rows, fields);
    }
    // Fits only an entry that passes the checks. One that is refused brings up another message or
    // none, so those tests click 正確存檔 themselves.
    void saveEntry() {
        expect("確認正確存檔??");
        click("正確存檔");
    }
    void enterSerials(const Words& first, const Words& quantity) {
        type("異動序號", first);
        type("異動數量", quantity);
    }
    void screenHoldingsOf(const Words& custodian) {
        open<ScreeningScreen>();
        click("依「保管人」篩取可報廢項目");
        pick("篩選結果", custodian);
    }
    void saveVerdicts() {
        expect("確認正確存檔??");
        expect("處理完成!!");
        click("呈核 or 報廢存檔");
    }

    // Shares root and area with movables, which the base class has built by then, so screens and
    // checks work on one register.
    ScrappingQueue queue{root, movables.area};
};

class ScrappingInArea : public testing::WithParamInterface<WorkArea>, public Scrapping {
protected:
    // GetParam can be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    ScrappingInArea() : Scrapping(GetParam()) {}

    // Non-consumables carry a leading 6 in the queue and on paper, while the reductions hold the
    // number without it: 6314010103 becomes 314010103.
    const std::string six = GetParam() == WorkArea::NonConsumables ? "6" : "";
};

// The folder name becomes the end of the test's name, which GoogleTest requires to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ScrappingInArea, testing::Values(WorkArea::General, WorkArea::NonConsumables),
                         [](const auto& area) { return folderOf(area.param); });

TEST_P(ScrappingInArea, GoesFromTheScreeningToTheScrappedList) {
    buy({.quantity = 10, .price = 800, .date = longAgo});
    buy({});
    // Each piece is now worth 800 + 50 - 20 = 830, so the ten come to 8,300 and the three queued
    // below to 2,490.
    changeValue({1, 10}, 50, day(1, 1));
    changeValue({1, 10}, -20, day(2, 1));
    screenHoldingsOf("林");
    EXPECT_THAT(cells("編號-序號"), ElementsAre("314010103  00001~00010"));
    EXPECT_THAT(cells("總價"), ElementsAre("8,300"));
    click("回主畫面");

    open<ApprovalScreen>();
    type("關鍵字", "個人");
    pick("關鍵字結果", "個人電腦");
    clickCell("序號", 0);
    EXPECT_EQ(text("可報廢日"), "0104/03/31");
    // Serial 3 and quantity 3 become the range that ends at 3 + 3 - 1 = 5. The second save of the
    // same range leaves one row.
    enterSerials("3", "3");
    type("報損原因", "故障");
    saveEntry();
    saveEntry();
    EXPECT_THAT(queued({"編號", "序", "數量", "總價", "使用", "型式", "區分"}),
                ElementsAre(six + "314010103|00003-00005|3|2490|總務處  林|禾光M3|2"));
    EXPECT_EQ(text("既有資料筆數"), "既有資料筆數：   1");
    click("列印毀損報廢單");
    EXPECT_THAT(printed().text(),
                AllOf(HasSubstr("00003-00005"), HasSubstr("2,490"), HasSubstr("故障"), HasSubstr("禾光M3")));

    click("展開視窗");
    type("繳存地點", "庫房");
    type("核准文號", "總字1號");
    clickCell("入異動", 0);
    EXPECT_THAT(cells("存放地點"), ElementsAre("庫房"));
    expect("確認將指定「報廢呈核」錄入「異動 (報廢)」檔??");
    expect("指定資料轉錄完畢!!");
    click("將指定「報廢呈核」錄入「異動」");
    EXPECT_FALSE(isVisible("異動日期"));
    // Cutting 3 to 5 out of 1 to 10 leaves a holding on either side; 11 is the second purchase.
    EXPECT_THAT(cells("序號"), ElementsAre("00001-00002", "00006-00010", "00011-00011"));
    click("回主畫面");
    root.closeAll();
    EXPECT_THAT(queued({"序"}), IsEmpty());
    EXPECT_THAT(
        linesOf(movables.reductions, {"編號", "序1", "序2", "數量", "減因", "減日", "減核", "地點", "單價"}),
        ElementsAre("314010103|00003|00005|3|報廢|0114/12/31|總字1號|庫房|830"));

    open<ScreeningScreen>();
    click("已報廢財產清冊");
    EXPECT_THAT(printed().text(), HasSubstr(" " + six + "314010103 | 00003～00005"));
    click("回主畫面");
    open<ListScreen>();
    clickAll({"盤點", "開始列印"});
    EXPECT_THAT(printedRows({"序1", "序2"}), ElementsAre("00001|00002", "00006|00010", "00011|00011"));
}

TEST_P(ScrappingInArea, VerdictsTouchOnlyTheirOwnNumber) {
    // One number is the other with an A added, so comparing beginnings would mix them up. The row
    // queued for 501010603A has to outlive both verdicts on 501010603.
    buy({.number = smallCooler, .date = longAgo, .custodian = "王"});
    buy({.number = cooler, .quantity = 3, .price = 33.33336_dec, .date = longAgo});
    postReduction(movables, 0, {1, 1}, {.減日 = day(1, 1)});
    queue.rows.append({.編號 = six + smallCooler, .序 = "00001"});
    screenHoldingsOf("林");
    click("呈核 or 報廢存檔");
    clickCell("呈核", 0);
    saveVerdicts();
    saveVerdicts();
    // 3 x 33.33336 = 100.00008 is queued as 100. The reduction below rounds the price to four
    // decimals, 33.3334, and the labels show it in full.
    EXPECT_THAT(queued({"編號", "序", "總價", "原因", "年限"}),
                ElementsAre(six + "501010603A|00001|0||0", six + "501010603|00001-00003|100|不堪使用|9"));

    // The two verdicts exclude each other: marking 報廢 takes the 呈核 mark away, and saving it
    // replaces the queued row with a reduction.
    clickCell("報廢", 0);
    EXPECT_THAT(cells("呈核"), ElementsAre(""));
    saveVerdicts();
    saveVerdicts();
    EXPECT_THAT(queued({"編號"}), ElementsAre(six + "501010603A"));
    EXPECT_THAT(linesOf(movables.reductions, {"inx", "編號", "數量", "減日", "單價"}),
                ElementsAre("1|501010603A|1|0114/01/01|1000", "2|501010603|3|0114/12/31|33.3334"));

    clickCell("印", 0);
    expect("是否「預覽列印」??", Answer::Yes);
    click("列印財產標籤");
    // The number is padded to eleven characters on the label, so the leading 6 takes the place of
    // one blank.
    const std::string number = six.empty() ? "501010603  " : "6501010603 ";
    EXPECT_THAT(
        printedRows({"編號", "規格", "單價"}),
        ElementsAre(number + "-00001|禾光  M3|33.33336", testing::_, number + "-00003|禾光  M3|33.33336"));
}

TEST_F(Scrapping, SerialsAndQuantitiesKeepToTheHolding) {
    buy({.quantity = 5});
    buy({});
    open<ApprovalScreen>();
    type("編號", "31");
    EXPECT_EQ(text("編號"), "");
    type("編號", computer);
    clickCell("序號", 0);
    click("正確存檔");
    // The holding picked runs from 1 to 5. Serial 6 exists, but in the next holding, so the box is
    // emptied and keeps the focus for another try.
    type("異動序號", "6");
    EXPECT_EQ(text("異動序號"), "");
    EXPECT_TRUE(hasFocus("異動序號"));

    enterSerials("4", "0");
    expect("異動數量不可小於 1");
    click("正確存檔");
    EXPECT_THAT(queued({"序"}), IsEmpty());
    // 9 pieces from serial 4 would run past the end of the holding, so the quantity is cut to 5 -
    // 4 + 1 = 2.
    type("異動數量", "9");
    saveEntry();
    clickCell("序號", 1);
    saveEntry();
    EXPECT_THAT(queued({"序", "數量"}), ElementsAre("00004-00005|2", "00006|1"));

    expect("確認刪除本筆「毀損報廢單」??");
    // A click on a queued row's number offers to delete that row alone, while the button below
    // empties the queue.
    clickCell("編號", 0);
    EXPECT_THAT(cells("起訖序號"), ElementsAre("00006"));
    expect("確認刪除既有「毀損報廢單」??");
    click("刪除既有毀損報廢資料");
    EXPECT_EQ(text("既有資料筆數"), "既有資料筆數：0");
}

/// Only what a save would queue is asked about on leaving: the search boxes are not, nor a reason typed
/// before a holding is picked, which 存檔 cannot queue.
TEST_F(Scrapping, LeavingAnUnqueuedEntryAsksFirst) {
    buy({.quantity = 5});
    open<ApprovalScreen>();
    type("關鍵字", "個人");
    type("編號", computer);
    click("回主畫面");
    EXPECT_FALSE(isOpen());

    open<ApprovalScreen>();
    type("報損原因", "故障");
    // Yes runs the save, which stops for want of a holding. A save that does not go through must
    // keep the screen open, or the typed reason would be lost.
    expect("尚未存檔", Answer::Yes);
    expect("請先在「現有財產」點選");
    click("回主畫面");
    ASSERT_TRUE(isOpen());
    type("編號", computer);
    clickCell("序號", 0);
    enterSerials("2", "2");
    type("報損原因", "故障");
    expect("尚未存檔", Answer::Cancel);
    click("回主畫面");
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(text("異動序號"), "00002-00003");
    expect("尚未存檔", Answer::Yes);
    expect("確認正確存檔??");
    click("回主畫面");
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(queued({"序", "數量", "原因"}), ElementsAre("00002-00003|2|故障"));
}

/// The marks clicked in the screening are asked about on leaving, unless every one was taken back.
TEST_F(Scrapping, LeavingUnsavedVerdictsAsksFirst) {
    buy({.date = longAgo});
    screenHoldingsOf("林");
    clickCell("呈核", 0);
    clickCell("呈核", 0);
    click("回主畫面");
    EXPECT_FALSE(isOpen());

    screenHoldingsOf("林");
    clickCell("報廢", 0);
    expect("尚未存檔", Answer::Cancel);
    click("回主畫面");
    ASSERT_TRUE(isOpen());
    EXPECT_THAT(cells("報廢"), ElementsAre("*"));
    expect("尚未存檔", Answer::Yes);
    expect("確認正確存檔??");
    expect("處理完成!!");
    click("回主畫面");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(movables.reductions.size(), 1U);
}

TEST_F(Scrapping, WhatCannotBeEnteredStaysAndIsNamed) {
    buildingTable(root, movables.area)
        .append({.編號 = "201070101", .序 = "0003", .品名 = "倉庫", .年限 = 30, .名稱 = "北棟"});
    // The building's value is the sum of its ledger rows: 900 - 100 = 800.
    for (const int amount : {900, -100})
        ledgerTable(root, movables.area).append({.編號 = "201070101", .序 = "0003", .s4 = amount});
    buy({.quantity = 4});
    post("報廢", {1, 3}, {.date = day(6, 1)});
    post("損失", {4, 4}, {.date = day(12, 31), .voucherNumber = "A1"});
    // Of these four only 00004 can be entered. It meets a loss of the same day on the same serial,
    // which turns into 報廢 and keeps its number A1, so no third reduction arises. 00002 and
    // 00001-00003 went out on 0114/06/01, and 00004-00009 runs past the last piece. With the
    // building, four rows stay.
    for (const char* serials : {"00002", "00001-00003", "00004", "00004-00009"})
        queue.rows.append({.編號 = computer, .序 = serials});
    open<ApprovalScreen>();
    type("編號", "201070101");
    clickCell("序號", 0);
    EXPECT_FALSE(isEnabled("異動數量"));
    saveEntry();
    EXPECT_EQ(queued({"序", "數量", "總價", "型式", "年限", "使用"}).back(), "0003-0001|1|800|倉庫北棟|30|");

    clickAll({"展開視窗", "選擇全部"});
    expect("確認將指定");
    expect("下列 4 筆無法錄入，仍留在呈核資料中：\n314010103　00002：已於 0114/06/01 減損");
    expect("指定資料轉錄完畢!!");
    click("將指定「報廢呈核」錄入「異動」");
    EXPECT_THAT(queued({"序"}), ElementsAre("00002", "00001-00003", "00004-00009", "0003-0001"));
    EXPECT_EQ(movables.holdings.size(), 2);
    EXPECT_THAT(linesOf(movables.reductions, {"序1", "減因", "減日", "減號"}),
                ElementsAre("00001|報廢|0114/06/01|", "00004|報廢|0114/12/31|A1"));
}

TEST_F(Scrapping, TheMessageNamesEveryRowHoweverMany) {
    constexpr int rows = 60;
    // Nothing was bought, so no row can be entered. The second message, at index 1, has to name
    // all 60.
    for (int serial = 1; serial <= rows; ++serial)
        queue.rows.append({.編號 = computer, .序 = serialText(serial)});
    open<ApprovalScreen>();
    clickAll({"展開視窗", "選擇全部"});
    expect("確認將指定");
    expect("314010103　00060：");
    expect("指定資料轉錄完畢!!");
    click("將指定「報廢呈核」錄入「異動」");
    EXPECT_EQ(desktop.messages.at(1).text.count("314010103"), rows);
}

TEST_F(Scrapping, AnEntryIsSavedWholeOrNotAtAll) {
    buy({.quantity = 10});
    for (const char* serials : {"00003-00005", "00008"}) queue.rows.append({.編號 = computer, .序 = serials});
    const auto sizes = [this] {
        root.closeAll();
        return std::vector{movables.holdings.size(), movables.reductions.size(), queue.rows.size()};
    };
    int failures = 0;
    // Each pass moves a single file fault one step further on, until the entry gets through. After
    // a fault the one holding and both queued rows must still be there, with no reduction.
    for (;; ++failures) {
        files.failAfter(failures, test::FailingFiles::Fault::Once);
        try {
            enterIntoReductions(movables, queue, {0, 1}, {day(6, 1)});
            break;
        } catch (const Error&) {
            ASSERT_THAT(sizes(), ElementsAre(1, 0, 2)) << failures;
        }
    }
    // Had no fault struck, the loop would have proved nothing. Cutting out 3-5 and 8 makes five
    // holdings: 1-2, 3-5, 6-7, 8 and 9-10.
    EXPECT_GT(failures, 0);
    EXPECT_THAT(sizes(), ElementsAre(5, 2, 0));
}

TEST_F(Scrapping, SheetsShowTheDepreciationThatAReductionRemoves) {
    movables.batches.append({.inx = 12'344});
    buy({.quantity = 4, .price = 48'000});
    post("報廢", {1, 2}, {.date = day(9, 15)});
    post("報廢", {3, 3}, {.date = day(9, 15)});
    // A sheet takes its depreciation from the reduction with exactly its serials: two pieces over
    // six months make 12,000, one makes 6,000. 00001-00003 spans two reductions and 00004 has
    // none, so both show 0.
    for (const char* serials : {"00003", "00001-00002", "00004", "00001-00003"})
        queue.rows.append({.編號 = computer, .序 = serials});
    // 1,000 a month for each, from April to September.
    EXPECT_THAT(linesOf(approvalSheets(movables, {}).rows, {"序", "累計折舊"}),
                ElementsAre("00001-00002|12000", "00001-00003|0", "00003|6000", "00004|0"));
}

TEST_F(Scrapping, MarkedRowsGoToTheResidualListAndTheOthersIntoCopies) {
    for (const char* serials : {"00001", "00002"}) queue.rows.append({.編號 = computer, .序 = serials});
    open<ApprovalScreen>();
    clickCell("印", 0);
    // These clicks leave out the second copy and add the fourth, so one order yields three prints.
    clickAll({"不分聯", "二", "有第四聯", "四", "列印毀損報廢單"});
    std::vector<Value> captions;
    for (const auto& print : desktop.prints) captions.push_back(print.document.report().variables.at("GG"));
    EXPECT_THAT(captions, ElementsAre("第 一 聯", "第 三 聯", "第 四 聯"));
    EXPECT_THAT(printedRows({"序"}), ElementsAre("00002"));

    // A preview makes one print instead of one for each copy, hence 3 + 1 = 4.
    clickAll({"預覽", "依保管人分頁", "列印毀損報廢單"});
    EXPECT_EQ(desktop.prints.size(), 4);
    EXPECT_EQ(printedLayout(), "報廢單_分");
    click("列印殘值處理清冊");
    EXPECT_THAT(printedRows({"序"}), ElementsAre("00001"));
}

}  // namespace
}  // namespace vurevidi::documents
