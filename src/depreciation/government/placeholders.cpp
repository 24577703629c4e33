// The run and the statements that the depreciation screen calls, as placeholders until they are written:
// the run fills the category balance table and hands over its last window, and a statement says that it
// cannot be printed yet.

#include "depreciation/government/run.h"
#include "depreciation/government/runs.h"

namespace vurevidi::government {

Run runDepreciation(DataRoot& root, PeriodKind kind, const worksheet::ChosenMonth& chosen) {
    const worksheet::IndexedRegister assets(root, WorkArea::General);
    const Period period = chosen.period;
    Run run{kind, period, worksheetOf(assets, passesOf(kind, period).back().back(), monthlyRules()),
            kind == PeriodKind::month && period.start == assets.policy().基準日};
    Balances balances = clearedBalances(root);
    for (CategoryBalance& row : balances) {
        row.折值 = {};
        row.subPeriods = {};
    }
    accumulateBalances(balances, assets, kind, period, monthlyRules());
    Transaction transaction(root);
    saveBalances(root, balances);
    transaction.commit();
    return run;
}

namespace {

Report notYet() {
    throw Error("此報表尚未提供");
}

}  // namespace

Report balanceStatement(DataRoot&, const Run&, const StatementRequest&) {
    return notYet();
}
Report changeList(DataRoot&, const Run&, const StatementRequest&) {
    return notYet();
}
Report depreciationSummary(DataRoot&, const Run&, const StatementRequest&) {
    return notYet();
}
Report openingAmortisation(DataRoot&, const Run&, const StatementRequest&) {
    return notYet();
}

}  // namespace vurevidi::government
