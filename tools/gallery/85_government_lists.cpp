#include "depreciation/government/run.h"
#include "gallery.h"

namespace vurevidi::test {
namespace {

/// A local government's month 0114/12 on a copy of the sample register, and the increase/decrease list and
/// the depreciation summary printed from it.
TEST_F(Gallery, GovernmentLists) {
    DataRoot unit(localGovernmentCopy("government-lists"));
    const government::Run run = government::runDepreciation(unit, government::PeriodKind::month,
                                                            worksheet::ChosenMonth::of("114", 12));
    print(government::changeList(unit, run, {}));
    print(government::depreciationSummary(unit, run, {}));
}

}  // namespace
}  // namespace vurevidi::test
