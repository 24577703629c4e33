#include "depreciation/government/run.h"

#include "depreciation/engine/snapshots.h"
#include "depreciation/government/government_register.h"

namespace vurevidi::government {
namespace {

using depreciation::day;
using testing::ElementsAre;
using worksheet::ChosenMonth;

struct GovernmentQuarter : GovernmentRegister {
    GovernmentQuarter() {
        // 5,400 over sixty months from February: 90 a month.
        buy(machine, 1, "110/01/10", 6000);
        hold({1, 1});
        // 9,000 over sixty months from April: 150 a month for five, 90 for the three that stay after May.
        buy(machine, 2, "110/03/10", 2000);
        hold({1, 3});
        hold({4, 4});
        hold({5, 5});
        reduce({4, 4}, "110/05/10").單價 = 2000;
        reduce({5, 5}, "110/05/20").單價 = 2000;
        buy(machine, 3, "110/06/15", 3000);
        hold({1, 1});
        store();
    }
};

TEST_F(GovernmentQuarter, RunsEachMonthAndKeepsItsFiguresApart) {
    const government::Run run =
        runDepreciation(root, PeriodKind::quarter, chosen("110", 6, "110/04/01", "110/06/30"));
    EXPECT_EQ(run.period.end, day("110/06/30"));
    EXPECT_FALSE(run.offersOpeningStatement);

    // April opens at 5,820 + 10,000. May takes a fifth of 9,850 twice and 90 of the three that stay; June
    // adds 3,000.
    EXPECT_THAT(machinery(),
                ElementsAre("6 15820 +3000 -2 3940 -600 = 5 14280", "6 15820 +0 -0 0 -240 = 6 15580",
                            "6 15580 +0 -2 3940 -180 = 4 11460", "4 11460 +3000 -0 0 -180 = 5 14280"));
    // Both reductions of the batch count on its first decrease row.
    EXPECT_THAT(stored("sql/xxz", {"inx", "數量", "本月"}), ElementsAre("2|-2|-1970", "2|0|-1970"));
    EXPECT_THAT(stored("sql/xxy", {"inx", "數量", "本月"}), ElementsAre("3|1|3000"));
    EXPECT_THAT(stored("sql/xy", {"inx"}), ElementsAre("3"));
    EXPECT_TRUE(stored("sql/xz", {"inx"}).empty());
    // The worksheet and the export are June's.
    EXPECT_THAT(stored("sql/xx1", {"inx", "GG", "上月", "本月", "帳面"}),
                ElementsAre("1|折|5640|5550|5640", "2|折|5820|5730|5820", "3|增|0|3000|0"));
    EXPECT_THAT(stored("old/折舊", {"財產編號", "本月折舊", "累計折舊"}),
                ElementsAre("314010103|90|450", "314010103|90|270", "314010103|0|0"));

    // Month ends, the period's end, and the day before the period, by the batch that wears 90 a month.
    const auto worn = [&](std::string_view snapshot) {
        return stored(snapshot, {"inx", "累計折舊"}).front();
    };
    EXPECT_EQ(worn("old/新折舊01"), "1|270");
    EXPECT_EQ(worn("old/新折舊02"), "1|360");
    EXPECT_EQ(worn("old/新折舊03"), "1|450");
    EXPECT_EQ(worn("old/新折舊_上期"), "1|180");
    EXPECT_EQ(stored("old/新折舊", {"inx", "數量", "累計折舊"}),
              stored("old/新折舊03", {"inx", "數量", "累計折舊"}));
    for (const char* workbook :
         {"old/11006-1.xls", "old/11006-2.xls", "old/11006-3.xls", "old/New-0110-04-01.xls"})
        EXPECT_TRUE(files.exists(root.pathOf(workbook))) << workbook;
}

TEST_F(GovernmentQuarter, TheLastMonthsSnapshotIsThePeriodsToTheByte) {
    runDepreciation(root, PeriodKind::quarter, chosen("110", 6, "110/04/01", "110/06/30"));
    const std::string period = files.read(root.pathOf("old/新折舊.dbf"));
    EXPECT_EQ(files.read(root.pathOf("old/新折舊03.dbf")), period);
    EXPECT_NE(files.read(root.pathOf("old/新折舊02.dbf")), period);
}

TEST_F(GovernmentQuarter, ARerunReplacesEverythingOrNothing) {
    const ChosenMonth quarter = chosen("110", 6, "110/04/01", "110/06/30");
    const auto state = [&] {
        root.closeAll();
        return std::tuple(test::filesBelow(root.pathOf("old")), machinery(), settings(root).m11);
    };
    runDepreciation(root, PeriodKind::quarter, quarter);
    const auto first = state();
    runDepreciation(root, PeriodKind::month, chosen("110", 5, "110/05/01", "110/05/31"));
    const auto may = state();
    ASSERT_FALSE(std::get<1>(may) == std::get<1>(first));
    int failures = 0;
    for (;; ++failures) {
        files.failAfter(failures, test::FailingFiles::Fault::Once);
        try {
            runDepreciation(root, PeriodKind::quarter, quarter);
            break;
        } catch (const Error&) {
            files.heal();
            ASSERT_TRUE(state() == may) << failures;
        }
    }
    files.heal();
    EXPECT_GT(failures, 10);
    // Every file of the first run is written again as it was; May's workbook stays beside them.
    const auto again = state();
    for (const auto& [file, bytes] : std::get<0>(first)) {
        const auto found = std::get<0>(again).find(file);
        EXPECT_TRUE(found != std::get<0>(again).end() && found->second == bytes) << file;
    }
    EXPECT_TRUE(std::get<0>(again).contains("11005-1.xls"));
    // A year that names no date would put its workbooks anywhere.
    EXPECT_THROW(runDepreciation(root, PeriodKind::quarter, chosen("../x", 6, "110/04/01", "110/06/30")),
                 Error);
    EXPECT_TRUE(state() == again);
    EXPECT_EQ(std::get<1>(again), std::get<1>(first));
    EXPECT_EQ(stored("sql/xxz", {"數量"}).size(), 2U);
}

struct GovernmentHalfYearRun : GovernmentRegister {};

TEST_F(GovernmentHalfYearRun, WritesEachThirdsWorkbookFromItsSecondMonth) {
    buy(machine, 1, "110/06/10", 6000);
    hold({1, 1});
    // Entered in August, so only the second month of the first third has it.
    buy(machine, 2, "110/08/05", 1000);
    hold({1, 2});
    store();
    runDepreciation(root, PeriodKind::halfYear, chosen("110", 12, "110/07/01", "110/12/31"));
    const std::string sheets = test::python(
        R"(
import sys, xlrd
for file in sys.argv[1:]:
    sheet = xlrd.open_workbook(file).sheet_by_index(0)
    names = sheet.row_values(0)
    print(sheet.nrows - 1, [sheet.row_values(row)[names.index('GG')] for row in range(1, sheet.nrows)]))",
        {root.pathOf("old/11012-1.xls"), root.pathOf("old/11012-2.xls"), root.pathOf("old/11012-3.xls")});
    EXPECT_EQ(sheets, "2 ['折', '增']\n2 ['折', '折']\n2 ['折', '折']\n");
    EXPECT_EQ(stored("old/新折舊", {"inx", "累計折舊"}), stored("old/新折舊06", {"inx", "累計折舊"}));
    EXPECT_THAT(stored("old/新折舊_上期", {"inx", "累計折舊"}), ElementsAre("1|0"));
    // Six months of 90, and four of 30 for the two from August's batch.
    EXPECT_THAT(machinery().front(), "1 6000 +2000 -0 0 -660 = 3 7340");
}

TEST_F(GovernmentRegister, AMonthFromTheBaseDateOpensAtCostAndKeepsTheBookValue) {
    updateSettings(root, [](Settings& unit) { unit.基日 = day("110/07/01"); });
    // Seventeen months of 90 are behind it in July.
    buy(machine, 1, "109/01/10", 6000);
    hold({1, 1});
    store();
    const government::Run run = runDepreciation(root, PeriodKind::month, ChosenMonth::of("110", 7));
    EXPECT_TRUE(run.offersOpeningStatement);
    EXPECT_THAT(stored("sql/xx1", {"上月", "本月", "帳面"}), ElementsAre("6000|4380|4470"));
    EXPECT_THAT(run.bookValues, ElementsAre(4470));
    EXPECT_EQ(machinery().front(), "1 6000 +0 -0 0 -1620 = 1 4380");
    EXPECT_TRUE(files.exists(root.pathOf("old/11007-1.xls")));
    for (const int month : {1, 2, 3}) EXPECT_FALSE(root.hasTable(depreciation::monthEndSnapshot(month)));
}

TEST_F(GovernmentRegister, AMonthTypedShorterDepreciatesNothingAndTakesItsSnapshotOnTheTypedEnd) {
    buy(machine, 1, "110/01/10", 6000);
    hold({1, 1});
    hold({2, 2});
    reduce({2, 2}, "110/07/25").單價 = 6000;
    store();
    runDepreciation(root, PeriodKind::month, chosen("110", 7, "110/07/01", "110/07/20"));
    // Five months of 180 are behind it, and July adds none.
    EXPECT_THAT(stored("sql/xx1", {"數量", "上月", "本月"}), ElementsAre("2|11100|11100"));
    // The reduction of the 25th comes after the typed end.
    EXPECT_THAT(stored("old/新折舊", {"數量"}), ElementsAre("2"));
    runDepreciation(root, PeriodKind::month, chosen("110", 7, "110/07/01", "110/07/31"));
    EXPECT_THAT(stored("old/新折舊", {"數量"}), ElementsAre("2", "-1"));
}

/// Every (done, total) that a run reports, in order.
using HeardSteps = std::vector<std::pair<std::size_t, std::size_t>>;

HeardSteps countedUpTo(std::size_t total) {
    HeardSteps steps;
    for (std::size_t done = 1; done <= total; ++done) steps.emplace_back(done, total);
    return steps;
}

TEST_F(GovernmentQuarter, CountsItsWindowsAndMonthEndsForTheBar) {
    // A worksheet per window, a snapshot per month (one for a month run), and the saving.
    const struct {
        PeriodKind kind;
        const char* start;
        std::size_t steps;
    } runs[] = {{PeriodKind::month, "110/06/01", 1 + 1 + 1},
                {PeriodKind::quarter, "110/04/01", 3 + 3 + 1},
                {PeriodKind::halfYear, "110/01/01", 6 + 6 + 1}};
    for (const auto& [kind, start, steps] : runs) {
        HeardSteps heard;
        runDepreciation(root, kind, chosen("110", 6, start, "110/06/30"),
                        [&](std::size_t done, std::size_t total) { heard.emplace_back(done, total); });
        EXPECT_EQ(heard, countedUpTo(steps)) << start;
    }
}

}  // namespace
}  // namespace vurevidi::government
