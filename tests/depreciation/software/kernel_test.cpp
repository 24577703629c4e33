#include <gtest/gtest.h>

#include "depreciation/engine/small_register.h"
#include "depreciation/software/kernel.h"

namespace vurevidi::software {
namespace {

using depreciation::day;

struct Case {
    const char *started, *entered;
    bool isValueChange;
    Decimal unitValue;
    std::int64_t units;
    int years;
    Decimal rate;
    const char* month;
    // residual, monthly, this month, accumulated, last month
    std::array<int, 5> expected;
    const char* why;
};

std::array<int, 5> figuresOf(const Case& c, const char* baseDate = "") {
    const Amortisation figures = 軟體折舊計算35(
        {day(c.started), day(c.entered), c.isValueChange, c.unitValue, c.units, c.years, c.rate},
        day(c.month), *baseDate ? day(baseDate) : Date());
    return {int(figures.殘值.toInt()), int(figures.每月折舊.toInt()), int(figures.本月折舊.toInt()),
            int(figures.累計折舊.toInt()), int(figures.末月折舊.toInt())};
}

TEST(SoftwareKernel, TheFiguresOfAMonth) {
    const Decimal tenth = Decimal::scaled(1, 1);
    // 10,000 over 36 months from February 111, keeping 1,000: 250 a month, and 250 in January 114.
    const Case cases[] = {
        {"111/01/10", "111/01/20", false, 10'000, 1, 3, tenth, "111/01/31", {0, 0, 0, 0, 250}, "unstarted"},
        {"111/01/10",
         "111/01/20",
         false,
         10'000,
         1,
         3,
         tenth,
         "111/02/28",
         {1000, 250, 250, 250, 250},
         "first"},
        {"111/01/10",
         "111/01/20",
         false,
         10'000,
         1,
         3,
         tenth,
         "113/12/31",
         {1000, 250, 250, 8750, 250},
         "35th"},
        {"111/01/10",
         "111/01/20",
         false,
         10'000,
         1,
         3,
         tenth,
         "114/01/31",
         {1000, 250, 250, 9000, 250},
         "last"},
        {"111/01/10",
         "111/01/20",
         false,
         10'000,
         1,
         3,
         tenth,
         "114/02/28",
         {1000, 250, 0, 9000, 250},
         "over"},
        // Entered 15 months late: the catch-up books April 110 to July 111 at once.
        {"110/03/05",
         "111/06/15",
         false,
         10'000,
         1,
         3,
         tenth,
         "111/06/30",
         {0, 250, 0, 0, 250},
         "entry month"},
        {"110/03/05",
         "111/06/15",
         false,
         10'000,
         1,
         3,
         tenth,
         "111/07/31",
         {1000, 250, 4000, 4000, 250},
         "late"},
        // Entered in the month before the life's last: that month books everything, not only its own share.
        {"108/01/10",
         "110/12/20",
         false,
         10'000,
         1,
         3,
         tenth,
         "111/01/31",
         {1000, 250, 9000, 9000, 250},
         "end"},
        {"108/01/10",
         "110/11/20",
         false,
         10'000,
         1,
         3,
         tenth,
         "111/01/31",
         {1000, 250, 250, 9000, 250},
         "on"},
        {"105/01/10",
         "110/11/20",
         false,
         10'000,
         1,
         3,
         tenth,
         "110/12/31",
         {1000, 250, 9000, 9000, 250},
         "past"},
        // 38 a month would write off 4,522 of 4,500 before the last month.
        {"111/01/10",
         "111/01/10",
         false,
         1000,
         5,
         10,
         tenth,
         "111/02/28",
         {500, 37, 37, 37, 97},
         "truncated"},
        // A decrease of value over 72 months: -8 a month would overrun likewise.
        {"108/01/01",
         "110/01/01",
         true,
         -300,
         2,
         4,
         tenth,
         "110/02/28",
         {-60, -7, -175, -175, -43},
         "decrease"},
        {"111/01/10", "111/01/10", false, 20, 1, 2, 0, "111/02/28", {0, 0, 0, 0, 20}, "small"},
        {"111/01/10", "111/01/10", false, 500, 2, 0, tenth, "111/05/31", {1000, 0, 0, 0, 0}, "no life"},
        {"111/01/10", "111/01/10", false, 500, 2, 0, tenth, "111/01/31", {0, 0, 0, 0, 0}, "no life yet"},
    };
    for (const Case& c : cases) EXPECT_EQ(figuresOf(c), c.expected) << c.why;
}

TEST(SoftwareKernel, NothingIsBookedBeforeTheBaseDate) {
    const Case c{"111/01/10", "111/01/20", false, 10'000, 1, 3, Decimal::scaled(1, 1), "111/05/31"};
    EXPECT_EQ(figuresOf(c, "111/06/01"), (std::array{1000, 0, 0, 0, 250}));
    EXPECT_EQ(figuresOf(c, "111/05/31"), (std::array{1000, 250, 250, 1000, 250}));
}

TEST(SoftwareKernel, AValueChangeRunsToTheEndOfItsBatchsLifeOrPastIt) {
    // Entered 12 months after its start, a change of 1,200 a unit runs 36 + 12 months.
    const Amortisation longer = 軟體折舊計算35(
        {day("110/01/15"), day("111/01/20"), true, 1200, 1, 3, Decimal::scaled(1, 1)}, day("111/02/28"), {});
    EXPECT_EQ(longer.總月, 48);
    EXPECT_EQ(longer.末月月份, Month(day("114/01/01")));
    EXPECT_EQ(longer.殘值, 120);
    // A change counted from its own date back to its batch's entry 40 months before has no months left: it
    // is written off, less its residual, from its own month on.
    const Amortisation worn = 軟體折舊計算35(
        {day("111/05/10"), day("108/01/20"), true, 1200, 1, 3, Decimal::scaled(1, 1)}, day("111/05/31"), {});
    EXPECT_EQ(worn.總月, -4);
    EXPECT_EQ(worn.累計折舊, 1080);
}

}  // namespace
}  // namespace vurevidi::software
