#include "depreciation/government/run.h"
#include "gallery.h"

namespace vurevidi::test {
namespace {

/// A local government's month 0114/12 on a copy of the sample register, and the increase/decrease list and
/// the depreciation summary printed from it.
TEST_F(Gallery, GovernmentLists) {
    const Path copy = folder / "government-lists";
    std::filesystem::remove_all(copy);
    std::filesystem::copy(folder / "data", copy, std::filesystem::copy_options::recursive);
    DataRoot unit(copy);
    updateSettings(unit, [](Settings& settings) {
        settings.私 = settings.中 = false;
        settings.地 = true;
        settings.百分比 = 0.1_dec;
    });
    const government::Run run = government::runDepreciation(unit, government::PeriodKind::month,
                                                            worksheet::ChosenMonth::of("114", 12));
    print(government::changeList(unit, run, {}));
    print(government::depreciationSummary(unit, run, {}));
}

}  // namespace
}  // namespace vurevidi::test
