// The statements that the depreciation screen offers and that are not written yet: each says that it
// cannot be printed.

#include "depreciation/government/statements.h"

namespace vurevidi::government {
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

}  // namespace vurevidi::government
