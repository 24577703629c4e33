#include <gtest/gtest.h>

#include "depreciation/software/software_register.h"

namespace vurevidi::software {
namespace {

using testing::ElementsAre;

TEST_F(SoftwareRegister, AcquisitionsBySourceAndTheirChanges) {
    EXPECT_THAT(figures("111/12/31"), ElementsAre("增加|00001-00002|行政管理|2|2000|200|50|50|550",
                                                  "增加|00003-00003|教學訓輔|1|1000|100|25|25|275",
                                                  "增減|00001-00002|行政管理|0|240|24|5|5|55"));
    EXPECT_THAT(run("111/12/31", {"末月月份", "末月折舊", "經費來源", "單據號碼"}),
                ElementsAre("11401|50|自籌|N1", "11401|25|自籌|N1", "11407|11||C1"));
    // The month after the change books it from February on.
    EXPECT_THAT(run("111/08/31", {"本月折舊", "累計折舊"})[2], "35|35");
}

TEST_F(SoftwareRegister, TheEntryMonthCountsTheBatchAndTheNextCatchesUp) {
    changes.clear();
    EXPECT_THAT(run("111/01/31", {"本月數量", "本月金額", "殘值", "本月折舊"}),
                ElementsAre("2|2000|0|0", "1|1000|0|0"));
    EXPECT_THAT(run("111/02/28", {"本月數量", "本月金額", "殘值", "本月折舊"}),
                ElementsAre("0|0|200|50", "0|0|100|25"));
}

TEST_F(SoftwareRegister, AReductionOfTheMonthIsReversedAndOneBeforeItIsGone) {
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

TEST_F(SoftwareRegister, AReductionTakesBackOnlyTheChangesOverItsOwnUnits) {
    reduce("00003", "00003", 1, "112/03/10");
    EXPECT_THAT(run("112/03/31", {"表單別", "序號", "累計折舊"}),
                ElementsAre("增加|00001-00002|700", "增加|00003-00003|350", "增減|00001-00002|70",
                            "減損|00003-00003|-350"));
}

TEST_F(SoftwareRegister, AReductionOfPartOfAChangesRangeTakesBackItsShare) {
    reduce("00002", "00002", 1, "112/03/10");
    // The change over both copies, 240 keeping 24 at 5 a month, less the same over the copy that stays, 120
    // keeping 12 at 2 a month (3 would overrun 108 in 41 months): 120, 5 - 2 and 70 - 28. One copy's 25 a
    // month for fourteen months.
    EXPECT_THAT(run("112/03/31", {"表單別", "序號", "數量", "金額", "本月折舊", "累計折舊"}),
                ElementsAre("增加|00001-00002|2|2000|50|700", "增加|00003-00003|1|1000|25|350",
                            "增減|00001-00002|0|240|5|70", "減損|00002-00002|0|-120|-3|-42",
                            "減損|00002-00002|-1|-1000|-25|-350"));
}

TEST_F(SoftwareRegister, ATransferThatSplitsAHoldingChangesNoFigure) {
    const std::vector<std::string> fields{"表單別",   "來源區分", "數量",     "金額",    "殘值",
                                          "每月折舊", "本月折舊", "累計折舊", "末月折舊"};
    const std::array dates{"111/07/31", "111/12/31", "114/01/31", "114/07/31"};
    std::vector<std::vector<std::string>> whole;
    for (const char* date : dates) whole.push_back(run(date, fields));
    split("00001", 2);
    for (std::size_t at = 0; at < dates.size(); ++at)
        EXPECT_EQ(run(dates[at], fields), whole[at]) << dates[at];
    // The group names its greatest start and end serials.
    EXPECT_EQ(run("111/12/31", {"序號"})[0], "00002-00002");
}

TEST_F(SoftwareRegister, AChangeCountsTheCopiesOfItsRangeThatItsBatchHolds) {
    changes.push_back(changes.front());
    changes.back().序1 = "00002";
    changes.back().序2 = "00003";
    changes.back().增單 = 50;
    // Over two holdings of two sources: 100, keeping 10, over 42 months at 2, the source of the first.
    EXPECT_EQ(figures("111/12/31").at(3), "增減|00002-00003|行政管理|0|100|10|2|2|22");
    // Once 00003 has gone: 50, keeping 5, at 1 for the fourteen months to March 112.
    reduce("00003", "00003", 1, "112/02/10");
    EXPECT_EQ(figures("112/03/31").at(2), "增減|00002-00003|行政管理|0|50|5|1|1|14");
}

TEST_F(SoftwareRegister, AReductionOfASplitHoldingTakesItsCopiesFromItsGroup) {
    split("00001", 2);
    reduce("00001", "00001", 1, "112/03/10");
    EXPECT_THAT(figures("112/03/31"), ElementsAre("增加|00002-00002|行政管理|2|2000|200|50|50|700",
                                                  "增加|00003-00003|教學訓輔|1|1000|100|25|25|350",
                                                  "增減|00001-00002|行政管理|0|240|24|5|5|70",
                                                  "減損|00001-00001|行政管理|0|-120|0|0|-3|-42",
                                                  "減損|00001-00001|行政管理|-1|-1000|0|0|-25|-350"));
    // The copy that stays: 25 a month for fifteen months; its change, 120 keeping 12, at 2 over 42 months.
    EXPECT_THAT(figures("112/04/30"), ElementsAre("增加|00002-00002|行政管理|1|1000|100|25|25|375",
                                                  "增加|00003-00003|教學訓輔|1|1000|100|25|25|375",
                                                  "增減|00001-00002|行政管理|0|120|12|2|2|30"));
}

TEST_F(SoftwareRegister, AChangeAfterTheEndOfTheLifeIsWrittenOffInTheFollowingMonth) {
    changes.front().增日 = day("114/03/05");
    for (const auto& [date, expected] :
         {std::pair{"114/03/31", "|0|0|0|0"}, {"114/04/30", "|0|0|216|216"}, {"114/05/31", "|0|0|0|216"}}) {
        EXPECT_EQ(run(date, {"末月月份", "每月折舊", "末月折舊", "本月折舊", "累計折舊"})[2], expected)
            << date;
    }
}

TEST_F(SoftwareRegister, TheVariantKeepsTheReducedAndRunsChangesToTheEndOfTheirBatchsLife) {
    reduce("00001", "00002", 2, "112/03/10");
    // The change runs the 30 months from August 111 to January 114 at 7 a month: nine by April 112.
    // The source stands as 來源 on an acquisition, as 財產來源 and 來源 on a change and on the reversal of
    // the copies, and as 財產來源 alone on a change's reversal; no row names its public use.
    const std::vector<KeptSoftwareEntry> rows = kept("112/04/30");
    EXPECT_THAT(shown(rows, {"表單別", "序號", "財產來源", "來源", "公用區分", "數量", "金額", "殘值",
                             "每月折舊", "本月折舊", "累計折舊"}),
                ElementsAre("增加|00001-00002||行政管理||2|2000|200|50|50|750",
                            "增加|00003-00003||教學訓輔||1|1000|100|25|25|375",
                            "增減|00001-00002|行政管理|行政管理||0|240|24|7|7|63",
                            "減損|00001-00002|行政管理|||0|-240|0|0|-7|-63",
                            "減損|00001-00002|行政管理|行政管理||-2|-2000|0|0|-50|-750"));
    EXPECT_THAT(shown(rows, {"財產名稱"})[4], "校務系統");
    // Its columns after the public use.
    const Fields columns = rows.front().fields();
    std::vector<std::string> names;
    for (std::size_t column = 22; column < 27; ++column) names.push_back(columns[column].spec.name);
    EXPECT_THAT(names, ElementsAre("公用區分", "財產來源", "教育部", "來源", "增日"));
    EXPECT_EQ(columns.size(), 31U);
}

}  // namespace
}  // namespace vurevidi::software
