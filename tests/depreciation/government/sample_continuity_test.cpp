#include "depreciation/government/period_footing.h"
#include "depreciation/schoolfund/sample_year.h"

namespace vurevidi::government {
namespace {

/// The sample register as a local government's, over a year of months.
TEST(SampleGovernmentContinuity, EveryItemAndEveryCategoryOfTheSnapshotsChainsOverAYear) {
    schoolfund::SampleYear sample(Regime::Local);
    schoolfund::expectAYearToChain([&](const worksheet::ChosenMonth& chosen) {
        worksheet::Rows rows = runDepreciation(sample.root, PeriodKind::month, chosen).lastWindow;
        sample.expectSnapshotsFoot(chosen);
        return rows;
    });
}

TEST(SampleGovernmentContinuity, EveryMonthEndOfAQuarterOrAHalfYearFootsOnTheOneBefore) {
    schoolfund::SampleYear sample(Regime::Local);
    expectEveryMonthEndOf114ToFoot(sample.root);
}

}  // namespace
}  // namespace vurevidi::government
