#include "depreciation/engine/snapshot_footing.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/government/run.h"
#include "depreciation/schoolfund/item_values.h"
#include "records/settings.h"
#include "sample/sample_register.h"
#include "support/driver.h"

namespace vurevidi::government {
namespace {

/// The sample register as a local government's, over a year of months.
TEST(SampleGovernmentContinuity, EveryItemAndEveryCategoryOfTheSnapshotsChainsOverAYear) {
    const test::ScratchFolder folder;
    test::FailingFiles files;
    DataRoot root{folder.path(), files};
    writeSampleRegister(root, 1000);
    updateSettings(root, [](Settings& unit) { setRegime(unit, Regime::Local); });
    schoolfund::expectAYearToChain([&](const worksheet::ChosenMonth& chosen) {
        worksheet::Rows rows = runDepreciation(root, PeriodKind::month, chosen).lastWindow;
        depreciation::expectSnapshotsFoot(depreciation::readSnapshot(root, depreciation::openingSnapshot),
                                          depreciation::readSnapshot(root, depreciation::closingSnapshot),
                                          chosen.period, chosen.period.end.rocText());
        return rows;
    });
}

}  // namespace
}  // namespace vurevidi::government
