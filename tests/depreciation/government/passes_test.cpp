/*
 * Checks how a government run is cut into monthly passes and how their results are put together
 * again. passesOf turns a period into sub-periods, each a list of windows; forEachPass computes a
 * worksheet for each window, and foldedFigures merges the windows of one sub-period. The first
 * tests take these steps one at a time, and the GovernmentBalances tests go through
 * accumulateBalances, which fills the main figures and, for quarters and half years, three
 * sub-periods. In the expected figures each month opens at the value where the one before closed.
 */
#include "depreciation/government/passes.h"

#include <string>

#include "common/value/queries.h"
#include "depreciation/engine/small_register.h"
#include "depreciation/government/runs.h"

namespace vurevidi::government {
namespace {

using depreciation::day;
using testing::ElementsAre;

// Gives one string per sub-period, with its windows joined by commas, so the grouping shows as
// well as the dates.
std::vector<std::string> spans(const std::vector<std::vector<Period>>& passes) {
    std::vector<std::string> shown;
    for (const auto& subPeriod : passes) {
        std::string line;
        for (const Period window : subPeriod) line += (line.empty() ? "" : ", ") + window.span();
        shown.push_back(line);
    }
    return shown;
}

TEST(GovernmentPasses, SplitAQuarterByMonthAndAHalfYearByTwoMonths) {
    EXPECT_THAT(spans(passesOf(PeriodKind::quarter, {day("110/04/01"), day("110/06/30")})),
                ElementsAre("0110/04/01 起至 0110/04/30 止", "0110/05/01 起至 0110/05/31 止",
                            "0110/06/01 起至 0110/06/30 止"));
    // Both kinds give three sub-periods, but here each holds two windows. Depreciation is still
    // worked out month by month and only the results are paired.
    EXPECT_THAT(spans(passesOf(PeriodKind::halfYear, {day("110/07/01"), day("110/12/31")})),
                ElementsAre("0110/07/01 起至 0110/07/31 止, 0110/08/01 起至 0110/08/31 止",
                            "0110/09/01 起至 0110/09/30 止, 0110/10/01 起至 0110/10/31 止",
                            "0110/11/01 起至 0110/11/30 止, 0110/12/01 起至 0110/12/31 止"));
    // A month keeps the end that the clerk typed.
    EXPECT_THAT(spans(passesOf(PeriodKind::month, {day("110/05/01"), day("110/05/20")})),
                ElementsAre("0110/05/01 起至 0110/05/20 止"));
}

TEST(GovernmentPasses, FoldTwoMonthsIntoOneSubPeriod) {
    const BalanceFigures september{.上數 = 10,
                                   .增數 = 2,
                                   .減數 = 1,
                                   .結數 = 11,
                                   .上值 = 50000,
                                   .增值 = 8000,
                                   .減值 = 3000,
                                   .結值 = 54000,
                                   .折值 = 1000};
    // October opens with the 11 units and 54,000 at which September closes. Folding relies on
    // that: it keeps the first opening and the last closing and adds up only the movements between
    // them.
    const BalanceFigures october{.上數 = 11,
                                 .增數 = 0,
                                 .減數 = 3,
                                 .結數 = 8,
                                 .上值 = 54000,
                                 .增值 = 500,
                                 .減值 = 9000,
                                 .結值 = 44500,
                                 .折值 = 1000};
    const BalanceFigures folded = foldedFigures({september, october});
    EXPECT_EQ(folded.上數, 10);
    EXPECT_EQ(folded.增數, 2);
    EXPECT_EQ(folded.減數, 4);
    EXPECT_EQ(folded.結數, 8);
    EXPECT_EQ(folded.上值, 50000);
    EXPECT_EQ(folded.增值, 8500);
    EXPECT_EQ(folded.減值, 12000);
    EXPECT_EQ(folded.折值, 2000);
    // Opening plus what came less what left and wore off.
    EXPECT_EQ(folded.結值, 44500);
    // 50,000 + 8,500 - 12,000 - 2,000 = 44,500, which is also October's own closing value.
    EXPECT_EQ(folded.上值 + folded.增值 - folded.減值 - folded.折值, folded.結值);
}

struct GovernmentHalfYear : depreciation::SmallRegister {};

TEST_F(GovernmentHalfYear, ComputesEachMonthOfItsThirdsFromOneReading) {
    policy.regime = Regime::Central;
    policy.殘值百分比 = 0.1_dec;
    catalogue = {{"314010103", "電腦", 5, "台"}};
    buy("314010103", 1, "110/06/10", 6000);
    hold({1, 1});
    // One indexed register serves all six months, so no pass can see different data from another.
    const depreciation::IndexedRegister register_ = assets();
    std::vector<std::string> seen;
    // The callback runs once per window, not once per sub-period, so each index from 0 to 2 is
    // seen twice, in order of date.
    forEachPass(register_, passesOf(PeriodKind::halfYear, {day("110/07/01"), day("110/12/31")}),
                monthlyRules(), [&](std::size_t subPeriod, Period, const worksheet::Rows& rows) {
                    // Each entry reads as sub-period, opening value and closing value. The monthly
                    // step is 6,000 less a tenth, over 60 months: 5,400 / 60 = 90.
                    seen.push_back(std::to_string(subPeriod) + ":" +
                                   sumOf(rows, &worksheet::Row::上月).toString() + ">" +
                                   sumOf(rows, &worksheet::Row::本月).toString());
                });
    // 5,400 over sixty months from July on.
    EXPECT_THAT(seen, ElementsAre("0:6000>5910", "0:5910>5820", "1:5820>5730", "1:5730>5640", "2:5640>5550",
                                  "2:5550>5460"));
}

struct GovernmentBalances : depreciation::SmallRegister {
    static constexpr const char* machine = "314010103";

    GovernmentBalances() {
        policy.regime = Regime::Local;
        policy.殘值百分比 = 0.1_dec;
        policy.基準日 = day("100/01/01");
        catalogue = {{machine, "電腦", 5, "台"}};
    }

    /// The figures of the machinery after a run, and those of its three sub-periods.
    std::vector<std::string> machineryOf(PeriodKind kind, const char* start, const char* end) const {
        Balances balances;
        // Every category needs its row before the run, and findBalance is dereferenced below
        // without a check, so the list is seeded from the keys first.
        for (const char* key : balanceCategoryKeys) balances.push_back({.inx = key});
        accumulateBalances(balances, assets(), kind, {day(start), day(end)}, monthlyRules());
        const CategoryBalance& row = *findBalance(balances, "3");
        std::vector<std::string> shown;
        for (const BalanceFigures& figures :
             {BalanceFigures(row), row.subPeriods[0], row.subPeriods[1], row.subPeriods[2]}) {
            // Unlike the fold test, this shows the number of units only at opening and closing;
            // the numbers added and removed are left out.
            shown.push_back(std::to_string(figures.上數) + " " + figures.上值.toString() + " +" +
                            figures.增值.toString() + " -" + figures.減值.toString() + " -" +
                            figures.折值.toString() + " = " + std::to_string(figures.結數) + " " +
                            figures.結值.toString());
        }
        return shown;
    }
};

TEST_F(GovernmentBalances, AQuarterKeepsEachMonthAndAddsThemUp) {
    buy(machine, 1, "110/06/10", 6000);
    hold({1, 1});
    // Two more in August, which depreciate 30 from September on.
    buy(machine, 2, "110/08/05", 1000);
    // Two units at 1,000 keep 100 each and lose 900 / 60 = 15 a month each, which makes the 30.
    hold({1, 2});
    // The main line opens as July does and closes as September does, and its depreciation is 90 +
    // 90 + 120 = 300. August still wears by 90 alone, because the new units start the month after
    // their purchase.
    EXPECT_THAT(machineryOf(PeriodKind::quarter, "110/07/01", "110/09/30"),
                ElementsAre("1 6000 +2000 -0 -300 = 3 7700", "1 6000 +0 -0 -90 = 1 5910",
                            "1 5910 +2000 -0 -90 = 3 7820", "3 7820 +0 -0 -120 = 3 7700"));
}

TEST_F(GovernmentBalances, AHalfYearFromTheBaseDateOpensAtCostInItsFirstMonthOnly) {
    // Replaces the fixture's date before machineryOf reads the policy. The first window now starts
    // on the base date itself, which brings the earlier months into the run.
    policy.基準日 = day("110/07/01");
    // Seventeen months of 90 are behind it in July.
    buy(machine, 1, "109/01/10", 6000);
    hold({1, 1});
    // July takes the 17 x 90 = 1,530 of the past and its own 90, and August another 90, so the
    // first sub-period shows 1,710. The later ones show 2 x 90 = 180, and the whole is 23 x 90 =
    // 2,070. Opening at cost again in a later month would count the 1,530 twice.
    EXPECT_THAT(machineryOf(PeriodKind::halfYear, "110/07/01", "110/12/31"),
                ElementsAre("1 6000 +0 -0 -2070 = 1 3930", "1 6000 +0 -0 -1710 = 1 4290",
                            "1 4290 +0 -0 -180 = 1 4110", "1 4110 +0 -0 -180 = 1 3930"));
}

TEST_F(GovernmentBalances, AMonthFillsOnlyTheMainFigures) {
    buy(machine, 1, "110/06/10", 6000);
    hold({1, 1});
    // The three sub-period lines stay at zero, since a single month is not divided further.
    EXPECT_THAT(machineryOf(PeriodKind::month, "110/07/01", "110/07/31"),
                ElementsAre("1 6000 +0 -0 -90 = 1 5910", "0 0 +0 -0 -0 = 0 0", "0 0 +0 -0 -0 = 0 0",
                            "0 0 +0 -0 -0 = 0 0"));
}

}  // namespace
}  // namespace vurevidi::government
