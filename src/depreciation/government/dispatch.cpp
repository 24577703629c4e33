/*
 * Chooses the function that makes the requested statement and passes its report back unchanged;
 * balance and classification share one.
 */
#include "depreciation/government/statements.h"

namespace vurevidi::government {

Report makeStatement(DataRoot& root, const Run& run, const StatementRequest& request) {
    switch (request.option) {
        case StatementOption::balance:
        case StatementOption::classification: return balanceStatement(root, run, request);
        case StatementOption::changeList: return changeList(root, run, request);
        case StatementOption::depreciationSummary: return depreciationSummary(root, run, request);
        case StatementOption::openingAmortisation: return openingAmortisation(root, run, request);
    }
    // Reached by a value that matches no case, which then gets the balance statement.
    return balanceStatement(root, run, request);
}

}  // namespace vurevidi::government
