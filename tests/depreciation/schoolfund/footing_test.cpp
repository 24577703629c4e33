/*
 * Runs the month end on a sample register and checks that each fund's balance statement adds up,
 * line by line and in its totals. One run gives the rows of the whole register, which are then
 * taken fund by fund; the label of month and fund tells which statement a failure belongs to. The
 * second test first moves the base date to the start of the month that it computes.
 */
#include "support/footing.h"
#include "depreciation/schoolfund/balance_statement.h"
#include "depreciation/schoolfund/month_end.h"
#include "sample/sample_register.h"
#include "support/scratch.h"

namespace vurevidi::schoolfund {
namespace {

/// The sample school's register: old groups partly reduced, transfers, value changes of both signs,
/// custodial, ministry and deferred property, a year of entries.
struct SchoolFundFooting : testing::Test {
    SchoolFundFooting() { writeSampleRegister(root, 2000); }

    void expectEveryFundFoots(const worksheet::ChosenMonth& month) {
        const worksheet::Rows rows = runMonthEnd(root, month);
        for (const Fund fund : funds) {
            const BalanceStatement statement =
                balanceStatement(root, monthlyRowsOf(rows, fund, month.period.start), fund, month.period);
            const std::string where = month.stamp().utf8() + " " + fundName(fund);
            test::expectLinesFoot(statement.cells, worksheet::schoolFundLines(), where);
            test::expectTotalFoots(statement.cells, statement.sums, worksheet::schoolFundLines(), where);
        }
    }

    // `folder` must stay declared before `root`, whose initialiser reads its path.
    const test::ScratchFolder folder;
    DataRoot root{folder.path()};
};

TEST_F(SchoolFundFooting, EveryLineOfEveryFundsBalanceStatementFootsInEveryMonth) {
    for (int month = 1; month <= 12; ++month) expectEveryFundFoots(worksheet::ChosenMonth::of("114", month));
}

TEST_F(SchoolFundFooting, TheMonthOfTheBaseDateFootsToo) {
    const worksheet::ChosenMonth month = worksheet::ChosenMonth::of("114", 3);
    updateSettings(root, [&](Settings& unit) { unit.基日 = month.period.start; });
    expectEveryFundFoots(month);
}

}  // namespace
}  // namespace vurevidi::schoolfund
