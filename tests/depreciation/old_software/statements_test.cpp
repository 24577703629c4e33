/*
 * Checks the amortisation arithmetic without a screen, from single items up to the statements. An
 * item list goes through amortisedRun or runAtCost, and the resulting rows feed the balance cells,
 * the change list and the summary, so a wrong figure in a run shows up in all three. Single cases
 * build their own item; the others read the six of the shared register.
 */
#include "depreciation/old_software/statements.h"

#include "old_software_register.h"

namespace vurevidi::old_software {
namespace {

using Statements = OldSoftwareRegister;

// One held copy with a fixed number and source, so that a case differs only in cost, years and
// dates.
ListedItem listedItem(Decimal cost, int years, Date started, Date disposed = {}) {
    return {.號 = "0001-0001",
            .啟用 = started,
            .源 = "校務基金",
            .減日 = disposed,
            .攤 = years,
            .總價 = cost,
            .數量 = 1};
}

// The monthly amount, the last month's, the months gone, then opening and closing value: "42 34 1
// 1000 958" for 1000 over 2 years in its first month.
std::string figuresOf(const RunRow& row) {
    return row.折月.toString() + " " + row.折末.toString() + " " + std::to_string(row.舊月) + " " +
           row.上月.toString() + " " + row.本月.toString();
}

// 1000 / 24 rounds to 42, and the last month takes the rest, 1000 - 42 x 23 = 34. For 12 / 24
// rounding up to 1 would leave 12 - 23 = -11, so the monthly amount drops to 0 and the last month
// takes all 12. Once the life is over, the months gone read 0 as well as both values.
TEST(OldSoftwareAmortisation, TheStraightLineAsOfTheEndOfThePeriod) {
    const Period may{rocDay(110, 5, 1), rocDay(110, 5, 31)};
    struct Case {
        const char* what;
        ListedItem item;
        Period period;
        // 折月 折末 舊月 上月 本月
        std::string figures;
    } cases[] = {
        {"its first month", listedItem(1000, 2, rocDay(110, 4, 10)), may, "42 34 1 1000 958"},
        {"the month it was started in",
         listedItem(1000, 2, rocDay(110, 4, 10)),
         {rocDay(110, 4, 1), rocDay(110, 4, 30)},
         "42 34 0 0 1000"},
        {"rounding up would leave the last month negative", listedItem(12, 2, rocDay(110, 4, 10)), may,
         "0 12 1 12 12"},
        {"its 24th month", listedItem(1000, 2, rocDay(108, 5, 10)), may, "42 34 24 34 0"},
        {"after its life", listedItem(1000, 2, rocDay(108, 4, 10)), may, "42 34 0 0 0"},
        {"no years", listedItem(1000, 0, rocDay(110, 1, 10)), may, "0 0 0 0 0"},
        {"started on the last day of the month", listedItem(600, 2, rocDay(110, 5, 31)), may,
         "25 25 0 0 600"},
        {"started on 30 January, in February",
         listedItem(240, 2, rocDay(110, 1, 30)),
         {rocDay(110, 2, 1), rocDay(110, 2, 28)},
         "10 10 1 240 230"},
        {"a part month books nothing",
         listedItem(1000, 2, rocDay(110, 4, 10)),
         {rocDay(110, 5, 1), rocDay(110, 5, 15)},
         "42 34 1 1000 1000"},
        {"disposed of in a part month",
         listedItem(1000, 2, rocDay(110, 4, 10), rocDay(110, 5, 10)),
         {rocDay(110, 5, 1), rocDay(110, 5, 15)},
         "42 34 1 1000 0"},
    };
    for (const Case& test : cases) {
        worksheet::ChosenMonth chosen = monthOf(110, 5);
        // The chosen month stays May 110 while the period is replaced, so the figures have to
        // follow the period. That is how a case can cover another month or half of one.
        chosen.period = test.period;
        const RunRows rows = amortisedRun({test.item}, chosen, false);
        ASSERT_EQ(rows.size(), 1u) << test.what;
        EXPECT_EQ(figuresOf(rows[0]), test.figures) << test.what;
        // Holds for a disposed item and for one without years too: both close at 0, so their whole
        // cost counts as accumulated.
        EXPECT_EQ(rows[0].累折, rows[0].總價 - rows[0].本月) << test.what;
    }
}

TEST(OldSoftwareAmortisation, MonthsAreCountedBy365DaysAYearAnd30AMonth) {
    EXPECT_EQ(elapsedMonths(rocDay(110, 5, 1), rocDay(110, 5, 31)), 1);
    // Counting both days, 1 to 14 May is 14 days, under half of 30, and gives 0; one day more is
    // half and gives 1.
    EXPECT_EQ(elapsedMonths(rocDay(110, 5, 1), rocDay(110, 5, 14)), 0);
    EXPECT_EQ(elapsedMonths(rocDay(110, 5, 1), rocDay(110, 5, 15)), 1);
    EXPECT_EQ(elapsedMonths(rocDay(112, 6, 1), rocDay(114, 5, 31)), 24);
    // An end before the start gives 0, not a negative count. Since amortisation begins the month
    // after the start, an item in its starting month has no months behind it.
    EXPECT_EQ(elapsedMonths(rocDay(110, 6, 1), rocDay(110, 5, 31)), 0);
}

TEST_F(Statements, TheMonthsBalanceAddsUpAndEachClosingIsTheNextOpening) {
    const std::vector<ListedItem> items = itemList(root, Shown::Amortised, false);
    BalanceCells cells;
    fillBalanceCells(cells, amortisedRun(items, monthOf(114, 5), false), monthOf(114, 5).period, false);
    EXPECT_EQ(balanceLine(cells), "4 3312 1 600 1 2354 4 1558");

    // From the first month of the oldest item's life to a year after the newest one's ends.
    Decimal closing;
    // Both start at 0 because nothing is held before May 112, when 0002 is started.
    std::int64_t held = 0;
    for (Month month = Month::roc(112, 5); month <= Month::roc(116, 7); month = month + 1) {
        const worksheet::ChosenMonth chosen = monthOf(month.rocYear(), month.number());
        BalanceCells next;
        // The same items are run afresh for each month; no run sees the one before. The openings
        // therefore match the previous closings only if the formula itself is continuous.
        fillBalanceCells(next, amortisedRun(items, chosen, false), chosen.period, false);
        const auto at = [&](char column, const char* code) { return next.cell(column, code); };
        EXPECT_EQ(at('b', "1"), closing) << month.rocYear() << "/" << month.number();
        EXPECT_EQ(at('a', "11"), held) << month.rocYear() << "/" << month.number();
        EXPECT_EQ(at('b', "1") + at('d', "1") - at('f', "1"), at('h', "1"));
        EXPECT_EQ(at('a', "11") + at('c', "11") - at('e', "11"), at('g', "11"));
        // Carried over only after the checks above have compared this month's opening with the
        // previous closing.
        closing = at('h', "1");
        held = at('g', "11").toInt();
    }
    // Only the value has to end at 0. Copies need not: in May 114 item 0002 closes at 0 and its 2
    // copies still count.
    EXPECT_EQ(closing, 0);
}

TEST_F(Statements, AtCostTheBalanceCountsEveryItemAtItsCost) {
    // Shown::All brings in 0005, which has no source, and the custodial 0006. That makes 6 copies
    // at the opening instead of 4.
    const RunRows rows = runAtCost(itemList(root, Shown::All, true), monthOf(114, 5).period);
    BalanceCells cells;
    fillBalanceCells(cells, rows, monthOf(114, 5).period, true);
    EXPECT_EQ(balanceLine(cells), "6 4272 1 600 1 2400 6 2472");

    // Bought and disposed of in the month: its cost is added and leaves again.
    const RunRows both =
        runAtCost({listedItem(700, 2, rocDay(114, 5, 2), rocDay(114, 5, 20))}, monthOf(114, 5).period);
    // The cells still hold the first run's figures. Expecting 700 and not 600 + 700 shows that
    // filling replaces them.
    fillBalanceCells(cells, both, monthOf(114, 5).period, true);
    EXPECT_EQ(cells.cell('d', "1"), 700);
    EXPECT_EQ(cells.cell('f', "1"), 700);
    EXPECT_EQ(cells.cell('h', "1"), 0);
}

TEST_F(Statements, ADisposalInTheLastMonthOfItsLifeIsNotAlsoAmortisation) {
    StatementRequest request{.chosen = monthOf(114, 5)};
    // May 114 is the 24th month from June 112, so the item opens at its last 34. Both the disposal
    // and the last amortisation could claim that amount.
    const RunRows rows =
        amortisedRun({listedItem(1000, 2, rocDay(112, 5, 10), rocDay(114, 5, 20))}, request.chosen, false);
    const std::vector<ChangeListRow> list = changeListOf(rows, request);
    ASSERT_EQ(list.size(), 3u);
    // The 34 goes to the disposal and the amortisation line stays at 0; counted twice, the total
    // would be 68.
    EXPECT_EQ(list[0].區 + " " + list[0].減值.toString(), "減 34");
    EXPECT_EQ(list[1].名稱 + " " + list[1].減值.toString(), "軟體攤銷 0");
    EXPECT_EQ(list[2].行 + " " + list[2].減值.toString(), "合計 34");
}

TEST_F(Statements, TheSummaryPartsTheYearsWithoutLosingAnything) {
    const Period period = monthOf(114, 5).period;
    const RunRows rows = amortisedRun(itemList(root, Shown::Amortised, false), monthOf(114, 5), false);
    // The last argument parts the years: items started from 114/01/01 on fill the b2 figures,
    // earlier ones b3, and b1 is their sum.
    const std::vector<SummaryRow> summary = summaryOf(rows, period, rocDay(114, 1, 1));
    // One row for each source in the run. The unsourced and custodial items were already left out
    // of the list.
    ASSERT_EQ(summary.size(), 2u);
    const auto figures = [](const SummaryRow& row) {
        std::string line = row.來源.utf8();
        for (Decimal figure : {row.b1a, row.b1b, row.b1c, row.b1d, row.b2a, row.b2b, row.b2c, row.b2d,
                               row.b3a, row.b3b, row.b3c, row.b3d, row.ba, row.bb, row.bc, row.bd}) {
            line += " " + figure.toString();
        }
        return line;
    };
    // The disposed item's book value leaves it without counting as amortisation.
    EXPECT_EQ(figures(summary[0]), "市有 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    // Each group of four is cost, this month's amortisation, accumulated amortisation and what is
    // left: 1600 + 12 = 1612, 42 + 12 = 54, 1558 + 0 = 1558. The last four repeat the first.
    EXPECT_EQ(figures(summary[1]), "校務基金 1612 54 54 1558 1600 42 42 1558 12 12 12 0 1612 54 54 1558");
}

TEST_F(Statements, AYearThatFormsNoDateWritesNothing) {
    // No year, one of four digits and one with a letter are all refused with the message the
    // screen shows.
    for (const char* year : {"", "1140", "11a"}) {
        StatementRequest request{.chosen = worksheet::ChosenMonth::of(year, 5),
                                 .statement = Statement::Balance};
        EXPECT_THAT([&] { printStatement(root, request); }, test::failsWith("應先設定「提列攤銷年月」!!"))
            << year;
    }
    // The refusal has to come before any output, so the table is absent after all three attempts.
    EXPECT_FALSE(root.hasTable("sql/y1"));
}

}  // namespace
}  // namespace vurevidi::old_software
