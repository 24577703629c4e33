#include "support/footing.h"
#include "private/balance_lines.h"
#include "private/month_run.h"
#include "private/month_statements.h"
#include "sample/sample_register.h"
#include "support/scratch.h"

namespace vurevidi::private_school {
namespace {

/// The sample school's register kept by a private school, over a year.
TEST(PrivateFooting, EveryLineOfTheBalanceStatementFootsInEveryMonth) {
    const test::ScratchFolder folder;
    DataRoot root{folder.path()};
    writeSampleRegister(root, 2000);
    updateSettings(root, [](Settings& school) {
        school.私 = true;
        school.殘 = 1;
    });
    for (int number = 1; number <= 12; ++number) {
        const worksheet::ChosenMonth month = worksheet::ChosenMonth::of("114", number);
        const MonthBalance balance = monthBalance(root, computeMonth(root, month), month.period);
        test::expectLinesFoot(balance.cells, balanceLines(), month.stamp().utf8());
        test::expectTotalFoots(balance.cells, balance.sums, balanceLines(), month.stamp().utf8());
    }
}

}  // namespace
}  // namespace vurevidi::private_school
