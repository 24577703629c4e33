/*
 * Tests the lists made from the register: detail lists, grouped land lists, half-year reports,
 * running ledgers and the workbooks of the detail lists. The tests store items and ledger lines,
 * build a report for a date range and compare chosen columns, the order of the rows or the printed
 * text. Workbooks are written to disk and checked cell by cell with openpyxl, including page
 * breaks, merged cells and borders. Settings changed by a test switch the layouts, headings and
 * seal titles.
 */
#include "register/real/documents/lists.h"

#include "register/real/documents/detail_ledger.h"
#include "register/real/printed_rows.h"

namespace vurevidi::real {
namespace {

using testing::ElementsAre, testing::HasSubstr;

class RealLists : public Estate {
protected:
    // Each parcel starts with 100 square metres and 1000 元 booked in 110, outside year113. That
    // line counts only for lists over all dates.
    void addParcel(const Text& serial, const Text& section, const Text& parentNumber, const Text& user = "") {
        tables.land.append(
            {.編號 = schoolLand, .序 = serial, .a04段 = section, .a05本 = parentNumber, .b04 = user});
        book(schoolLand, serial, on(110, 1, 1), 100, 1000, "增加");
    }

    void checkWorkbook(Kind kind, bool withSeals, const std::string& checks) {
        expectWorkbook(detailListWorkbook(tables, kind, {allDates, withSeals, now.date}), checks);
    }

    const DateRange allDates{{}, {}, true}, year113{on(113, 1, 1), on(113, 12, 31)};
};

TEST_F(RealLists, APeriodShowsItsChangesAndOnlyTheDetailListHidesReducedItems) {
    // Added from 0005 down to 0001, so the ascending results below come from sorting.
    for (const char* serial : {"0005", "0004", "0003", "0002", "0001"}) addParcel(serial, "青嵐", "0101");
    book(schoolLand, "0001", on(113, 1, 1), 0, 200);
    book(schoolLand, "0001", on(113, 12, 31), 1.5_dec, -50);
    book(schoolLand, "0001", on(114, 1, 1), 0, 7);
    // Square metres and 元 do not cancel each other.
    book(schoolLand, "0002", on(113, 5, 1), 100, -100);
    // These two cancel out within the year, so the sums leave 0003 out, while the half-year report
    // still shows both lines.
    book(schoolLand, "0003", on(113, 5, 1), 0, 30);
    book(schoolLand, "0003", on(113, 6, 1), 0, -30);
    book(schoolLand, "0004", on(113, 5, 1), 0, 9);
    // Reduced to zero only after the period. The detail list hides 0004 for it; the grouped list
    // still shows the 9 from 113.
    book(schoolLand, "0004", on(114, 5, 1), -100, -1009, "減損");
    book(schoolLand, "0005", on(113, 5, 1), 0, 0);
    // There is no parcel 0099, so this line must not turn up in a report.
    book(schoolLand, "0099", on(113, 5, 1), 1, 1);

    const ListRequest request{year113, false, now.date};
    // For 0001 the year holds 0 + 1.5 square metres and 200 - 50 = 150 元; its lines of 110 and 114
    // lie outside.
    EXPECT_THAT(columns(detailList(tables, Kind::Land, request, false), {"號", "s3", "s4"}),
                ElementsAre("101010102 - 0001|1.5|150", "101010102 - 0002|100|-100"));
    EXPECT_EQ(root.read("sql/明細").size(), 2);
    EXPECT_THAT(columns(groupedLandList(tables, {2, {}}, request), {"s4"}), ElementsAre("150", "-100", "9"));

    const Report halfYear = halfYearReport(tables, Kind::Land, request, "");
    EXPECT_THAT(columns(halfYear, {"s4"}), ElementsAre("200", "-50", "-100", "30", "-30", "9"));
    EXPECT_EQ(halfYear.variables.at("年"), "中華民國 0113/01/01 起至 0113/12/31 止 (第期)");
    // Increases and decreases are added up apart: 200 + 30 + 9 = 239 against 50 + 100 + 30 = 180.
    // The area is 1.5 + 100 = 101.50.
    EXPECT_THAT(paper(halfYear), HasSubstr("101.50 | 239 |  | 180"));

    const Report always = halfYearReport(tables, Kind::Land, {allDates, false, now.date}, "一");
    // Over all dates there are five opening lines and eight later ones. The zero line of 0005 and
    // the line without a parcel are not among them.
    EXPECT_EQ(always.rows.size(), 13);
    EXPECT_EQ(always.variables.at("年"), "全部日期範圍");
}

TEST_F(RealLists, LandIsOrderedBySectionOrByGroup) {
    addParcel("0001", "B", "0009", "U");
    addParcel("0002", "A", "0005", "V");
    addParcel("0003", "B", "0001", "U");
    addParcel("0004", "C", "0001", "V");
    const ListRequest request{allDates, false, now.date};
    // Gives the layout and the last digit of each serial, so "2134" reads as the order of the
    // rows. This needs serials below 10.
    const auto order = [](const Report& report) {
        std::string serials = report.layout + " ";
        for (const std::string& number : columns(report, {"號"})) serials += number.back();
        return serials;
    };
    EXPECT_EQ(order(detailList(tables, Kind::Land, request, false)), "明細_土地 1234");
    // By section, then serial: 2 in A, 1 and 3 in B, 4 in C.
    EXPECT_EQ(order(detailList(tables, Kind::Land, request, true)), "明細_土地A 2134");
    // Grouped by user: 1 and 3 belong to U, 2 and 4 to V.
    EXPECT_EQ(order(groupedLandList(tables, {5, {}}, request)), "明細_土地b 1324");
    // Only the chosen sections appear, sorted whatever the order of choice. Within B the lot
    // decides, so 3 with 0001 comes before 1 with 0009.
    EXPECT_EQ(order(groupedLandList(tables, {2, {"B", "A"}}, request)), "明細_土地c 231");
    EXPECT_EQ(root.read("sql/明細A").size(), 4);
    // The setting changes the layouts only; the order of the rows has to stay the same.
    updateSettings(root, [](Settings& unit) { unit.新 = true; });
    EXPECT_EQ(order(detailList(tables, Kind::Land, request, false)), "明細_土地nn 1234");
    EXPECT_EQ(order(detailList(tables, Kind::Land, request, true)), "明細_土地n 2134");

    tables.land.update(0, [](Land& land) { land.a09子 = 1234, land.a09母 = 10000; });
    EXPECT_THAT(paper(detailList(tables, Kind::Land, request, false)),
                testing::AllOf(HasSubstr("| 1234/10000 |"), testing::Not(HasSubstr("0/0"))));
}

TEST_F(RealLists, ABuildingHasItsShareOfTheFloorAndTheZoningOfItsParcel) {
    updateSettings(root, [](Settings& unit) { unit.新 = true; });
    tables.land.append(
        {.編號 = schoolLand, .a04段 = "光復", .a05本 = "0012", .a05子 = "0003", .a11使 = "文教區"});
    // Its share is 1/2 of both floor areas: (120.5 + 10.01) / 2 = 65.255, shown as 65.26 in place
    // of the booked 5.
    tables.buildings.append({.編號 = office,
                             .序 = "0001",
                             .F042 = 1,
                             .F043 = 2,
                             .F081 = 120.5_dec,
                             .F082 = 10.01_dec,
                             .H011 = "光復",
                             .H02 = "0012 - 0003"});
    // The share has no denominator and must come out as 0 instead of failing. The lot lacks its
    // second part, so the parcel does not match and the zoning stays empty.
    tables.buildings.append(
        {.編號 = office, .序 = "0002", .F042 = 1, .F081 = 50, .H011 = "光復", .H02 = "0012 - "});
    // With no floor area and no amount it is left out, although the ledger has an area of 5 for
    // it.
    tables.buildings.append({.編號 = office, .序 = "0003"});
    book(office, "0001", on(110, 1, 1), 5, 0, "增加");
    book(office, "0002", on(110, 1, 1), 0, 700, "增加");
    book(office, "0003", on(110, 1, 1), 5, 0, "增加");
    EXPECT_THAT(
        columns(detailList(tables, Kind::Building, {allDates, false, now.date}, false), {"F", "s4", "a11使"}),
        ElementsAre("65.26|0|文教區", "0|700|"));
}

TEST_F(RealLists, TheLedgerRunsPerPropertyNumber) {
    tables.land.append(
        {.編號 = dormitoryLand, .序 = "0001", .a04段 = "青嵐", .a05本 = "0007", .a05子 = "0002"});
    book(dormitoryLand, "0001", on(100, 1, 1), 1, 999'999'999'999, "增加");
    book(dormitoryLand, "0001", on(101, 1, 1), 0, 1);
    addParcel("0002", "青嵐", "0102");
    addParcel("0001", "青嵐", "0101");
    book(schoolLand, "0001", on(113, 1, 1), -200, -900, "減損");
    book(schoolLand, "0001", on(111, 1, 1), 100, -100);
    // A line with neither area nor amount is not listed, and it does not lower the number of items
    // either.
    book(schoolLand, "0002", on(112, 1, 1), 0, 0, "減損");

    const Report ledger = detailLedger(tables, Kind::Land);
    // Totals run by date within a property number: area, amount and items still held. The
    // reduction in 113 takes 300 to 100 and 1900 to 1000, and the count from 2 to 1. The next
    // number starts again from zero.
    EXPECT_THAT(
        columns(ledger, {"摘要", "s7", "s8", "s9"}),
        ElementsAre("青嵐0101　摘要|100|1000|1", "青嵐0102　摘要|200|2000|2", "青嵐0101　摘要|300|1900|2",
                    "青嵐0101　摘要|100|1000|1", "青嵐0007 - 0002　摘要|1|999999999999|1",
                    "青嵐0007 - 0002　摘要|1|1000000000000|1"));
    // A single line holds at most twelve digits, but the running total may grow past that.
    EXPECT_THAT(paper(ledger), HasSubstr("1,000,000,000,000"));
}

TEST_F(RealLists, AnEmptyRegisterStillPrints) {
    const ListRequest request{year113, true, now.date};
    for (const Kind kind : kinds) {
        const std::string name = nameOf(kind).utf8();
        // Without a single row the heading still has to name the kind.
        EXPECT_THAT(paper(detailList(tables, kind, request, true)), HasSubstr(name + "明細清冊"));
        EXPECT_THAT(paper(detailLedger(tables, kind)), HasSubstr(name + "明細分類帳"));
        EXPECT_THAT(paper(halfYearReport(tables, kind, request, "")), HasSubstr(name + "增減半年報表"));
    }
}

TEST_F(RealLists, LandWorkbookCutsItsPagesByHeight) {
    updateSettings(root, [](Settings& unit) { unit.主會 = 2; });
    checkWorkbook(Kind::Land, true, R"(
expect(A1=None)
assert s.max_row == 1 and s.page_setup.orientation == 'landscape' and s.page_setup.paperSize == 9
)");
    for (int serial = 1; serial <= 32; ++serial) addParcel(Text::zeroLed(serial, 4), "青嵐", "");
    tables.land.update(0, [](Land& land) {
        land.a05本 = "0101";
        land.a05子 = "0002";
        land.a09子 = 1234;
        land.a09母 = 10000;
        // Looks like a formula but has to arrive as text; the workbook check reports any cell
        // stored as a formula.
        land.b08 = "=1+1";
    });
    // With no main lot number the second part stands alone, without a dash.
    tables.land.update(1, [](Land& land) { land.a05子 = "0007"; });
    tables.land.update(2, [](Land& land) { land.a09子 = land.a09母 = 1; });
    // Rows of 11 points: the 31st passes 340. On page 2 the item and the totals take 22 points, and the
    // 20th empty row of 16.5 after row 47 passes it.
    checkWorkbook(Kind::Land, true, R"(
seals = ('　' * 7).join(['製表', '覆核', '主辦財管人員', '主辦會計人員', '　機關首長'])
expect(A1='青嵐高工', A2=' ' * 40 + '土地明細清冊', N2='製表日期：0114/12/31', A3='財產區分：公務用',
       N3='頁　　次：第   1 頁', D4='土 地 標 示', H5='地別', I4='整筆\n面積\n(㎡)')
expect(A6='101010102 - 0001', C6='=1+1', H6='0101-0002', J6='1234/10000', K6=100, O6=1000, H7='0007', J7=None,
       J8='   1/   1', A36='101010102 - 0031', A37=None, A38=seals)
expect(A39='青嵐高工', N41='頁　　次：第   2 頁', A44='101010102 - 0032', B45='合計：', C45=' ' * 12 + '32 筆',
       K45=3200, O45=32000, A67=seals)
assert breaks == [39], breaks
assert {'A1:O1', 'A2:M2', 'N2:O2', 'D4:H4', 'A4:A5'} <= {str(m) for m in s.merged_cells.ranges}
assert s['O45'].number_format == '##,###,###,##0' and s['A6'].font.sz == 8 and s['I6'].alignment.shrink_to_fit
assert [s[at].border.bottom.style for at in ('C35', 'C36', 'C45', 'C46', 'C65')] == ['thin', 'medium', 'thin', None, 'medium']
)");
}

TEST_F(RealLists, ImprovementAndBuildingWorkbooks) {
    // The item has no area, so E6 and the total in E7 stay empty instead of showing 0.
    tables.improvements.append({.編號 = court, .序 = "0001", .規格 = "籃球場", .材質 = "混凝土"});
    book(court, "0001", on(110, 1, 1), 0, 5000, "增加");
    checkWorkbook(Kind::Improvement, false, R"(
expect(F2='製表日期：0114/12/31', C6='籃球場', D6='平方公尺', E6=None, F6=5000, G6='混凝土',
       A7=' ' * 10 + '合  計', B7=' ' * 14 + '1 筆', E7=None, F7=5000, A29=None)
assert breaks == [] and s['F3'].alignment.horizontal == 'right'
)");

    updateSettings(root, [](Settings& unit) { unit.run = 3, unit.主會 = 1; });
    // The building finds this parcel by section 光復 and lot "12 - ", whose second part is empty on
    // both sides, and takes its zoning from it.
    tables.land.append(
        {.編號 = schoolLand, .a04段 = "光復", .a05本 = "12", .a11使 = "文教區", .a11編 = "建地"});
    // Takes two rows: name above address, with the area merged across both. Its share of 1/1
    // leaves the full 80.5.
    tables.buildings.append({.編號 = office,
                             .序 = "0001",
                             .品名 = "辦公房屋",
                             .名稱 = "行政樓",
                             .F01 = "學府路1號",
                             .F02_1 = "701",
                             .F02_2 = "1",
                             .F042 = 1,
                             .F043 = 1,
                             .F081 = 80.5_dec,
                             .H011 = "光復",
                             .H012 = "一",
                             .H02 = "12 - ",
                             .H05 = "國有",
                             .H06 = "本校"});
    book(office, "0001", on(110, 1, 1), 0, 9000, "增加");
    // 22 points and totals of 16.5: the 19th empty row after row 9 passes 340.
    checkWorkbook(Kind::Building, true, R"(
expect(A2='珍貴財產、不動產房屋建築及設備明細清冊', F4='坐   落   基   地', A6='201030101 - 0001', A7='辦公房屋',
       B6='行政樓', B7='學府路1號', C6='701 - 1', D6=80.5, E6=9000, E7=None, F6='光復一12 -', G6='國有', G7='本校',
       H6='文教區', H7='建地', B8='合計：   1 筆', D8=80.5, E8=9000)
assert '主辦主計人員' in c('A30') and 'D6:D7' in s.merged_cells and 'E6:E7' not in s.merged_cells
assert [s[at].border.bottom.style for at in ('B6', 'B7', 'B8', 'B28')] == [None, 'thin', None, 'medium']
)");
}

}  // namespace
}  // namespace vurevidi::real
