#include "depreciation/engine/builders.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/government/runs.h"
#include "depreciation/government/statements.h"
#include "depreciation/worksheet/export.h"
#include "gallery.h"

namespace vurevidi::test {
namespace {

/// What a local unit's run of 0114/12 leaves, made here from the sample register, and the two lists
/// printed from it.
TEST_F(Gallery, GovernmentLists) {
    updateSettings(root, [](Settings& unit) {
        unit.地 = true;
        unit.百分比 = 0.1_dec;
    });
    const Period december{Date::roc(114, 12, 1), Date::roc(114, 12, 31)};
    government::Run run{.kind = government::PeriodKind::month, .period = december};
    {
        const depreciation::IndexedRegister assets(root, WorkArea::General);
        run.lastWindow = worksheet::worksheetOf(assets, december, government::monthlyRules());
        Transaction transaction(root);
        depreciation::saveSnapshot(root, depreciation::openingSnapshot,
                                   depreciation::折舊計算_批次(assets, december.start.plusDays(-1)));
        depreciation::saveSnapshot(root, depreciation::closingSnapshot,
                                   depreciation::折舊計算_批次(assets, december.end));
        root.replaceTable(worksheet::exportTable, RowSet::over(worksheet::exportRowsOf(run.lastWindow)));
        transaction.commit();
    }
    government::StatementRequest request{.regime = Regime::Local};
    print(government::changeList(root, run, request));
    print(government::depreciationSummary(root, run, request));
}

}  // namespace
}  // namespace vurevidi::test
