#include "depreciation/schoolfund/month_end.h"
#include "depreciation/schoolfund/sample_year.h"
#include "support/rows.h"

namespace vurevidi::schoolfund {
namespace {

/// The sample school's year of month ends.
TEST(SampleContinuity, EveryItemAndEveryCategoryOfTheSnapshotsChainsOverAYear) {
    SampleYear sample(Regime::SchoolFund);
    std::vector<worksheet::Rows> year;
    expectAYearToChain([&](const worksheet::ChosenMonth& chosen) {
        year.push_back(runMonthEnd(sample.root, chosen));
        sample.expectSnapshotsFoot(chosen);
        return year.back();
    });

    // Batch 684: four units of 34,490 from 112/05 with a life of four years, of which 00453 leaves on
    // 114/11/10. Four units have a residual of 4 x 6,898 and go at 2,299 (2,315 in the last month), three
    // 3 x 6,898 and 1,725 (1,701). November is the 30th month:
    //
    //                         opens November                     closes November
    //   four units            27592 + 2315 + 18 x 2299 = 71289
    //   the three that stay   20694 + 1701 + 18 x 1725 = 53445   53445 - 1725 = 51720, where December opens
    //   the one that leaves   71289 - 53445 = 17844              undepreciated
    const auto rowsOf = [&](const worksheet::Rows& rows) {
        worksheet::Rows its;
        for (const worksheet::Row& row : rows) {
            if (row.inx == 684) its.push_back(row);
        }
        return test::shown(its, {"GG", "數量", "上月", "本月"});
    };
    EXPECT_THAT(rowsOf(year[10]), testing::ElementsAre("折|4|71289|69564", "減|-1|0|-17844"));
    EXPECT_THAT(rowsOf(year[11]), testing::ElementsAre("折|3|51720|49995"));
}

}  // namespace
}  // namespace vurevidi::schoolfund
