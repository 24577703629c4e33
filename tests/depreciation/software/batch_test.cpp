#include <gtest/gtest.h>

#include "depreciation/engine/small_register.h"
#include "depreciation/software/batch.h"

namespace vurevidi::software {
namespace {

using depreciation::day;
using depreciation::shown;
using testing::ElementsAre;

/// Three copies at 1,000 for three years, keeping a tenth, under two sources; the two of 行政管理 are raised
/// by 120 a copy in July 111. Over 36 months from February 111, each copy loses 25 a month; over the 42
/// months from February 111 to July 114, the change loses 5 a month, keeping 24, and 11 in the last.
struct SoftwareBatchRun : testing::Test {
    static constexpr const char* number = "7001010101";
    std::vector<SoftwareBatch> batches{{.inx = 1,
                                        .編號 = number,
                                        .補助 = "自籌",
                                        .新日 = day("111/01/20"),
                                        .購日 = day("111/01/10"),
                                        .新號 = "N1",
                                        .單價 = 1000,
                                        .年限 = 3}};
    std::vector<SoftwareHolding> holdings{
        {.inx = 1, .編號 = number, .序1 = "00003", .序2 = "00003", .數量 = 1, .來源 = "教學訓輔"},
        {.inx = 1, .編號 = number, .序1 = "00001", .序2 = "00002", .數量 = 2, .來源 = "行政管理"}};
    std::vector<SoftwareValueChange> changes{{.inx = 1,
                                              .編號 = number,
                                              .序1 = "00001",
                                              .序2 = "00002",
                                              .數量 = 2,
                                              .增日 = day("111/07/05"),
                                              .增號 = "C1",
                                              .增單 = 120,
                                              .增傳號 = "T1"}};
    std::vector<SoftwareReduction> reductions;
    std::vector<SoftwareCatalogueItem> catalogue{
        {.編號 = number, .品名 = "校務系統", .年限 = 3, .單位 = "套", .殘值 = Decimal::scaled(1, 1)}};

    std::vector<std::string> run(const char* date, std::vector<std::string> fields,
                                 BatchOptions options = {}) const {
        return shown(軟體折舊計算_批次({batches, holdings, changes, catalogue, day("100/01/01"), reductions},
                                       day(date), options),
                     fields);
    }
    std::vector<std::string> figures(const char* date, BatchOptions options = {}) const {
        return run(date,
                   {"表單別", "序號", "來源區分", "數量", "金額", "殘值", "每月折舊", "本月折舊", "累計折舊"},
                   options);
    }
    void reduce(const char* first, const char* last, std::int64_t units, const char* date) {
        reductions.push_back({.inx = 1,
                              .編號 = number,
                              .序1 = first,
                              .序2 = last,
                              .數量 = units,
                              .減日 = day(date),
                              .減號 = "R1",
                              .減傳號 = "T9"});
    }
};

TEST_F(SoftwareBatchRun, AcquisitionsBySourceAndTheirChanges) {
    EXPECT_THAT(figures("111/12/31"), ElementsAre("增加|00001-00002|行政管理|2|2000|200|50|50|550",
                                                  "增加|00003-00003|教學訓輔|1|1000|100|25|25|275",
                                                  "增減|00001-00002|行政管理|0|240|24|5|5|55"));
    EXPECT_THAT(run("111/12/31", {"末月月份", "末月折舊", "經費來源", "單據號碼"}),
                ElementsAre("11401|50|自籌|N1", "11401|25|自籌|N1", "11407|11||C1"));
    // The month after the change books it from February on.
    EXPECT_THAT(run("111/08/31", {"本月折舊", "累計折舊"})[2], "35|35");
}

TEST_F(SoftwareBatchRun, TheEntryMonthCountsTheBatchAndTheNextCatchesUp) {
    changes.clear();
    EXPECT_THAT(run("111/01/31", {"本月數量", "本月金額", "殘值", "本月折舊"}),
                ElementsAre("2|2000|0|0", "1|1000|0|0"));
    EXPECT_THAT(run("111/02/28", {"本月數量", "本月金額", "殘值", "本月折舊"}),
                ElementsAre("0|0|200|50", "0|0|100|25"));
}

TEST_F(SoftwareBatchRun, AReductionOfTheMonthIsReversedAndOneBeforeItIsGone) {
    reduce("00001", "00002", 2, "112/03/10");
    // Fourteen months from February 111: what the two copies and their change booked comes back out.
    EXPECT_THAT(figures("112/03/31"), ElementsAre("增加|00001-00002|行政管理|2|2000|200|50|50|700",
                                                  "增加|00003-00003|教學訓輔|1|1000|100|25|25|350",
                                                  "增減|00001-00002|行政管理|0|240|24|5|5|70",
                                                  "減損|00001-00002|行政管理|0|-240|0|0|-5|-70",
                                                  "減損|00001-00002|行政管理|-2|-2000|0|0|-50|-700"));
    EXPECT_THAT(run("112/03/31", {"單據號碼", "傳票號碼", "減日"})[3], "R1|T1|0112/03/10");
    EXPECT_THAT(figures("112/04/30"), ElementsAre("增加|00003-00003|教學訓輔|1|1000|100|25|25|375"));
}

TEST_F(SoftwareBatchRun, AReductionTakesBackOnlyTheChangesOverItsOwnUnits) {
    reduce("00003", "00003", 1, "112/03/10");
    EXPECT_THAT(run("112/03/31", {"表單別", "序號", "累計折舊"}),
                ElementsAre("增加|00001-00002|700", "增加|00003-00003|350", "增減|00001-00002|70",
                            "減損|00003-00003|-350"));
}

TEST_F(SoftwareBatchRun, AChangeAfterTheEndOfTheLifeIsWrittenOffInTheFollowingMonth) {
    changes.front().增日 = day("114/03/05");
    for (const auto& [date, expected] :
         {std::pair{"114/03/31", "|0|0|0|0"}, {"114/04/30", "|0|0|216|216"}, {"114/05/31", "|0|0|0|216"}}) {
        EXPECT_EQ(run(date, {"末月月份", "每月折舊", "末月折舊", "本月折舊", "累計折舊"})[2], expected)
            << date;
    }
}

TEST_F(SoftwareBatchRun, TheVariantKeepsTheReducedAndRunsChangesToTheEndOfTheirBatchsLife) {
    reduce("00001", "00002", 2, "112/03/10");
    // The change runs the 30 months from August 111 to January 114 at 7 a month: nine by April 112.
    EXPECT_THAT(figures("112/04/30", {.keepsReduced = true}),
                ElementsAre("增加|00001-00002|行政管理|2|2000|200|50|50|750",
                            "增加|00003-00003|教學訓輔|1|1000|100|25|25|375",
                            "增減|00001-00002|行政管理|0|240|24|7|7|63",
                            "減損|00001-00002|行政管理|0|-240|0|0|-7|-63",
                            "減損|00001-00002|行政管理|-2|-2000|0|0|-50|-750"));
    EXPECT_THAT(run("112/04/30", {"財產名稱"}, {.keepsReduced = true})[4], "校務系統");
}

}  // namespace
}  // namespace vurevidi::software
