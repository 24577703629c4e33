#include "support/footing.h"
#include "depreciation/government/balance_lines.h"
#include "depreciation/government/balance_statement.h"
#include "depreciation/government/catalogue_summary.h"
#include "depreciation/government/run.h"
#include "depreciation/government/year_end.h"
#include "sample/sample_register.h"
#include "support/scratch.h"

#include <optional>

namespace vurevidi::government {
namespace {

/// The sample school's register kept by a local government: old groups partly reduced, transfers, value
/// changes of both signs, custodial and deferred property, a year of entries.
struct GovernmentFooting : testing::Test {
    GovernmentFooting() {
        writeSampleRegister(root, 2000);
        updateSettings(root, [](Settings& unit) { setRegime(unit, Regime::Local); });
    }

    /// Returns the statement's cells.
    BalanceCells expectStatementFoots(PeriodKind kind, int lastMonth, int months, const std::string& where) {
        const government::Run run =
            runDepreciation(root, kind, worksheet::ChosenMonth::of("114", lastMonth, months));
        const BalanceStatement statement = balanceFigures(root, run);
        test::expectLinesFoot(statement.cells, balanceLines(), where);
        test::expectTotalFoots(statement.cells, statement.sums, balanceLines(), where);
        return statement.cells;
    }

    const test::ScratchFolder folder;
    DataRoot root{folder.path()};
};

TEST_F(GovernmentFooting, EveryLineOfTheBalanceStatementFootsInEveryPeriod) {
    for (int month = 1; month <= 12; ++month) {
        if (month != 11) expectStatementFoots(PeriodKind::month, month, 1, "114/" + std::to_string(month));
    }
    expectStatementFoots(PeriodKind::quarter, 6, 3, "second quarter");
    expectStatementFoots(PeriodKind::halfYear, 6, 6, "first half");
}

// What a statement closes at, the next one opens at: month to month over a year, and quarter to quarter.
TEST_F(GovernmentFooting, EachStatementOpensWhereTheOneBeforeClosed) {
    std::optional<BalanceCells> before;
    for (int month = 1; month <= 12; ++month) {
        const std::string where = "114/" + std::to_string(month);
        BalanceCells cells = expectStatementFoots(PeriodKind::month, month, 1, where);
        if (before) test::expectCellsChain(*before, cells, where);
        before = std::move(cells);
    }
    before.reset();
    for (const int lastMonth : {3, 6, 9, 12}) {
        const std::string where = "quarter to 114/" + std::to_string(lastMonth);
        BalanceCells cells = expectStatementFoots(PeriodKind::quarter, lastMonth, 3, where);
        if (before) test::expectCellsChain(*before, cells, where);
        before = std::move(cells);
    }
}

TEST_F(GovernmentFooting, TheMonthOfTheBaseDateFootsToo) {
    updateSettings(root, [](Settings& unit) { unit.基日 = Date::roc(114, 3, 1); });
    expectStatementFoots(PeriodKind::month, 3, 1, "base date 114/03");
    expectStatementFoots(PeriodKind::month, 1, 1, "before base date 114/01");
    expectStatementFoots(PeriodKind::month, 2, 1, "before base date 114/02");
    expectStatementFoots(PeriodKind::quarter, 3, 3, "base date in the first quarter");
    expectStatementFoots(PeriodKind::halfYear, 6, 6, "base date in the first half");
}

TEST_F(GovernmentFooting, ACentralGovernmentsStatementFootsToo) {
    updateSettings(root, [](Settings& unit) {
        setRegime(unit, Regime::Central);
        unit.百分比 = Decimal::scaled(1, 1);
    });
    for (const int month : {3, 6, 9, 12})
        expectStatementFoots(PeriodKind::month, month, 1, "central 114/" + std::to_string(month));
    expectStatementFoots(PeriodKind::quarter, 9, 3, "central third quarter");
}

// November reduces part of two groups: the value that leaves each group, and the units that stay, are
// computed alike in the worksheet and the engine, so transport and other equipment foot in the month and in
// the half year that follows.
TEST_F(GovernmentFooting, EveryLineFootsWhenPartOfAGroupIsReduced) {
    expectStatementFoots(PeriodKind::month, 11, 1, "114/11");
    expectStatementFoots(PeriodKind::halfYear, 12, 6, "second half");
}

TEST_F(GovernmentFooting, EveryLineOfTheCatalogueSummaryFoots) {
    const YearEnd yearEnd = runYearEnd(root, 114);
    const CatalogueSummary summary = catalogueSummaryOf(yearEnd, worksheet::clearedBalances(root));
    test::expectLinesFoot(summary.cells, catalogueSummaryLines(), "year end 114");
}

}  // namespace
}  // namespace vurevidi::government
