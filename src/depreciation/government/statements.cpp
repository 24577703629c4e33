/*
 * Translates a run and a print request into the terms that the engine and the report layouts take.
 */
#include "depreciation/government/statements.h"

namespace vurevidi::government {

depreciation::PeriodMode Run::mode() const {
    switch (kind) {
        case PeriodKind::month: return depreciation::PeriodMode::Month;
        case PeriodKind::quarter: return depreciation::PeriodMode::Quarter;
        case PeriodKind::halfYear: return depreciation::PeriodMode::HalfYear;
    }
    // Reached only by a value outside the three kinds, which then counts as a month.
    return depreciation::PeriodMode::Month;
}

// The seal goes to the layout as a number, 1 or 0.
std::map<std::string, Value> headingVariables(const Run& run, const StatementRequest& request) {
    return {{"年", Text(run.period.heading())},
            {"印", Decimal(request.sealed ? 1 : 0)},
            {"總表", Text()},
            {"public_mode", request.regime == Regime::Central ? "中央" : "地方"}};
}

}  // namespace vurevidi::government
