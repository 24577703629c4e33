/*
 * Computes twelve consecutive months of a sample register and checks that each month's balance
 * statement adds up, line by line and in total. Each month's cells are then held against those of
 * the month before, so the months have to run in order. A last run repeats March with another base
 * date.
 */
#include "support/footing.h"
#include "private/balance_lines.h"
#include "private/month_run.h"
#include "private/month_statements.h"
#include "sample/sample_register.h"
#include "support/scratch.h"

#include <optional>

namespace vurevidi::private_school {
namespace {

/// The sample school's register kept by a private school, over a year.
TEST(PrivateFooting, EveryLineOfTheBalanceStatementFootsAndOpensWhereTheMonthBeforeClosed) {
    const test::ScratchFolder folder;
    DataRoot root{folder.path()};
    writeSampleRegister(root, 2000);
    updateSettings(root, [](Settings& school) {
        school.私 = true;
        school.殘 = 1;
    });
    // Empty in January, which has no month before it to open from and is checked for its sums
    // alone.
    std::optional<BalanceCells> before;
    for (int number = 1; number <= 12; ++number) {
        const worksheet::ChosenMonth month = worksheet::ChosenMonth::of("114", number);
        const MonthBalance balance = monthBalance(root, computeMonth(root, month), month.period);
        test::expectLinesFoot(balance.cells, balanceLines(), month.stamp().utf8());
        test::expectTotalFoots(balance.cells, balance.sums, balanceLines(), month.stamp().utf8());
        // Each month opens where the one before closed.
        if (before) test::expectCellsChain(*before, balance.cells, month.stamp().utf8());
        before = balance.cells;
    }
    // The month that starts on the base date.
    updateSettings(root, [](Settings& school) { school.基日 = Date::roc(114, 3, 1); });
    // This March is not chained: `before` still holds December, computed under the earlier base
    // date. Only its sums are checked.
    const worksheet::ChosenMonth march = worksheet::ChosenMonth::of("114", 3);
    const MonthBalance balance = monthBalance(root, computeMonth(root, march), march.period);
    test::expectLinesFoot(balance.cells, balanceLines(), "base date 11403");
    test::expectTotalFoots(balance.cells, balance.sums, balanceLines(), "base date 11403");
}

}  // namespace
}  // namespace vurevidi::private_school
