#include "depreciation/government/catalogue.h"
#include "depreciation/government/catalogue_summary.h"
#include "depreciation/government/master_catalogue.h"
#include "gallery.h"

namespace vurevidi::test {
namespace {

/// A local government's year end of 114 on a copy of the sample register, and its three catalogues.
TEST_F(Gallery, GovernmentYear) {
    const Path copy = folder / "government-year";
    std::filesystem::remove_all(copy);
    std::filesystem::copy(folder / "data", copy, std::filesystem::copy_options::recursive);
    DataRoot unit(copy);
    updateSettings(unit, [](Settings& settings) {
        settings.私 = settings.中 = false;
        settings.地 = true;
        settings.百分比 = 0.1_dec;
    });
    const government::YearEnd yearEnd = government::runYearEnd(unit, 114);
    print(government::catalogueReport(unit, yearEnd, Regime::Local, true));
    print(government::catalogueSummary(unit, yearEnd, Regime::Local, true));
    print(government::masterCatalogue(unit, yearEnd, Regime::Local, true));
}

}  // namespace
}  // namespace vurevidi::test
