#include "depreciation/government/statements.h"
#include "gallery.h"
#include "support/government_run.h"

namespace vurevidi::test {
namespace {

/// A local government's quarter 0114/10 to 0114/12, as a run leaves it, and its balance and classification
/// statements under each regime's title.
TEST_F(Gallery, GovernmentBalance) {
    updateSettings(root, [](Settings& unit) {
        setRegime(unit, Regime::Local);
        unit.百分比 = 0.1_dec;
    });
    const depreciation::IndexedRegister assets(root, WorkArea::General);
    const government::Run run = leaveGovernmentRun(root, assets, government::PeriodKind::quarter,
                                                   {Date::roc(114, 10, 1), Date::roc(114, 12, 31)});
    using government::StatementOption;
    print(government::balanceStatement(root, run, {.option = StatementOption::balance}));
    print(government::balanceStatement(
        root, run, {.option = StatementOption::classification, .regime = Regime::Central}));
}

}  // namespace
}  // namespace vurevidi::test
