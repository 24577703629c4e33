/*
 * Builds the balance and change workbooks from small made-up figures and compares whole rows as
 * text. The balance tests follow a few cells and the unit's adjustments into the totals, while the
 * change tests look at page breaks, category sums and an empty list. Positions on later pages are
 * worked out from the breaks, so they hold when the page length changes.
 */
#include "depreciation/schoolfund/workbooks.h"

#include "support/scratch.h"

namespace vurevidi::schoolfund {
namespace {

using testing::ElementsAre;

// 折_交 is added to the opening and closing value of the transport row, 600 + 7 and 550 + 7. The m
// fields fill the securities row: 10 - 4 = 6 and 100 - 40 = 60.
const Settings unit{
    .校名 = "青嵐高中", .電話 = "555", .主會 = 2, .折_交 = 7, .m11 = 10, .m31 = 4, .m12 = 100, .m32 = 40};
const Heading heading{"校務基金 - 固定資產", "期間", Date::roc(114, 12, 31), true, false};

/// Columns A to L, with "|" between them.
std::string rowOf(const Workbook& book, int row) {
    std::string line;
    for (int column = 1; column <= 12; ++column) line += "|" + book.at({row, column}).text().utf8();
    return line.substr(1);
}

TEST(BalanceWorkbook, TotalsCountsAndValuesWithTheAdjustmentsButWithoutAreas) {
    BalanceCells cells;
    const std::map<std::string, Decimal> figures{{"a11", 2},  {"a12a", 1.5_dec}, {"b1", 900},  {"d1", 50},
                                                 {"h1", 950}, {"g221", 1},       {"g222", 80}, {"a43", 3},
                                                 {"b4", 600}, {"f4", 20},        {"J4", 30},   {"h4", 550}};
    for (const auto& [name, figure] : figures) setField(cells, name, figure);

    const Workbook book = excel_校務基金_結存表(cells, unit, heading);
    EXPECT_EQ(rowOf(book, 3), "國有財產增減結存表|||||||||||");
    EXPECT_EQ(rowOf(book, 8), "土　(  公  頃  )　地||筆|2|900|0|50|0|0||0|950");
    EXPECT_EQ(rowOf(book, 9), "||頃|1.5||0||0|||0|");
    EXPECT_EQ(rowOf(book, 14), "||平方米|0||0||0|||80|");
    EXPECT_EQ(rowOf(book, 18), "交通及運輸設備|船|艘|0|607|0|0|0|20|30|0|557");
    EXPECT_EQ(rowOf(book, 24), "有　價　證　券||股|10|100|0|0|4|40||6|60");
    // The opening count is 2 + 3 + 10 = 15 and the closing value 950 + 557 + 60 = 1,567. The 1.5
    // hectares and the 80 square metres stay out of both.
    EXPECT_EQ(rowOf(book, 27), "總　　　值|||15|1607|0|50|4|60|30|7|1567");
    EXPECT_EQ(rowOf(book, 29), "製表||覆核||主辦財產管理人員|||主辦會計人員|||機關首長|");
    EXPECT_EQ(book.at("A31"), Value("聯絡電話：555"));
    EXPECT_EQ(book.lookAt("K14").style.format, "##,###,###,##0.00");
    EXPECT_THAT(book.merges(),
                testing::IsSupersetOf({CellRange("E8:E9"), CellRange("J11:J16"), CellRange("L22:L23")}));
}

TEST(ChangeWorkbook, SumsACategoryAcrossItsPages) {
    ChangeList list(30);
    for (ListedChange& change : list) {
        change.q = "3";
        change.編號 = "3140101";
        change.序1 = change.序2 = "00001";
        change.數量 = 1;
        change.總價 = 100;
    }
    list[0].序2 = "00002";
    list[0].品名 = "電腦";
    list[0].廠牌 = "甲";
    list[0].型式 = "A1";
    list.back().q = "111";
    list.back().減值 = 9;

    const Workbook book = excel_校務基金_增減表(list, unit, heading);
    EXPECT_EQ(book.at("A2"), Value("財產增減月報表"));
    EXPECT_EQ(rowOf(book, 7), "3140101-00001~00002|電腦(甲A1)||0|1|100|0||0|0||");
    ASSERT_EQ(book.pageBreaks().size(), 2U);
    // The first break is the row where page two starts, the last one the end of the list; the rows
    // below are counted from these two.
    const int secondPage = *book.pageBreaks().begin(), end = *book.pageBreaks().rbegin();
    EXPECT_EQ(book.at({secondPage - 1, 12}), Value("機關首長"));
    EXPECT_EQ(book.at({secondPage + 3, 11}), Value(" 第 002 頁"));
    // 29 of the 30 changes belong here, more than the first page holds, so the sum must not
    // restart at the break.
    EXPECT_EQ(rowOf(book, end - 6), "分類合計|機械及設備|||29|2900|||0|0||");
    EXPECT_EQ(rowOf(book, end - 4), "分類合計|土地改良物|||1|100|||0|9||");
    EXPECT_EQ(rowOf(book, end - 3), "總    計||||30|3000|||0|9||");
    EXPECT_EQ(book.lookAt("B5").bottom, CellLine::None);

    for (ListedChange& change : list) change.減損 = "逾使用年限且不堪";
    // The long reason makes rows taller, so fewer fit and the first break comes earlier.
    EXPECT_LT(*excel_校務基金_增減表(list, unit, heading).pageBreaks().begin(), secondPage);
}

TEST(ChangeWorkbook, SaysSoWhenNothingChanged) {
    const Workbook book = excel_校務基金_增減表(changeListOf({}, Fund::SchoolFund, false, {}), unit, {});
    // An empty list still gets its blank row, its notice, zero totals and one page.
    EXPECT_THAT((std::vector{rowOf(book, 7), rowOf(book, 8), rowOf(book, 9), rowOf(book, 11)}),
                ElementsAre("|||0|0|0|0||0|0||", "|本月無增減|||0|0|||0|0||", "總    計||||0|0|||0|0||",
                            "|||||||||||"));
    EXPECT_THAT(book.pageBreaks(), ElementsAre(12));
}

}  // namespace
}  // namespace vurevidi::schoolfund
