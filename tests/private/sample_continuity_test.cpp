#include "depreciation/schoolfund/item_values.h"
#include "private/month_run.h"
#include "records/settings.h"
#include "sample/sample_register.h"
#include "support/driver.h"

namespace vurevidi::private_school {
namespace {

/// The sample register as a private school's, over a year of months.
TEST(SamplePrivateContinuity, EveryItemChainsOverAYear) {
    const test::ScratchFolder folder;
    test::FailingFiles files;
    DataRoot root{folder.path(), files};
    writeSampleRegister(root, 1000);
    updateSettings(root, [](Settings& school) { setRegime(school, Regime::PrivateSchool); });
    schoolfund::expectAYearToChain(
        [&](const worksheet::ChosenMonth& chosen) { return computeMonth(root, chosen); });
}

}  // namespace
}  // namespace vurevidi::private_school
