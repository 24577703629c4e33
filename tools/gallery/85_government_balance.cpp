#include "depreciation/government/run.h"
#include "gallery.h"

namespace vurevidi::test {
namespace {

/// A local government's quarter 0114/10 to 0114/12 on a copy of the sample register, and its balance and
/// classification statements under each regime's title.
TEST_F(Gallery, GovernmentBalance) {
    DataRoot unit(localGovernmentCopy("government-balance"));
    const government::Run run = government::runDepreciation(
        unit, government::PeriodKind::quarter,
        {.year = "114",
         .month = 12,
         .period = {Month::roc(114, 10).firstDay(), Month::roc(114, 12).lastDay()}});
    using government::StatementOption;
    print(government::balanceStatement(unit, run, {.option = StatementOption::balance}));
    print(government::balanceStatement(
        unit, run, {.option = StatementOption::classification, .regime = Regime::Central}));
}

}  // namespace
}  // namespace vurevidi::test
