#include "depreciation/schoolfund/sample_year.h"
#include "private/month_run.h"

namespace vurevidi::private_school {
namespace {

/// The sample register as a private school's, over a year of months.
TEST(SamplePrivateContinuity, EveryItemChainsOverAYear) {
    schoolfund::SampleYear sample(Regime::PrivateSchool);
    schoolfund::expectAYearToChain(
        [&](const worksheet::ChosenMonth& chosen) { return computeMonth(sample.root, chosen); });
}

}  // namespace
}  // namespace vurevidi::private_school
