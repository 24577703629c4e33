/*
 * Checks the two depreciation kernels, 折舊計算35 for movable items and 折舊計算12 for real property. Two
 * tests hold worked cases: small builders make the cost records, and check runs a kernel over a
 * table of them at given dates. A third test draws random costs and follows both kernels month by
 * month, so that the monthly amounts must add up to the accumulated one and end at cost less
 * residual.
 */
#include "depreciation/engine/kernels.h"

#include <random>

#include "small_register.h"

namespace vurevidi::depreciation {
namespace {

// With 殘值計算別 at 2 the residual is zero, and the cases expect the same when it is unset. At 1 the
// residual is the price divided by the years of life plus one, so 360 over five years leaves 360 /
// 6 = 60 a unit.
const Policy noResidual{.殘值計算別 = 2}, unset{}, yearsShare{.殘值計算別 = 1};
// Under this regime the percentage decides even though 殘值計算別 is 1: a unit of 1000 keeps 100.
const Policy central{.regime = Regime::Central, .殘值百分比 = 0.1_dec, .殘值計算別 = 1};

// Takes the policy by value, so the shared constants above stay as they are.
Policy withBaseDate(Policy policy, const char* date) {
    policy.基準日 = day(date);
    return policy;
}

template <class Cost>
struct Case {
    // Printed with the date when a case fails. Several cases share a text and differ only in the
    // date.
    const char* about;
    Cost cost;
    Policy policy;
    const char* date;
    /// Residual, monthly, this month, last month, accumulated, months of life.
    std::array<Decimal, 6> expected;
};

// Cost is deduced from the kernel's signature alone, which lets the callers pass their cases as a
// bare braced list.
template <class Cost>
void check(Depreciation (*kernel)(const Cost&, const Policy&, Date), const std::vector<Case<Cost>>& cases) {
    for (const auto& [about, cost, policy, date, expected] : cases) {
        const Depreciation got = kernel(cost, policy, day(date));
        EXPECT_EQ((std::array<Decimal, 6>{got.殘值, got.每月折舊, got.本月折舊, got.末月折舊, got.累計折舊,
                                          got.總月}),
                  expected)
            << about << " at " << date;
    }
}

const Date purchase = Date::roc(110, 1, 15);

// Life runs from the purchase, not from the entry. Bought in January of 110 for five years, an
// item depreciates from February of 110 to January of 115, which is 60 months.
MovableCost bought(Decimal price, int units, int years, const char* entered = "110/01/20") {
    return {purchase, day(entered), price, units, years, endOfLife(purchase, years)};
}

// A value change depreciates over what is left of the original purchase's life. For two years of
// life, ending in January of 112, a change in January of 111 has 12 months.
MovableCost changed(Decimal perUnit, int units, int years, const char* date) {
    return {day(date), day(date), perUnit, units, years, endOfLife(purchase, years), true, purchase};
}

TEST(MovableKernel, WorkedFigures) {
    // 1300 over 12 months rounds to 108, and the last month takes the rest, 1300 - 11 x 108 = 112.
    // Entered in May, the item books nothing that month and in June catches up on February to
    // June, 5 x 108 = 540.
    const MovableCost year = bought(1300, 1, 1), late = bought(1300, 1, 1, "110/05/03");
    // The change comes three months after the end of life, hence the -3 months. Half of its 1000
    // is residual, and the other 500 is booked whole in the following month.
    const MovableCost afterLife = changed(500, 2, 1, "111/04/10");
    const MovableCost worn = bought(1300, 1, 1, "111/03/05"), ending = bought(1300, 1, 1, "110/12/05");
    // The monthly amount is rounded, then lowered by one if the months before the last would
    // exceed the total. 100 over 60 months rounds to 2, but 59 x 2 is too much, so it is 1 and the
    // last month takes 41. Decreases mirror this: -150 over 12 months is -12.5, rounded to -13
    // with -7 at the end, while -30 would round to -3 and overrun, so it books -2 and ends with
    // -8.
    check(折舊計算35,
          {
              {"rounding would overrun", bought(100, 1, 5), noResidual, "110/02/28", {0, 1, 1, 41, 1, 60}},
              {"an unset option", bought(100, 1, 5), unset, "115/01/31", {0, 1, 41, 41, 100, 60}},
              {"a year's share", bought(360, 2, 5), yearsShare, "110/04/30", {120, 10, 10, 10, 30, 60}},
              {"residual rounded per unit",
               bought(106, 10, 5),
               yearsShare,
               "110/02/28",
               {180, 14, 14, 54, 14, 60}},
              {"a fraction", bought(1000, 3, 5), central, "110/02/28", {300, 45, 45, 45, 45, 60}},
              {"the entry month", bought(360, 2, 5), yearsShare, "110/01/31", {0, 0, 0, 10, 0, 60}},
              {"the first month", year, noResidual, "110/02/28", {0, 108, 108, 112, 108, 12}},
              {"the last month", year, noResidual, "111/01/31", {0, 108, 112, 112, 1300, 12}},
              {"after the end", year, noResidual, "111/02/28", {0, 0, 0, 112, 1300, 12}},
              {"a late entry", late, noResidual, "110/05/31", {0, 108, 0, 112, 0, 12}},
              {"a late entry", late, noResidual, "110/06/30", {0, 108, 540, 112, 540, 12}},
              {"a late entry", late, noResidual, "110/07/31", {0, 108, 108, 112, 648, 12}},
              {"entered after its life", worn, noResidual, "111/04/30", {0, 0, 1300, 112, 1300, 12}},
              {"entered in its last month", ending, noResidual, "111/01/31", {0, 108, 1300, 112, 1300, 12}},
              {"before the base date",
               bought(360, 2, 5),
               withBaseDate(yearsShare, "110/07/01"),
               "110/06/30",
               {120, 0, 0, 10, 0, 60}},
              {"no life", bought(360, 2, 0), noResidual, "110/06/30", {720, 0, 0, 0, 0, 0}},
              {"a change after life", afterLife, yearsShare, "111/04/30", {0, 0, 0, 0, 0, -3}},
              {"a change after life", afterLife, yearsShare, "111/05/31", {500, 0, 500, 500, 500, -3}},
              {"a change after life", afterLife, yearsShare, "111/06/30", {500, 0, 0, 0, 500, -3}},
              {"a change in the last month",
               changed(500, 2, 1, "111/01/10"),
               yearsShare,
               "111/02/28",
               {500, 0, 0, 0, 500, 0}},
              {"a decrease",
               changed(-150, 1, 2, "111/01/10"),
               noResidual,
               "111/03/31",
               {0, -13, -13, -7, -26, 12}},
              {"a decrease would overrun",
               changed(-30, 1, 2, "111/01/10"),
               noResidual,
               "111/02/28",
               {0, -2, -2, -8, -2, 12}},
          });
}

RealCost building(const char* entered = "100/01/15") {
    const Date completed = Date::roc(100, 1, 15);
    return {completed, day(entered), 1'000'000, 50, 600, endOfLife(completed, 50)};
}

// Keeps the building's completion date and end of life, so an extension entered in January of 110
// has the 480 months up to January of 150.
RealCost extension(const char* entered) {
    RealCost cost = building(entered);
    cost.原值 = 60'000;
    cost.isValueChange = true;
    return cost;
}

TEST(RealKernel, WorkedFigures) {
    RealCost leaving = building(), deferred = extension("110/01/10"), lifeless = extension("110/01/10");
    // In the month of leaving nothing is booked: in May the building stays at the three months
    // from February to April, 3 x 1500 = 4500.
    leaving.leftThisMonth = deferred.leftThisMonth = deferred.isDeferred = true;
    // A deferred cost runs over its own months instead of the building's: 60,000 over 24 months is
    // 2500 a month.
    deferred.使用月份 = 24;
    deferred.末月月份 = Month::roc(112, 1);
    lifeless.使用月份 = 0;
    const RealCost later = extension("110/01/10"), afterLife = extension("151/01/10");
    RealCost lowered = afterLife;
    lowered.原值 = -60'000;
    // Nothing is booked before the base date. The first month from it catches up on everything
    // since February of 100, 12 x 1500 = 18,000.
    const Policy based = withBaseDate(central, "101/01/01");
    // Empty braces expect all six figures to be zero. The change of 60,000 keeps 6000, and 54,000
    // over 480 months would round to 113 and overrun, so it books 112 and ends with 54,000 - 479 x
    // 112 = 352.
    check(
        折舊計算12,
        {
            {"a building", building(), central, "100/03/31", {100'000, 1500, 1500, 1500, 3000, 600}},
            {"after the end", building(), central, "150/02/28", {100'000, 1500, 0, 1500, 900'000, 600}},
            {"a year's share", building(), yearsShare, "100/02/28", {19'608, 1634, 1634, 1626, 1634, 600}},
            {"a late entry", building("100/05/02"), central, "100/05/31", {0, 0, 0, 1500, 0, 600}},
            {"a late entry",
             building("100/05/02"),
             central,
             "100/06/30",
             {100'000, 1500, 7500, 1500, 7500, 600}},
            {"leaving", leaving, central, "100/05/31", {100'000, 1500, 0, 1500, 4500, 600}},
            {"a change", later, central, "110/02/28", {6000, 112, 112, 352, 112, 480}},
            {"a change", later, central, "150/01/31", {6000, 112, 352, 352, 54'000, 480}},
            {"a change after life", afterLife, central, "151/01/31", {0, 0, 0, 54'000, 0, -12}},
            {"a change after life", afterLife, central, "151/02/28", {6000, 0, 54'000, 54'000, 54'000, -12}},
            {"a change after life", afterLife, central, "151/03/31", {6000, 0, 0, 54'000, 54'000, -12}},
            {"a decrease after life", lowered, central, "151/02/28", {-60'000, 0, 0, 0, 0, -12}},
            {"entered after its life",
             building("151/01/10"),
             central,
             "151/02/28",
             {100'000, 1500, 900'000, 1500, 900'000, 600}},
            {"a change in the last month", extension("150/01/10"), central, "150/02/28", {}},
            {"no life", lifeless, central, "110/02/28", {}},
            {"the base date", building(), based, "100/12/31", {100'000, 0, 0, 1500, 0, 600}},
            {"the base date", building(), based, "101/01/31", {100'000, 1500, 18'000, 1500, 18'000, 600}},
            {"the base date", building(), based, "101/02/29", {100'000, 1500, 1500, 1500, 19'500, 600}},
            // Three months from its entry, of which the one in which its building leaves books nothing.
            {"deferred, and leaving", deferred, noResidual, "110/04/30", {0, 2500, 0, 2500, 5000, 24}},
            {"deferred", deferred, noResidual, "112/02/28", {0, 2500, 0, 2500, 60'000, 24}},
        });
}

TEST(Kernels, TheMonthsAddUpToCostLessResidual) {
    // The fixed seed makes a run draw the same cases each time, so a failure can be repeated.
    std::mt19937 random(114);
    const auto upTo = [&](int most) { return 1 + int(random() % most); };
    for (const Regime regime : {Regime::SchoolFund, Regime::PrivateSchool, Regime::Central, Regime::Local}) {
        for (int round = 0; round < 300; ++round) {
            const Policy policy{regime, {}, 0.01_dec, upTo(2)};
            // Odd rounds draw prices up to 500, where rounding weighs heavily against a monthly
            // amount of a few units.
            const std::int64_t price = upTo(round % 2 ? 500 : 5'000'000), units = upTo(40);
            const int years = upTo(20);
            // Days stop at 28, so the date exists in every month.
            const Date date = Date::roc(90 + upTo(20), upTo(12), upTo(28));
            const bool byFraction = regime == Regime::Central || regime == Regime::Local;
            // The expected residual is worked out in whole numbers, rounding halves up: one per
            // cent of 150 is (150 + 50) / 100 = 2, and 100 shared over five years plus one is (200
            // + 6) / 12 = 17.
            const std::int64_t residual = byFraction ? (price + 50) / 100
                                          : policy.殘值計算別 == 1
                                              ? (2 * price + years + 1) / (2 * (years + 1))
                                              : 0;

            const Month end = endOfLife(date, years);
            Decimal movable, real;
            // Starts a month before the purchase and runs two months past the end of life, so
            // amounts booked outside the life would upset the sums too.
            for (Month month = Month(date) - 1; month <= end + 2; month = month + 1) {
                const Depreciation ofUnits =
                    折舊計算35({date, date, price, units, years, end}, policy, month.lastDay());
                const Depreciation ofLine =
                    折舊計算12({date, date, price, years, years * 12, end}, policy, month.lastDay());
                // The running sum must match the accumulated figure in every month, not just at
                // the end, so an error shows in the month where it arises.
                ASSERT_EQ(movable += ofUnits.本月折舊, ofUnits.累計折舊);
                ASSERT_EQ(real += ofLine.本月折舊, ofLine.累計折舊);
                ASSERT_GE(std::min(ofUnits.本月折舊, ofLine.本月折舊), 0);
            }
            // The residual is rounded for one unit and then multiplied, so the total is (price -
            // residual) x units. Real property is a single item and has no such factor.
            ASSERT_EQ(movable, (price - residual) * units) << price << " x " << units << ", " << years;
            ASSERT_EQ(real, price - residual) << price << ", " << years;
        }
    }
}

}  // namespace
}  // namespace vurevidi::depreciation
