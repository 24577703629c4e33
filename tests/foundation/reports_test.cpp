/*
 * Builds the foundation reports for given periods and compares the work tables and the printed
 * text with figures worked out by hand from the register. A build writes its results into the data
 * root, and printing reads them from there, so it has to come first. Printing writes as well: the
 * summary loses a row and the movables are copied into a table of their own, which makes the order
 * of prints and checks matter.
 */
#include "foundation/reports.h"

#include "foundation_register.h"

namespace vurevidi::foundation {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The third date is the day the board approved the report; it stands in each row of the decreases.
// The second half starts the day after the first ends, so that its openings can be compared with
// the first half's closings.
const Period firstHalf{day("114/01/01"), day("114/06/30"), day("114/07/05")};
const Period secondHalf{day("114/07/01"), day("114/12/31"), day("115/01/10")};

class FoundationReports : public FoundationRegister {
protected:
    FoundationReports() { fillRegister(); }

    // Gives one string a row, the fields joined by a bar in the order asked for; an empty field
    // leaves nothing between its bars.
    std::vector<std::string> stored(std::string_view table, const std::vector<std::string>& fields) {
        return shown(root.read(table).rows(Marked::Shown), fields);
    }
    std::vector<std::string> summary() {
        return stored(summaryWorkTable, {"項", "原有", "新增", "減少", "現有"});
    }
    std::string printedText(ReportKind kind) { return Document(printedReport(root, kind), {}).text(); }
};

// Each opening is the closing of the half before: the movable value increase of 04/01 is a new value of
// the first half, not part of its opening.
TEST_F(FoundationReports, OpenEachPeriodWithTheClosingOfThePeriodBefore) {
    buildReports(root, firstHalf);
    // Openings include the account-only amounts: buildings 20,000,000 + 10,000 + 20,000 =
    // 20,030,000, equipment 4 x 25,000 + 10,000 = 110,000. Equipment gains 2 x 18,000 + 4 x 500 =
    // 38,000.
    EXPECT_THAT(summary(), ElementsAre("校地|5100000|1200000|0|6300000",            //
                                       "校舍建築|20030000|300000|100000|20230000",  //
                                       "圖書儀器|5000|2000|0|7000",                 //
                                       "設備|110000|38000|18000|130000",            //
                                       "基金|0|0|0|0", "租賃權益改良物|0|0|0|0"));
    EXPECT_EQ(settings(root).法人.utf8(), "申報範圍：自 0114/01/01 至 0114/06/30");

    buildReports(root, secondHalf);
    // Equipment loses 2 x 1,000 by the value decrease and 2 x 25,500 by the reduction, 53,000 in
    // all. The 77,000 left are two computers at 24,500, one at 18,000 and the account-only 10,000.
    EXPECT_THAT(summary(), ElementsAre("校地|6300000|0|800000|5500000",         //
                                       "校舍建築|20230000|2500000|0|22730000",  //
                                       "圖書儀器|7000|0|800|6200",              //
                                       "設備|130000|0|53000|77000",             //
                                       "基金|0|0|0|0", "租賃權益改良物|0|0|0|0"));
}

TEST_F(FoundationReports, ListTheIncreasesOfThePeriodByKind) {
    buildReports(root, firstHalf);
    EXPECT_THAT(
        stored(landWorkTable, {"a05", "購置日期", "面積", "金額", "備註", "a02", "a03", "a04", "a13"}),
        ElementsAre("0123-0004|0114/03/10|50|1200000|教育部補助|臺中市|西屯區|學府-一|西字第12號"));
    // A land improvement is a school building; the ledger line without its building lists nowhere.
    EXPECT_THAT(stored(buildingWorkTable, {"建物名稱", "s1", "面積", "s4", "免稅文號", "樓層", "座落土地"}),
                ElementsAre("圍牆 新建|0114/04/02|0|300000|||臺中市西屯區學府段0123"));
    // Each holding of a new batch, and the value increase with its own date; not the batch outside the
    // catalogue.
    EXPECT_THAT(stored(movableWorkTable,
                       {"品名", "新日", "數量", "總價", "補助", "編號", "型式", "單位", "序1", "序2"}),
                ElementsAre("圖書|0114/02/15|2|800||5030101-01||冊|00001|00002",
                            "圖書|0114/02/15|3|1200||5030101-01||冊|00003|00005",
                            "電腦|0114/05/20|1|18000|教育部|3140101-03|宏碁X1|台|00005|00005",
                            "電腦|0114/05/20|1|18000|教育部|3140101-03|宏碁X1|台|00006|00006",
                            "電腦|0114/04/01|4|2000||3140101-03||台|00001|00004"));

    EXPECT_THAT(printedText(ReportKind::Land), HasSubstr("合　計 | 50.00 | 1,200,000 |"));
    EXPECT_THAT(printedText(ReportKind::Buildings), HasSubstr("合　計 |  | 300,000 |"));

    buildReports(root, secondHalf);
    EXPECT_THAT(stored(landWorkTable, {"a05"}), ElementsAre());
    // The ledger line has area 0; the 820.75 comes from the building's own row, 800.50 + 20.25.
    EXPECT_THAT(stored(buildingWorkTable, {"建物名稱", "面積", "s4", "免稅文號", "樓層", "座落土地"}),
                ElementsAre("明德樓 增建|820.75|2500000|府稅字第1號|四層|學府-一"));
    EXPECT_THAT(stored(movableWorkTable, {"品名"}), ElementsAre());
}

TEST_F(FoundationReports, ListTheDecreasesInTheOrderOfTheirKinds) {
    const std::vector<std::string> fields{"項目",     "品名",     "金額",       "數量", "單位",
                                          "原購日期", "減少原因", "董事會日期", "備註"};
    buildReports(root, firstHalf);
    EXPECT_THAT(stored(decreaseWorkTable, fields),
                ElementsAre("校舍建築||100000|0||0114/05/05|拆除|0114/07/05|",
                            "設備財產|電腦|18000|1|台|0114/05/20|報廢|0114/07/05|教育部"));

    // Real property first, the reductions by number, then the value decreases, whose reason is cut to 20
    // places; printing sorts them by kind and keeps their order within a kind.
    buildReports(root, secondHalf);
    // A reduction shows the purchase date and funding of its batch, while a value decrease shows
    // its own date and no funding. A Chinese character or full-width comma takes two places, so
    // ten of them remain of the reason.
    EXPECT_THAT(stored(decreaseWorkTable, fields),
                ElementsAre("土地|校地|800000|0||0114/08/20|道路徵收|0115/01/10|",
                            "設備財產|電腦|51000|2|台|0113/10/01|報廢|0115/01/10|自籌",
                            "圖書儀器|圖書|800|2|冊|0114/02/15|遺失|0115/01/10|",
                            "設備財產|電腦|2000|2|台|0114/10/01|配件拆除移作他用，價|0115/01/10|"));
    const std::string printed = printedText(ReportKind::Decreases);
    // The bar in the search text ties 2,000 to the start of a cell, so that it cannot match the
    // end of a longer amount.
    EXPECT_LT(printed.find("51,000"), printed.find("| 2,000"));
    EXPECT_LT(printed.find("| 2,000"), printed.find("遺失"));
    EXPECT_THAT(printed, HasSubstr("合　計 | 853,800 |"));
}

TEST_F(FoundationReports, CountOnlyTheAccountsAndUndatedRowsWithoutDates) {
    buildReports(root, {});
    // Every ledger line and batch of the register is dated, so nothing but the account-only
    // amounts is left, such as 10,000 + 20,000 for the buildings.
    EXPECT_THAT(summary(),
                ElementsAre("校地|100000|0|0|100000", "校舍建築|30000|0|0|30000", "圖書儀器|5000|0|0|5000",
                            "設備|10000|0|0|10000", "基金|0|0|0|0", "租賃權益改良物|0|0|0|0"));
    EXPECT_THAT(stored(decreaseWorkTable, {"金額"}), ElementsAre());
    EXPECT_EQ(settings(root).法人.utf8(), "申報範圍：自  至");
}

// A missing end counts as earlier than the start and becomes today, while an end equal to the
// start stays, giving a period of one day. With both missing the result is empty rather than
// today, which keeps a build without dates undated.
TEST(FoundationPeriod, EndsTodayWhenItsEndIsEarlierThanItsStart) {
    const Date today = day("114/12/31");
    EXPECT_EQ(endOfPeriod(day("114/07/01"), day("114/06/30"), today), today);
    EXPECT_EQ(endOfPeriod(day("114/07/01"), {}, today), today);
    EXPECT_EQ(endOfPeriod(day("114/07/01"), day("114/07/01"), day("115/01/01")), day("114/07/01"));
    EXPECT_EQ(endOfPeriod({}, {}, today), Date());
}

TEST_F(FoundationReports, PrintTheSummaryWithoutItsSixthRowFromThenOn) {
    buildReports(root, firstHalf);
    const std::string printed = printedText(ReportKind::Summary);
    EXPECT_THAT(printed, HasSubstr("設備 | 110,000 | 38,000 | 18,000 | 130,000"));
    // The opening total is 5,100,000 + 20,030,000 + 5,000 + 110,000. The dropped row holds zeros,
    // so leaving it out changes no total.
    EXPECT_THAT(printed, HasSubstr("合　計 | 25,245,000 | 1,540,000 | 118,000 | 26,667,000"));
    EXPECT_THAT(printed, HasSubstr("申報範圍：自 0114/01/01 至 0114/06/30"));
    EXPECT_THAT(printed, Not(HasSubstr("租賃權益改良物")));
    // Read from the work table again, this shows that printing removed the stored row and did not
    // merely skip it on the page.
    EXPECT_EQ(summary().size(), 5U);
}

TEST_F(FoundationReports, PrintTheBooksAndTheEquipmentApart) {
    buildReports(root, firstHalf);
    const std::string books = printedText(ReportKind::Books);
    EXPECT_THAT(books, HasSubstr("圖書增加清冊"));
    EXPECT_THAT(books, HasSubstr("合　計 | 5 | 2,000 |"));
    EXPECT_THAT(books, Not(HasSubstr("電腦")));
    // The table holds the rows of the kind printed last, so this check must come before the
    // equipment is printed.
    EXPECT_THAT(stored(printedMovableWorkTable, {"總價"}), ElementsAre("800", "1200"));

    const std::string equipment = printedText(ReportKind::Equipment);
    EXPECT_THAT(equipment, HasSubstr("設備增加清冊"));
    EXPECT_THAT(equipment, HasSubstr("電腦 | 宏碁X1 | 台 | 1 | 18,000 | 114/05/20 | 教育部"));
    // The raise counts with the four computers it applies to, though they are not new: 1 + 1 + 4 =
    // 6.
    EXPECT_THAT(equipment, HasSubstr("合　計 | 6 | 38,000 |"));
    EXPECT_THAT(stored(printedMovableWorkTable, {"數量"}), ElementsAre("1", "1", "4"));
}

// Before any build the work tables may be missing: every report prints empty.
TEST(FoundationWorkTables, PrintEmptyWhileMissing) {
    test::Driver driver;
    // The kinds are reached by number, so one numbered outside 1 to 6 would not be tested here.
    for (int kind = 1; kind <= 6; ++kind) {
        const Report report = printedReport(driver.root, ReportKind(kind));
        EXPECT_EQ(report.rows.size(), 0U);
        EXPECT_NO_THROW(Document(report, {}).text());
    }
}

}  // namespace
}  // namespace vurevidi::foundation
