/*
 * Checks the ledger's cards, which follow the movements with a running balance, and its detail
 * list of what is still held. Tests fill the register and call ledgerCards or ledgerDetailList
 * directly, or go through the ledger screen. The days of a request decide which movements are
 * shown, whether an opening balance is printed and how far depreciation is worked.
 */
#include "documents/ledger/ledger.h"

#include "common/sheet/xls_reader.h"
#include "documents/document_register.h"
#include "documents/screens/ledger_screen.h"

namespace vurevidi::documents {
namespace {

class Ledger : public DocumentRegister {
protected:
    std::vector<std::string> cards(const LedgerRequest& request, const std::vector<std::string>& fields) {
        return linesOf(ledgerCards(movables, request).report.rows, fields);
    }
};

// The purchase takes two rows because the later changes split its range into 00001-00002 and
// 00003-00005. The balance runs 2,000, 5,000, then 5,200 with 100 more on each of two copies, and
// the scrapping takes out 2 x 1,100, leaving 3,000.
TEST_F(Ledger, BalancesRunThroughEveryMovement) {
    buy({.quantity = 5});
    changeValue({1, 2}, 100, day(4, 1));
    post("報廢", {1, 2}, {.date = day(5, 1)});
    const std::vector<std::string> balance{"餘數", "餘額"};
    EXPECT_THAT(cards({}, balance), ElementsAre("2|2000", "5|5000", "5|5200", "3|3000"));
    // A start in April hides the rows of March but keeps them in the balance. An end without a
    // start restricts nothing, so even the scrapping of May stays.
    EXPECT_THAT(cards({.days = {day(4, 1), day(4, 30)}}, balance), ElementsAre("5|5200"));
    EXPECT_THAT(cards({.days = {.end = day(4, 30)}}, balance), testing::SizeIs(4));
    EXPECT_THAT(cards({.withoutReduced = true}, balance), ElementsAre("3|3000"));

    const Report fromApril = ledgerCards(movables, {.days = {day(4, 1), day(12, 31)}}).report;
    EXPECT_THAT(Document(fromApril, {}).text(), AllOf(HasSubstr("承前結存　數量：5　金額：5,000"),
                                                      HasSubstr("| 2,200 | 3 | 3,000\n第 1 頁")));
    EXPECT_THAT(Document(ledgerCards(movables, {}).report, {}).text(), Not(HasSubstr("承前")));
    // Brand and model run together, as on the card and the scrapping sheet.
    EXPECT_THAT(Document(fromApril, {}).text(), HasSubstr("禾光M3"));

    // A second row for the same reduction must not be taken out again: the balance would fall to
    // 1|800.
    movables.reductions.append(Reduction(movables.reductions[0]));
    EXPECT_EQ(cards({}, balance).back(), "3|3000");
}

TEST_F(Ledger, EachUnitHasABalanceOfItsOwn) {
    // One unit's name begins with the other's, so a match by prefix would mix them: 總務 runs 1,000
    // then 1,050, and 總務處 keeps its 700 apart.
    buy({.unit = "總務"});
    buy({.price = 700, .unit = "總務處"});
    buy({.price = 50, .unit = "總務"});
    EXPECT_THAT(cards({.byUnit = true}, {"使用", "餘額"}),
                ElementsAre("總務|1000", "總務|1050", "總務處|700"));
}

TEST_F(Ledger, TheTwoPrintsRoundDifferently) {
    buy({.quantity = 3, .price = 333.55_dec, .years = 7});
    post("報廢", {2, 3}, {.date = day(5, 1)});
    const LedgerRequest all, chosen{.numbers = Selection({"31401"})};
    const std::vector<std::string> fields{"總價", "減單", "減總", "餘額", "年限"};
    // Three copies cost 1,000.65. The print of everything rounds the balance to 1,001 and takes
    // off 2 x 334 = 668, leaving 333; the print of chosen numbers keeps one decimal, 1,000.7, and
    // takes off 667, leaving 333.7.
    EXPECT_THAT(cards(all, fields), ElementsAre("333.55|0|0|334|4", "667.1|0|0|1001|4", "0|334|668|333|0"));
    EXPECT_THAT(cards(chosen, fields),
                ElementsAre("333.6|0|0|333.6|4", "667.1|0|0|1000.7|4", "0|333.55|667|333.7|4"));
    EXPECT_THAT(linesOf(ledgerDetailList(movables, all, "").details, {"總價", "年限"}), ElementsAre("334|4"));
    EXPECT_THAT(linesOf(ledgerDetailList(movables, chosen, "").details, {"總價", "年限"}),
                ElementsAre("333.6|7"));
}

TEST_F(Ledger, DepreciationRunsToTodayWhenOnlyAStartIsGiven) {
    updateSettings(root, [](Settings& unit) { unit.殘 = 1; });
    buy({.price = 60'000});
    changeValue({1, 1}, 500, day(8, 1));
    open<LedgerScreen>();
    click("折舊");
    const std::vector<std::string> fields{"殘值", "每月折舊", "本月折舊", "累計折舊", "上期累舊", "末月折舊"};
    expect("確認列印全部「明細報表」??");
    click("全部列印");
    EXPECT_THAT(printedRows(fields), ElementsAre("0|0|0|0|0|0", "0|0|0|0|0|0"));

    // 48,000 over 48 months, from April.
    type("開始日期", "0114/03/01");
    expect("確認列印全部「明細報表」??");
    click("全部列印");
    EXPECT_EQ(text("結束日期"), "0114/12/31");
    EXPECT_EQ(printedLayout(), "明細_折舊");
    EXPECT_THAT(printedRows(fields), ElementsAre("12000|1000|1000|9000|0|1000", "0|0|0|0|0|0"));

    // A June start puts April to June, 3 x 1,000, in the prior figure. A range that ends in March,
    // the month of purchase, has no depreciation yet but already shows the last month's 1,000.
    const LedgerRequest fromJune{.withDepreciation = true, .days = {day(6, 1), day(12, 31)}};
    EXPECT_THAT(linesOf(ledgerCards(movables, fromJune).details, {"上期累舊"}), ElementsAre("3000", "0"));
    EXPECT_THAT(cards({.withDepreciation = true, .days = {day(3, 1), day(3, 31)}}, fields),
                ElementsAre("12000|0|0|0|0|1000"));
}

TEST_F(Ledger, PrintsTheChosenItemsAndWritesTheirWorkbook) {
    buy({.quantity = 2});
    buy({.number = workstation});
    buy({.number = cooler});
    movables.batches.append({.inx = 9, .編號 = book});
    changeValue({1, 2}, 100, day(4, 1));
    post("報廢", {2, 2}, {.date = day(5, 1)});
    open<LedgerScreen>();
    EXPECT_FALSE(isVisible("非消耗品"));
    type("輸入編號", "999");
    EXPECT_THAT(desktop.notices, ElementsAre("無本編號財產"));
    EXPECT_FALSE(isEnabled("開始列印"));
    type("關鍵字", "圖書");
    EXPECT_THAT(entries("財產名稱"), ElementsAre(HasSubstr("5030101")));

    click("機械及設備");
    pick("目", "31401");
    pick("財產名稱", "個人電腦");
    // Adding the result of a search extends the list to be printed and keeps the computer picked
    // before.
    type("關鍵字", "氣機");
    click("全部選入");
    EXPECT_THAT(entries("待列印1"), ElementsAre("個人電腦", "冷(暖)氣機"));
    clickAll({"財產明細清冊", "檔案", "預覽"});
    EXPECT_FALSE(isVisible("折舊"));
    expect("「明細帳檔案」匯至 明細帳.XLS!!");
    click("開始列印");
    EXPECT_TRUE(desktop.prints.back().previewed);
    EXPECT_THAT(printedRows({"編號", "序1", "單價", "GG"}),
                ElementsAre("314010103|00001|1100|3", "501010603|00001|1000|5"));
    const Workbook written = readFirstSheet(files, root.pathOf("明細帳.xls"));
    EXPECT_EQ(written.lastRow(), 3);
    EXPECT_EQ(written.at({2, 7}), Value(1100));
}

TEST_F(DocumentsOfNonConsumables, LedgerPrintsTheLeadingSixButKnowsBooksWithoutIt) {
    // The life of one year is set on the number without its leading 6: 1,200 over 12 months gives
    // 100, where the batch's own four years would give 25.
    movables.catalogue.updateIf([](const CatalogueItem& item) { return item.編號 == book; },
                                [](CatalogueItem& item) { item.年限 = 1; });
    buy({.number = book, .price = 1200});
    const LedgerRequest request{.withDepreciation = true, .days = {.end = day(12, 31)}};
    EXPECT_THAT(linesOf(ledgerCards(movables, request).report.rows, {"編號", "每月折舊", "累計折舊"}),
                ElementsAre("65030101|100|0"));
    EXPECT_THAT(linesOf(ledgerDetailList(movables, {}, "").details, {"編號", "GG"}),
                ElementsAre("65030101|6"));
}

}  // namespace
}  // namespace vurevidi::documents
