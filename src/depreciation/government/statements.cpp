#include "depreciation/government/statements.h"

namespace vurevidi::government {

depreciation::PeriodMode Run::mode() const {
    switch (kind) {
        case PeriodKind::month: return depreciation::PeriodMode::Month;
        case PeriodKind::quarter: return depreciation::PeriodMode::Quarter;
        case PeriodKind::halfYear: return depreciation::PeriodMode::HalfYear;
    }
    return depreciation::PeriodMode::Month;
}

std::map<std::string, Value> headingVariables(const Run& run, bool sealed) {
    return {{"年", Text(run.period.heading())}, {"印", Decimal(sealed ? 1 : 0)}, {"總表", Text()}};
}

}  // namespace vurevidi::government
