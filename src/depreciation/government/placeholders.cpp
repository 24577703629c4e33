// The balance and classification statements, which the depreciation screen offers, until they are written:
// they say that they cannot be printed yet.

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

}  // namespace vurevidi::government
