#include "legacy/balance_statements.h"

#include "legacy/conversion.h"
#include "reports/periodic/cell_fills.h"
#include "reports/periodic/small_school.h"
#include "reports/periodic/stand_alone.h"
#include "shell/maintenance/table_conversion.h"
#include "shell/register_rows.h"
#include "support/scratch.h"

namespace vurevidi::periodic {
namespace {

using legacy::BalanceStatementKind;
using test::onRange;

/// The second quarter of 111 over ten ranges and seven ledger lines, worked out by hand in each test.
class LegacyBalances : public SmallSchool {
protected:
    LegacyBalances() {
        setAccountOnly(WorkArea::General, BalanceClass::Machinery, {.quantity = 10, .amount = 1000});

        own(landTable, {.編號 = "101010101", .序 = "0001"});
        book("", "增加", 100000, 500);
        book("111/05/01", "增減", -300, -20.5_dec);
        // Land takes the sign of its area: the amount falls and the area grows.
        book("111/05/02", "增減", -40, 10);
        own(improvementTable, {"111010101", "0001"});
        book("111/05/01", "增加", 300, 30);
        own(buildingTable, {"201010101", "0001"});
        book("110/01/01", "增加", 9000, 200);
        // An area change without an amount.
        book("111/06/01", "增減", 0, 15);
        own(buildingTable, {"201060101", "0001"});
        book("111/05/01", "增加", 4000, 120);

        range("3140101", 2, 60000, {.新日 = day("111/05/10")});
        // Raised within the quarter of its entry: the raise is in its value already.
        range("3140101", 1, 31000, {.增值 = 1000, .新日 = day("111/05/10"), .增日 = day("111/06/01")});
        range("5010101", 3, 3300, {.增值 = 300, .新日 = day("110/05/01"), .增日 = day("111/05/20")});
        range("4010701", 1, 500000, {.新日 = day("109/12/01"), .減日 = day("111/05/25")});
        range("4010705", 1, 30000, {.新日 = day("110/01/01")});
        // Lowered and then reduced in the quarter: it leaves at its value before the decrease.
        range("5040101", 1, 8000,
              {.增值 = -2000, .新日 = day("110/01/01"), .增日 = day("111/04/15"), .減日 = day("111/06/10")});
        range("5030101", 5, 500, {.新日 = day("111/07/05")});
        range("5010101", 2, 1800, {.增值 = -200, .新日 = day("110/03/01"), .增日 = day("111/06/20")});
        range("6010101", 1, 7, {.新日 = secondQuarter.start});
        // Entered and reduced within the quarter, on its last day.
        range("5030101", 4, 400, {.新日 = day("111/04/02"), .減日 = secondQuarter.end});
    }

    void range(const Text& number, std::int64_t quantity, Decimal value, CombinedRow row) {
        row.數量 = quantity;
        row.總價 = value;
        serial_[number.utf8()] += quantity;
        const std::int64_t last = serial_[number.utf8()];
        combinedTable(root, area()).append(onRange<CombinedRow>(0, number, {last - quantity + 1, last}, row));
    }

    legacy::BalanceStatement run(BalanceStatementKind kind, int y = 2, int z = 2, int g = 2) {
        return legacy::balanceStatement(
            root, kind,
            {.dd1 = secondQuarter.start, .dd2 = secondQuarter.end, .y = y, .z = z, .年 = "第二季", .g = g});
    }

    /// Every column's cells that are not zero, one column a line.
    std::vector<std::string> everyCell() {
        std::vector<std::string> columns;
        for (const char column : std::string_view("abcdefgh"))
            columns.push_back(std::string(1, column) + ": " + cellsIn(column));
        return columns;
    }

    /// Opening + increase - decrease = closing on every line of the stored record.
    void expectEveryLineCloses() {
        const BalanceCells& cells = balanceCells(root)[0];
        for (const std::string line : BalanceCells::countLines) {
            EXPECT_EQ(cells.cell('a', line) + cells.cell('c', line) - cells.cell('e', line),
                      cells.cell('g', line))
                << line;
        }
        for (const std::string line : BalanceCells::valueLines) {
            EXPECT_EQ(cells.cell('b', line) + cells.cell('d', line) - cells.cell('f', line),
                      cells.cell('h', line))
                << line;
        }
    }

    /// The combined table, cut to the earlier product line's 39 fields, becomes the register of work area 1.
    void convertIntoTheRegister() {
        const test::ScratchFolder earlier;
        DataRoot prev(earlier.path());
        combinedTable.write(prev, WorkArea::General, combinedTable(root, WorkArea::General).rows());
        prev.change(legacy::earlierCombinedTable, [](Dbf& dbf) {
            dbf.restructure({dbf.fields().begin(), dbf.fields().begin() + 39});
        });
        ASSERT_EQ(legacy::convertEarlierTable(root, prev), "轉檔完畢!!");
    }

    static int count(const std::string& text, const std::string& word) {
        int found = 0;
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++found;
        return found;
    }

private:
    std::map<std::string, std::int64_t> serial_;
};

TEST_F(LegacyBalances, TheGeneralStatementSumsRealPropertyRangesAndAccountOnlyBalances) {
    const legacy::BalanceStatement statement = run(BalanceStatementKind::general, 1, 2, 2);

    // Land: the undated line opens; -300 and -40 leave, the area -20.5 and +10 by its own sign. Buildings:
    // the offices open, the dormitory is added, and both values stand on line 2. Machinery: the account-only
    // 10 items at 1,000 and three computers at 91,000. Transport: the car leaves at 500,000, the motorcycle
    // stays on the motor vehicles' line. Miscellaneous: 3,000 raised by 300, 10,000 (8,000 after its
    // decrease) reduced, 2,000 lowered by 200; the four books enter and leave; the five of July are not
    // counted.
    EXPECT_THAT(
        everyCell(),
        ElementsAre("a: 11=1 12=500 211=1 3=10 43=2 52=6", "b: 1=100000 2=9000 3=1000 4=530000 5=15000",
                    "c: 12=10 111=1 221=1 3=3 51=4 6=1", "d: 111=300 2=4000 3=91000 5=700 6=7",
                    "e: 12=20.5 43=1 51=4 52=1", "f: 1=340 4=500000 5=10600",
                    "g: 11=1 12=489.5 111=1 211=1 221=1 3=13 43=1 52=5 6=1",
                    "h: 1=99660 111=300 2=13000 3=92000 4=30000 5=5100 6=7"));
    expectEveryLineCloses();
    EXPECT_EQ(balance("5", "值"), "15000|300|10200|5100");
    EXPECT_EQ(balance("504", "數"), "0|0|0|0");
    EXPECT_EQ(balance("4010705", "數"), "0|0|0|0");

    ASSERT_TRUE(statement.report);
    EXPECT_EQ(statement.report->layout, "a3/增減結存");
    EXPECT_EQ(statement.report->variables.at("z").text().utf8(), "增減結存季報表");
    // The totals: every item, and every value line.
    EXPECT_EQ(statement.report->variables.at("gt").text().utf8(), "24");
    EXPECT_EQ(statement.report->variables.at("ht").text().utf8(), "240067");
    EXPECT_EQ(statement.report->variables.at("bt").text().utf8(), "655000");
}

TEST_F(LegacyBalances, ThePreciousAndPrivateSchoolStatementsRegroupTheSameRanges) {
    run(BalanceStatementKind::precious);
    // Class 504 on its own line, its value still in the miscellaneous total.
    EXPECT_EQ(cellsIn('a') + " / " + cellsIn('e') + " / " + cellsIn('b'),
              "11=1 12=500 211=1 3=10 43=2 52=5 53=1 / 12=20.5 43=1 51=4 53=1 / 1=100000 2=9000 3=1000 "
              "4=530000 5=15000");
    expectEveryLineCloses();

    run(BalanceStatementKind::privateSchool);
    // Line 4 the books with class 504; line 5 all transport with the rest of the miscellaneous equipment.
    EXPECT_EQ(cellsIn('a') + " / " + cellsIn('e') + " / " + cellsIn('g'),
              "11=1 12=500 211=1 3=10 41=1 51=7 / 12=20.5 41=5 51=1 / 11=1 12=489.5 111=1 211=1 221=1 3=13 "
              "51=6 6=1");
    EXPECT_EQ(
        cellsIn('b') + " / " + cellsIn('f') + " / " + cellsIn('h'),
        "1=100000 2=9000 3=1000 4=10000 5=535000 / 1=340 4=10400 5=500200 / 1=99660 111=300 2=13000 3=92000 "
        "5=35100 6=7");
    expectEveryLineCloses();
}

TEST_F(LegacyBalances, TheSubRowStatementGivesEachBuildingItsAreaAndWritesOnlyItsOwnCells) {
    BalanceCells before = blankCells(root);
    before.cell('h', "31") = 777;
    before.cell('a', "53") = 99;
    before.cell('h', "3") = 5;
    before.remarks[0] = "上次的備註";
    saveCells(root, before);

    // The record keeps what this statement does not write, but prints none of it.
    const legacy::BalanceStatement statement = run(BalanceStatementKind::subRows, 1);
    EXPECT_EQ(balanceCells(root)[0].remarks[0].utf8(), "上次的備註");
    ASSERT_TRUE(statement.report);
    const std::string pages = pagesOf(*statement.report);
    EXPECT_THAT(pages, Not(HasSubstr("上次的備註")));
    EXPECT_THAT(pages, Not(HasSubstr("777")));
    // The offices' area change of 15 without an amount stands only in their closing area.
    EXPECT_THAT(
        everyCell(),
        ElementsAre(
            "a: 11=1 12=500 12a=0.05 211=1 212=200 32=10 43=1 45=1 52=6 53=99",
            "b: 1=100000 21=9000 32=1000 43=500000 45=30000 52=15000",
            "c: 12=10 12a=0.001 111=1 112=30 221=1 222=120 31=3 51=4 6=1",
            "d: 111=300 22=4000 31=91000 51=400 52=300 6=7", "e: 12=20.5 12a=0.00205 43=1 51=4 52=1",
            "f: 1=340 43=500000 51=400 52=10200",
            "g: 11=1 12=489.5 12a=0.04895 111=1 112=30 211=1 212=215 221=1 222=120 31=3 32=10 45=1 52=5 6=1",
            "h: 1=99660 111=300 21=9000 22=4000 3=5 31=91000 32=1000 45=30000 52=5100 6=7"));
    EXPECT_EQ(balance("20103", "面"), "200|0|0|215");
}

/// Without the computer equipment's row the statement works out no figures for that line, so the record keeps
/// what an earlier statement left in its cells, and the page shows the line empty.
TEST_F(LegacyBalances, TheSubRowStatementLeavesTheCellsOfALineWithoutItsRow) {
    categoryBalances(root).removeIf([](const CategoryBalance& row) { return row.inx == Text("314"); });
    BalanceCells before = blankCells(root);
    before.cell('a', "31") = 4;
    before.cell('h', "31") = 777;
    saveCells(root, before);

    const legacy::BalanceStatement statement = run(BalanceStatementKind::subRows, 1);
    EXPECT_EQ(cellsIn('a'), "11=1 12=500 12a=0.05 211=1 212=200 31=4 32=10 43=1 45=1 52=6");
    EXPECT_EQ(cellsIn('h'), "1=99660 111=300 21=9000 22=4000 31=777 32=1000 45=30000 52=5100 6=7");
    ASSERT_TRUE(statement.report);
    EXPECT_THAT(pagesOf(*statement.report), Not(HasSubstr("777")));
}

TEST_F(LegacyBalances, EachStatementTakesItsTitleAndLayoutFromItsArguments) {
    struct Case {
        BalanceStatementKind kind;
        int y, z, g;
        const char* title;
        const char* layout;
        /// The rows of an area that the statement fills: land alone, or land, its improvements and each
        /// building.
        int areaRows = 1;
    };
    using enum BalanceStatementKind;
    for (const Case& c :
         std::vector<Case>{{general, 1, 1, 3, "分類量值統計表(月報)", "a3/增減結存_量"},
                           {general, 0, 9, 4, "增減結存統計報表", "增減結存_數", 0},
                           {general, 1, 4, 5, "", ""},
                           {privateSchool, 1, 3, 3, "增減結存半年報表", "增減結存_私"},
                           {precious, 1, 2, 4, "", "a3/增減結存珍"},
                           {precious, 2, 2, 3, "分類量值統計表(季報)", ""},
                           {subRows, 1, 4, 4, "", "增減結存_小計", 5},
                           {subRowsByRegulation, 1, 1, 3, "增減結存月報表", "a3/增減結存_法", 5}}) {
        const legacy::BalanceStatement statement = run(c.kind, c.y, c.z, c.g);
        EXPECT_EQ(statement.title.value_or("").utf8(), c.title) << c.layout;
        EXPECT_EQ(statement.report ? statement.report->layout : "", c.layout) << c.title;
        if (statement.report) {
            const std::string pages = pagesOf(*statement.report);
            EXPECT_THAT(pages, HasSubstr("青嵐高中"));
            // Without a title of its own the statement is headed by its name, never by the period's number.
            EXPECT_THAT(pages, HasSubstr(std::string("財產") + (*c.title ? c.title : "增減結存表")))
                << c.layout;
            // The heads name the period's kind, and the seals close the statement.
            const std::map<int, const char*> heads{{1, "本月增加"}, {2, "本季增加"}, {4, "本年度增加"}};
            EXPECT_THAT(pages, HasSubstr(heads.contains(c.z) ? heads.at(c.z) : "本期增加")) << c.layout;
            EXPECT_THAT(pages, HasSubstr("製表")) << c.layout;
            EXPECT_EQ(count(pages, "平方公尺"), c.areaRows) << c.layout;
            EXPECT_EQ(count(pages, "公頃"), c.areaRows == 5) << c.layout;
        }
        EXPECT_EQ(cellsIn('g').substr(0, 4), "11=1") << "every run fills the tables";
    }
}

TEST_F(LegacyBalances, WithoutRangesOrLinesEachLineHoldsItsAccountOnlyBalance) {
    combinedTable(root, area()).clear();
    ledgerTable(root, area()).clear();
    run(BalanceStatementKind::general);
    EXPECT_EQ(cellsIn('a') + " " + cellsIn('g') + " " + cellsIn('b') + " " + cellsIn('h'),
              "3=10 3=10 3=1000 3=1000");
    EXPECT_EQ(cellsIn('c') + cellsIn('d') + cellsIn('e') + cellsIn('f'), "");
}

TEST_F(LegacyBalances, TheNonConsumablesReadNoLedgerAndClassifyNumbersAsTheyStand) {
    chooseArea(WorkArea::NonConsumables);
    setAccountOnly(WorkArea::NonConsumables, BalanceClass::Machinery, {.quantity = 2, .amount = 20});
    range("6010101", 3, 30, {.新日 = day("111/05/01")});
    range("3010101", 1, 10, {.新日 = day("110/05/01")});
    own(landTable, {.編號 = "101010102", .序 = "0001"});
    book("111/05/01", "增加", 5, 5);
    run(BalanceStatementKind::general);
    EXPECT_EQ(cellsIn('g') + " / " + cellsIn('h'), "3=3 6=3 / 3=30 6=30");
}

/// The register converted from the combined table, under its own narrow statement: every cell agrees but for
/// a value change after the end, which the combined table's current value already holds and the register
/// dates.
TEST_F(LegacyBalances, TheConvertedRegistersNarrowStatementAgreesButForALaterValueChange) {
    range("3010101", 1, 1200, {.增值 = 200, .新日 = day("110/01/01"), .增日 = day("111/08/01")});
    run(BalanceStatementKind::general);
    const BalanceCells legacyCells = balanceCells(root)[0];
    const std::vector<std::string> legacyLines = everyCell();

    convertIntoTheRegister();
    增減結存a(root, secondQuarter.start, secondQuarter.end, "", 2, 2, "第二季", 2);
    const BalanceCells cells = balanceCells(root)[0];

    EXPECT_EQ(legacyCells.cell('b', "3") - cells.cell('b', "3"), 200);
    EXPECT_EQ(legacyCells.cell('h', "3") - cells.cell('h', "3"), 200);
    BalanceCells withoutTheChange = legacyCells;
    withoutTheChange.cell('b', "3") -= 200;
    withoutTheChange.cell('h', "3") -= 200;
    saveCells(root, withoutTheChange);
    const std::vector<std::string> adjusted = everyCell();
    saveCells(root, cells);
    EXPECT_EQ(everyCell(), adjusted);
    EXPECT_NE(legacyLines, adjusted);
}

/// The quarter's ranges converted into the register, which the periodic reports screen then states. Every
/// number has its catalogue row, as the register's statements ask, but for one range that shows the rule.
/// Three more ranges, and some of the quarter's own, show where the two reckon by different rules:
///
/// | what                                     | legacy statement            | screen's statement            |
/// |------------------------------------------|-----------------------------|-------------------------------|
/// | the land's 增加 line without a date,     | before the period: opens    | not taken                     |
/// |   100,000, 500 m2                        |   and closes 1, 100,000, 500|                               |
/// | 3020101, 1 item of 50 entered 111/05/10, | added 1, 50; closes 1, 50   | not taken                     |
/// |   no catalogue row                       |                             |                               |
/// | 3010101, 1,200 with a raise of 200 on    | opens and closes at 1,200   | opens and closes at its cost, |
/// |   111/08/01, after the quarter           |                             |   1,000                       |
/// | 5010101, 900 after a decrease of 100,    | added at 900                | added at its cost, 1,000, and |
/// |   both entered and lowered in the quarter|                             |   lowered by 100              |
/// | 6010101, category 6 in work area 1       | line 6                      | the general statements print  |
/// |   (1 item, 7)                            |                             |   the rights on line 6 there  |
/// | 5040101, class 504 (opens 1 at 10,000,   | precious: line 53;          | 504 apart only in the precious|
/// |   leaves 1 at 10,000)                    |   private school: line 4    |   area; private school line 5 |
/// | the offices' area change of 15 with no   | neither added nor removed   | added by the sign of the area |
/// |   amount (sub-row statements)            |                             |                               |
class ConvertedLegacyBalances : public LegacyBalances {
protected:
    ConvertedLegacyBalances() {
        range("3020101", 1, 50, {.新日 = day("111/05/10")});
        range("3010101", 1, 1200, {.增值 = 200, .新日 = day("110/01/01"), .增日 = day("111/08/01")});
        range("5010101", 1, 900, {.增值 = -100, .新日 = day("111/04/10"), .增日 = day("111/05/15")});
        for (const CombinedRow& row : combinedTable(root, area()).rows()) {
            if (row.編號 != Text("3020101")) name(row.編號);
        }
        convertIntoTheRegister();
    }

    /// The legacy statement's cells, checked to close line by line, and its totals against its lines.
    BalanceCells legacyCells(BalanceStatementKind kind, int g, const std::vector<std::string>& countLines,
                             const std::vector<std::string>& valueLines) {
        const legacy::BalanceStatement statement = run(kind, 1, 2, g);
        const BalanceCells& cells = statement.cells;
        for (const std::string& line : countLines) {
            // The offices' area change without an amount stands only in their closing area.
            const Decimal unflowed = line == "212" && kind >= BalanceStatementKind::subRows ? 15 : 0;
            EXPECT_EQ(cells.cell('a', line) + cells.cell('c', line) - cells.cell('e', line) + unflowed,
                      cells.cell('g', line))
                << line;
        }
        for (const std::string& line : valueLines) {
            EXPECT_EQ(cells.cell('b', line) + cells.cell('d', line) - cells.cell('f', line),
                      cells.cell('h', line))
                << line;
        }
        EXPECT_TRUE(statement.report);
        if (!statement.report) return cells;
        // The total counts items, not areas.
        static const std::set<std::string> areaLines{"12", "12a", "112", "212", "222", "232"};
        const auto sumOf = [&](char column, const std::vector<std::string>& lines,
                               const std::string& digits) {
            Decimal sum;
            for (const std::string& line : lines) {
                if (!areaLines.contains(line) && line.starts_with(digits)) sum += cells.cell(column, line);
            }
            return sum;
        };
        // The subtotals "2t" to "5t" of the buildings, machinery, transport and other equipment take the
        // lines of their first digit; the total "t" every line.
        for (const std::string digits : {"", "2", "3", "4", "5"}) {
            for (const char column : std::string_view("abcdefgh")) {
                const bool counts = BalanceCells::countColumns.find(column) != std::string_view::npos;
                EXPECT_EQ(statement.report->variables.at(column + digits + "t").number(),
                          sumOf(column, counts ? countLines : valueLines, digits))
                    << column << digits;
            }
        }
        return cells;
    }

    /// The cells of a statement of the periodic reports screen, as it leaves them in the print record.
    BalanceCells screenCells(int option) {
        statement(option);
        return balanceCells(root)[0];
    }

    /// Legacy less screen, column by column, over the lines that both print: "b: 1=100000 3=200".
    static std::vector<std::string> differences(const BalanceCells& legacy, const BalanceCells& screen,
                                                const std::vector<std::string>& countLines,
                                                const std::vector<std::string>& valueLines) {
        std::vector<std::string> columns;
        for (const char column : std::string_view("abcdefgh")) {
            const bool counts = BalanceCells::countColumns.find(column) != std::string_view::npos;
            std::string line = std::string(1, column) + ":";
            for (const std::string& code : counts ? countLines : valueLines) {
                const Decimal difference = legacy.cell(column, code) - screen.cell(column, code);
                if (!difference.isZero()) line += " " + code + "=" + difference.toString();
            }
            columns.push_back(line);
        }
        return columns;
    }
};

TEST_F(ConvertedLegacyBalances, TheGeneralStatementsAgreeWithTheScreensButForTheirRules) {
    const std::vector<std::string> counts{"11", "12", "111", "211", "221", "231", "3",
                                          "41", "42", "43",  "44",  "51",  "52",  "6"};
    const std::vector<std::string> values{"1", "111", "2", "3", "4", "5", "6"};
    // The undated land line; the raise after the quarter and the range without a catalogue row on line 3;
    // the decrease of a range entered in the quarter on line 5; category 6.
    const std::vector<std::string> general{
        "a: 11=1 12=500", "b: 1=100000 3=200",      "c: 3=1 6=1",           "d: 3=50 5=-100 6=7", "e:",
        "f: 5=-100",      "g: 11=1 12=500 3=1 6=1", "h: 1=100000 3=250 6=7"};
    // The balance statement, the classification statement and the one without quantities.
    for (const auto& [g, option] : std::vector<std::pair<int, int>>{{2, 5}, {3, 9}, {4, 7}}) {
        const BalanceCells legacy = legacyCells(BalanceStatementKind::general, g, counts, values);
        EXPECT_EQ(differences(legacy, screenCells(option), counts, values), general) << g;
    }

    // Class 504 on a line of its own, where the screen splits it off in the precious area only.
    std::vector<std::string> precious = general;
    precious[0] = "a: 11=1 12=500 52=-1 53=1";
    precious[4] = "e: 52=-1 53=1";
    std::vector<std::string> preciousCounts = counts;
    preciousCounts.insert(preciousCounts.end() - 1, "53");
    EXPECT_EQ(differences(legacyCells(BalanceStatementKind::precious, 2, preciousCounts, values),
                          screenCells(23), preciousCounts, values),
              precious);

    // The same table and ledger in the precious area, converted there: both set class 504 apart.
    constexpr WorkArea preciousArea = WorkArea::Precious;
    combinedTable.write(root, preciousArea, combinedTable(root, WorkArea::General).rows());
    ledgerTable.write(root, preciousArea, ledgerTable(root, WorkArea::General).rows());
    catalogueTable.write(root, preciousArea, catalogueTable(root, WorkArea::General).rows());
    setAccountOnly(preciousArea, BalanceClass::Machinery, {.quantity = 10, .amount = 1000});
    shell::convertCombinedTable(root, preciousArea, root, combinedTable.path(preciousArea));
    chooseArea(preciousArea);
    EXPECT_EQ(differences(legacyCells(BalanceStatementKind::precious, 2, preciousCounts, values),
                          screenCells(23), preciousCounts, values),
              general);
    EXPECT_EQ(balanceCells(root)[0].cell('a', "53"), 1);
}

TEST_F(ConvertedLegacyBalances, ThePrivateSchoolStatementAgreesButForClass504AmongTheBooks) {
    const std::vector<std::string> counts{"11", "12", "111", "211", "221", "231", "3", "41", "51", "6"};
    const std::vector<std::string> values{"1", "111", "2", "3", "4", "5", "6"};
    // 5040101 opens at 10,000 and leaves at its 8,000 with its decrease of 2,000: on line 4 with the books
    // here, on line 5 with the other equipment on the screen. Category 6 is on line 6 in both.
    EXPECT_THAT(differences(legacyCells(BalanceStatementKind::privateSchool, 2, counts, values),
                            screenCells(12), counts, values),
                ElementsAre("a: 11=1 12=500 41=1 51=-1", "b: 1=100000 3=200 4=10000 5=-10000", "c: 3=1",
                            "d: 3=50 5=-100", "e: 41=1 51=-1", "f: 4=10000 5=-10100", "g: 11=1 12=500 3=1",
                            "h: 1=100000 3=250"));
}

TEST_F(ConvertedLegacyBalances, TheSubRowStatementsAgreeButForTheAreaWithoutAnAmount) {
    const std::vector<std::string> counts{"11",  "12",  "12a", "111", "112", "211", "212",
                                          "221", "222", "231", "232", "31",  "32",  "41",
                                          "42",  "43",  "44",  "45",  "51",  "52",  "6"};
    const std::vector<std::string> values{"1",  "111", "21", "22", "23", "31", "32", "41",
                                          "42", "43",  "44", "45", "51", "52", "6"};
    // The hectares follow the square metres; the screen adds the offices' 15 m2 by the sign of the area.
    EXPECT_THAT(
        differences(legacyCells(BalanceStatementKind::subRows, 3, counts, values), screenCells(10), counts,
                    values),
        ElementsAre("a: 11=1 12=500 12a=0.05", "b: 1=100000 32=200", "c: 212=-15 32=1", "d: 32=50 52=-100",
                    "e:", "f: 52=-100", "g: 11=1 12=500 12a=0.05 32=1", "h: 1=100000 32=250"));

    // The regulation's form on the screen keeps machinery whole on line 3: the legacy lines 31 and 32 added.
    BalanceCells legacy = legacyCells(BalanceStatementKind::subRowsByRegulation, 2, counts, values);
    for (const char column : std::string_view("abcdefgh"))
        legacy.cell(column, "3") = legacy.cell(column, "31") + legacy.cell(column, "32");
    std::vector<std::string> regulationCounts = counts, regulationValues = values;
    std::erase(regulationCounts, "31");
    std::erase(regulationValues, "31");
    std::ranges::replace(regulationCounts, std::string("32"), std::string("3"));
    std::ranges::replace(regulationValues, std::string("32"), std::string("3"));
    EXPECT_THAT(
        differences(legacy, screenCells(8), regulationCounts, regulationValues),
        ElementsAre("a: 11=1 12=500 12a=0.05", "b: 1=100000 3=200", "c: 212=-15 3=1", "d: 3=50 52=-100",
                    "e:", "f: 52=-100", "g: 11=1 12=500 12a=0.05 3=1", "h: 1=100000 3=250"));
}

}  // namespace
}  // namespace vurevidi::periodic
