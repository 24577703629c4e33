#include "depreciation/government/run.h"
#include "gallery.h"

namespace vurevidi::test {
namespace {

/// A local government's month that starts on its base date, on a copy of the sample register, and the
/// opening amortisation statement that only such a month offers.
TEST_F(Gallery, GovernmentOpening) {
    DataRoot unit(localGovernmentCopy("government-opening"));
    updateSettings(unit, [](Settings& settings) { settings.基日 = Month::roc(114, 12).firstDay(); });
    const government::Run run = government::runDepreciation(unit, government::PeriodKind::month,
                                                            worksheet::ChosenMonth::of("114", 12));
    print(government::openingAmortisation(unit, run, {}));
}

}  // namespace
}  // namespace vurevidi::test
