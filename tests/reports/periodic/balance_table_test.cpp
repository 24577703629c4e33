/*
 * Checks the balance table of a period and the statements printed from it, for movables, for real
 * property from the ledger and for balances kept as an account alone. Small registers are built by
 * hand, with values whose sums reveal their parts, and each statement is compared by line and
 * column. The closing test takes a large sample register and requires that months roll forward
 * into their quarter. Where several statements are built in a row, later checks read what the last
 * one left in the tables.
 */
#include "reports/periodic/balance_table.h"

#include "reports/periodic/small_school.h"
#include "sample/sample_register.h"

namespace vurevidi::periodic {
namespace {

using Balances = SmallSchool;

TEST_F(Balances, FollowMovablesThroughThePeriod) {
    enter("313010101", "111/03/31", 100.25_dec);
    hold({1, 2});  // 200.5 gives 201
    hold({3, 4});
    change({1, 2}, "111/04/01", 50);
    change({3, 4}, "111/05/01", -10.25_dec);  // -20.5 gives -21
    reduce({1, 2}, "111/06/30", 150.25_dec);  // 300.5 gives 301
    reduce({3, 4}, "111/07/01", 90);
    buy("313010102", "111/05/01", 1000);
    reduce({1, 1}, "111/05/02", 1000);
    buy("313010103", "111/07/01", 7);

    // The period runs from 111/04/01 to 111/06/30, both included. Increases are 100 + 1000 and
    // decreases 21 + 301 + 1000, so 402 + 1100 - 1322 = 180. A change of value moves no pieces, so
    // the count falls just by the 2 + 1 given up.
    statement(5);
    EXPECT_EQ(balance("3", "數"), "4|1|3|2");
    EXPECT_EQ(balance("3", "值"), "402|1100|1322|180");

    statement(5, {day("111/07/01"), day("111/06/30")});
    EXPECT_EQ(balance("3", "值"), "180|0|0|180") << "a start after the end leaves no flow";
}

TEST_F(Balances, FollowTheLedger) {
    own(landTable, {"101010101", "0001"});
    book("100/01/01", "增加", 5000, 100.5_dec);
    book("111/05/01", "增減", -300, 20);
    // A line without a date enters neither the opening nor the flows nor the closing.
    book("", "增減", 999, 9);
    own(landTable, {"101010101", "0002"});
    book("111/05/01", "增加", 0);
    own(landTable, {"101010101", "0003"});
    book("111/04/01", "增加", 0, 40);
    book("111/06/01", "減損", 0, -40);
    // Real property is counted from the ledger, so the item stays in the statement even when its
    // catalogue name is gone; the movable in the next test does not.
    unname("101010101");

    statement(5);
    EXPECT_EQ(balance("1", "數"), "2|1|1|2") << "an item without amount and area was there before";
    EXPECT_EQ(balance("1", "面"), "100.5|60|40|120.5");
    EXPECT_EQ(balance("1", "值"), "5000|0|300|4700");
}

// Each item is worth another power of ten, so a wrongly counted one would show as a digit of its
// own in the sum.
TEST_F(Balances, LeaveOutWhatIsUncataloguedDeletedRepeatedOrWithoutARow) {
    buy("313010101", "111/05/01", 1);
    hold({1, 1});
    buy("313010102", "111/05/01", 10);
    // Row 2 is the holding just bought, after the first purchase and its repetition in rows 0 and
    // 1.
    holdingTable(root, area()).setMarked(2, true);
    buy("313010103", "111/05/01", 100);
    unname("313010103");
    buy("701010101", "111/05/01", 1000);
    buy("501010101", "111/05/01", 10000);
    // The register still holds the item of category 5, but without this row there is no line to
    // carry its 10,000.
    categoryBalances(root).removeIf([](const CategoryBalance& row) { return row.inx == "5"; });

    statement(5);
    EXPECT_EQ(cellsIn('h'), "3=1");
}

// Balances that exist as figures alone appear as opening and closing with no flow between, and
// each work area shows its own.
TEST_F(Balances, CarryTheAreasOwnAccountOnlyBalancesAndKeepTheDepreciation) {
    setAccountOnly(WorkArea::General, BalanceClass::Machinery, {2, 1000});
    setAccountOnly(WorkArea::Precious, BalanceClass::Buildings, {1, 70});
    categoryBalances(root).update(
        0, [](CategoryBalance& row) { row.折值 = row.subPeriods[1].增值 = row.增值 = 8; });

    statement(5);
    EXPECT_EQ(cellsIn('b') + ", " + cellsIn('d') + ", " + cellsIn('h'), "3=1000, , 3=1000");
    // The statement computes 增值 anew, here to 0, but must leave the depreciation and the figures
    // of the sub-periods as they were.
    EXPECT_THAT(shown(RowSet::of(categoryBalances(root)[0]), {"折值", "增值2", "增值"}),
                ElementsAre("8|8|0"));

    chooseArea(WorkArea::Precious);
    statement(6);
    EXPECT_EQ(cellsIn('g') + ", " + cellsIn('h'), "231=1, 23=70");
}

/// One item of each category, each worth another power of two, so that every sum tells its parts.
class EveryCategory : public SmallSchool {
protected:
    void fill(WorkArea chosen) {
        chooseArea(chosen);
        int value = 1;
        // These five are real property and are booked in the ledger with an area of 500 and the
        // values 1 to 16.
        for (const char* number : {"101010101", "111010101", "201040101", "201060101", "201070101"}) {
            ledgerTable(root, chosen).append({number, "0001", day("111/05/01"), "", 500, value, "", "增加"});
            value *= 2;
        }
        // 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768, 65536 and 131072.
        for (const char* number :
             {"313010101", "314010101", "402010101", "403020101", "401070101", "401070501", "405010101",
              "5030101", "5040101", "501010101", "6010101", "801010101", "901010101"}) {
            buy(number, "111/05/01", value);
            value *= 2;
        }
    }
};

TEST_F(EveryCategory, StandsOnTheLinesOfItsStatement) {
    // An area of 500 prints in full on one line and as 500 / 10,000 = 0.05 on the other.
    const std::string real = "11=1 12=500 12a=0.05 111=1 112=500 ";
    const std::string buildings = real + "211=1 212=500 221=1 222=500 231=1 232=500 ";
    const std::string finest = "1=1 111=2 21=4 22=8 23=16 31=64 32=32 41=128 42=256 43=512 44=2048 45=1024 ";
    const struct {
        WorkArea area;
        std::vector<int> options;
        std::string counts, values;
    } cases[] = {
        {WorkArea::General,
         {5, 7, 9, 11, 23},
         buildings + "3=2 41=1 42=1 43=2 44=1 51=1 52=2 6=1",
         "1=1 111=2 2=28 3=96 4=3968 5=28672 6=131072"},
        {WorkArea::General,
         {19},
         real + "211=2 212=1000 231=1 232=500 3=2 41=1 42=1 43=2 44=1 51=1 52=2 6=1",
         "1=1 111=2 2=12 23=16 3=96 4=3968 5=28672 6=131072"},
        {WorkArea::General,
         {6, 10, 15, 16, 24},
         buildings + "31=1 32=1 41=1 42=1 43=1 44=1 45=1 51=1 52=2 6=2",
         finest + "51=4096 52=24576 6=163840"},
        {WorkArea::General,
         {8, 22},
         buildings + "3=2 41=1 42=1 43=1 44=1 45=1 51=1 52=2 6=1",
         "1=1 111=2 2=28 21=4 22=8 23=16 3=96 4=3968 41=128 42=256 43=512 44=2048 45=1024 5=28672 51=4096 "
         "52=24576 6=32768"},
        {WorkArea::General,
         {12},
         "11=1 12=500 111=1 211=1 221=1 231=1 3=2 41=1 51=7 6=1",
         "1=1 111=2 2=28 3=96 4=4096 5=28544 6=32768"},
        {WorkArea::NonConsumables,
         {5, 23},
         buildings + "3=2 41=1 42=1 43=2 44=1 51=1 52=2 6=1",
         "1=1 111=2 2=28 3=96 4=3968 5=28672 6=32768"},
        {WorkArea::Precious,
         {23},
         buildings + "3=2 41=1 42=1 43=2 44=1 51=1 52=1 53=1",
         "1=1 111=2 2=28 3=96 4=3968 5=28672"},
        {WorkArea::Precious,
         {6},
         buildings + "31=1 32=1 41=1 42=1 43=1 44=1 45=1 51=1 52=1 53=1 6=2",
         finest + "51=12288 52=16384 6=163840"},
    };
    // All areas are filled before the first statement, so one that read a neighbour's register
    // would show doubled figures.
    for (const WorkArea each : workAreas) fill(each);
    for (const auto& [where, options, counts, values] : cases) {
        chooseArea(where);
        for (const int option : options) {
            SCOPED_TRACE(nameOf(where) + " option " + std::to_string(option));
            statement(option);
            EXPECT_EQ(cellsIn('g'), counts);
            EXPECT_EQ(cellsIn('h'), values);
        }
    }
    EXPECT_EQ(cellsIn('d'), finest + "51=4096 52=16384 6=32768") << "class 504 and rights have no flows";
}

TEST_F(EveryCategory, IsInThePrintedTotalWhenItsStatementHasALineForIt) {
    fill(WorkArea::General);
    // All is 262,143; the non-consumables are 32,768, the securities 65,536 and the rights 131,072.
    const std::pair<int, const char*> totals[] = {
        {5, "229,375"},  {6, "196,607"},  {7, "163,839"},  {8, "65,535"},   {9, "163,839"},
        {10, "196,607"}, {11, "163,839"}, {12, "65,535"},  {15, "262,143"}, {16, "196,607"},
        {19, "163,839"}, {22, "65,535"},  {23, "163,839"}, {24, "196,607"},
    };
    for (const auto& [option, total] : totals) {
        // The pattern does not cross a line break, so the total has to stand on the total line
        // itself.
        EXPECT_THAT(pagesOf(statement(option)), testing::ContainsRegex("總　值[^\n]* " + std::string(total)))
            << "option " << option;
    }

    EXPECT_THAT(pagesOf(statement(5)), Not(HasSubstr("註：")));
    // Like every other row, the rights print a count of none as a blank.
    EXPECT_THAT(pagesOf(statement(5)),
                HasSubstr("\n權　利 | 件 |  | 0 | 1 | 131,072 |  | 0 | 1 | 131,072\n"));
    EXPECT_THAT(pagesOf(statement(6)), HasSubstr("註：總值不含有價證券。權利僅列入本期結存。"));
    EXPECT_THAT(pagesOf(statement(8)), HasSubstr("註：總值不含有價證券及權利。"));
}

TEST_F(EveryCategory, HandsItsSubtotalsAndTotalToTheLayout) {
    fill(WorkArea::General);
    const auto figures = [&](int option, std::initializer_list<const char*> names) {
        const Report report = statement(option);
        std::string shown;
        for (const char* name : names) shown += " " + report.variables.at(name).text().utf8();
        // Drops the blank before the first figure, which needs at least one name in the list.
        return shown.substr(1);
    };
    // Buildings 4 + 8 + 16; computers 64 and machinery 32; transport 128 + 256 + 512 + 1024 + 2048; books
    // 4096 and the rest 8192 + 16384. The securities stay out where the statement does not take them.
    EXPECT_EQ(figures(10, {"g2t", "h2t", "g3t", "h3t", "g4t", "h4t", "g5t", "h5t", "hs", "gt", "ht"}),
              "3 28 2 96 5 3968 3 28672 0 17 196607");
    EXPECT_EQ(figures(22, {"g4t", "h4t", "d4t", "b4t"}), "5 3968 3968 0") << "motorcycles within transport";
    // The securities bought in the period: one share worth 65,536, in the total but not in its count.
    EXPECT_EQ(figures(5, {"as", "cs", "gs", "bs", "ds", "hs", "gt", "ht", "dt"}),
              "0 1 1 0 65536 65536 16 229375 229375");
}

TEST_F(EveryCategory, FitsOnOnePageWithACustomHeadingAndSomeLongRemarks) {
    BalanceCells typed;
    // The remark is long enough to wrap, and it is put on three lines at once to make the page
    // grow.
    for (const char* line : {"1", "31", "52"})
        typed.remark(line) = "汰換第二電腦教室之個人電腦及網路交換器等設備";
    for (const WorkArea each : workAreas) {
        fill(each);
        for (const int option : {5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 19, 22, 23, 24}) {
            // Built directly, because the heading and the remarks have to be passed along with the
            // option and the period.
            const Report report = buildStatement(root, {.option = option,
                                                        .period = secondQuarter,
                                                        .customHeading = "進修部",
                                                        .remarks = typed.remarks});
            EXPECT_EQ(Document(report, {}).pageCount(), 1) << nameOf(each) << " " << report.layout;
        }
    }
}

TEST_F(Balances, WriteTheSecuritiesFiguresForTwoStatementsOnly) {
    buy("801010101", "110/01/01", 10, {1, 100});
    hold({101, 130});
    reduce({101, 130}, "111/05/01", 10);
    buy("801010102", "111/05/01", 1000, {1, 2});
    const auto figures = [&] {
        return shown(RowSet::of(settings(root)), {"m11", "m12", "m21", "m22", "m31", "m32"})[0];
    };

    // 130 shares at 10 make 1,300; two bought at 1,000 add 2,000 and thirty given up take 300,
    // which leaves 102 shares worth 3,000.
    EXPECT_THAT(pagesOf(statement(5)), HasSubstr("130 | 1,300 | 2 | 2,000 | 30 | 300 | 102 | 3,000"));
    EXPECT_EQ(figures(), "130|1300|2|2000|30|300");
    // The period lies before the first purchase, so figures written by this statement would be
    // zeros. The unchanged ones show that it writes none.
    EXPECT_THAT(pagesOf(statement(9, {day("100/01/01"), day("100/12/31")})), Not(HasSubstr("有價證券 |")));
    EXPECT_EQ(figures(), "130|1300|2|2000|30|300");
    statement(15);
    // This statement writes the closing figures into the first pair and clears the flows.
    EXPECT_EQ(figures(), "102|3000|0|0|0|0");
}

TEST(SampleBalances, RollForwardFromMonthToMonthAndAddUpToTheirQuarter) {
    const test::ScratchFolder folder;
    test::FailingFiles files;
    DataRoot root(folder.path(), files);
    writeSampleRegister(root, 2000);
    const IndexedRegister assets(root, WorkArea::General);
    const auto between = [&](const char* start, const char* end) {
        return periodBalances(root, assets, {day(start), day(end)}, {depreciation::finerCategories});
    };
    const BalanceTable quarter = between("114/10/01", "114/12/31"),
                       before = between("114/09/30", "114/09/30");
    const BalanceTable months[] = {between("114/10/01", "114/10/31"), between("114/11/01", "114/11/30"),
                                   between("114/12/01", "114/12/31")};

    // The opening figures are derived, so they are checked against the closing ones of an earlier fill.
    int rowsWithBothFlows = 0;
    const auto check = [&](std::size_t row, auto measure) {
        // Each stage holds pointers to its count, value and area columns. The measure picks one of
        // them, and the result then reads that column from any row, so one check serves all three.
        const auto opening = balance_stage::opening.*measure, increase = balance_stage::increase.*measure,
                   decrease = balance_stage::decrease.*measure, closing = balance_stage::closing.*measure;
        // Starts from the closing figure of the day before the quarter and is carried from month
        // to month, so an error in one month shows in the next opening.
        Decimal carried = before.rows()[row].*closing, increases, decreases;
        EXPECT_EQ(quarter.rows()[row].*opening, carried);
        for (const BalanceTable& month : months) {
            const BalanceFigures& figures = month.rows()[row];
            EXPECT_EQ(figures.*opening, carried);
            carried += figures.*increase - figures.*decrease;
            EXPECT_EQ(figures.*closing, carried);
            increases += figures.*increase;
            decreases += figures.*decrease;
        }
        EXPECT_EQ(quarter.rows()[row].*increase, increases);
        EXPECT_EQ(quarter.rows()[row].*decrease, decreases);
        EXPECT_EQ(quarter.rows()[row].*closing, carried);
        // Counted per measure, so one row can add up to three.
        rowsWithBothFlows += increases > 0 && decreases > 0;
    };
    for (std::size_t row = 0; row < quarter.rows().size(); ++row) {
        SCOPED_TRACE(quarter.rows()[row].inx.utf8());
        check(row, &BalanceStage::count);
        check(row, &BalanceStage::value);
        check(row, &BalanceStage::area);
    }
    // Rows without movement would pass with nothing but equal figures. This makes sure that enough
    // of them really have both flows.
    EXPECT_GE(rowsWithBothFlows, 10);

    // The list comes from a different statement than the balance, so the two sums are reached by
    // separate ways: the list adds cost and increases and takes off decreases, the balance takes
    // closing less opening.
    const RowSet list = buildStatement(root, {1, {day("114/10/01"), day("114/12/31")}}).rows;
    Decimal listed;
    for (std::size_t row = 0; row < list.size(); ++row) {
        listed +=
            list.at(row, "總價").number() + list.at(row, "增值").number() - list.at(row, "減值").number();
    }
    Decimal balanced;
    for (const BalanceFigures& row : quarter.rows()) balanced += row.結值 - row.上值;
    EXPECT_EQ(listed, balanced) << "the increase/decrease list explains the balance";
}

}  // namespace
}  // namespace vurevidi::periodic
