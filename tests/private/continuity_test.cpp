#include "depreciation/schoolfund/item_values.h"
#include "depreciation/schoolfund/stored_register.h"
#include "private/month_run.h"

namespace vurevidi::private_school {
namespace {

using worksheet::Row;

/// A year of a private school's months over the movables that are hardest to carry from one month to the
/// next, a building bought before the base date and raised since, and a fence with a residual.
struct PrivateContinuity : schoolfund::StoredRegister {
    PrivateContinuity() {
        updateSettings(root, [](Settings& school) {
            school.私 = true;
            school.殘 = 1;
        });
        addAYearOfMovables();
        // The liaison office's two units come in March at cost, and one leaves in June at cost.
        buy(machine, 7, "114/03/05", 1000);
        hold({31, 31}, "軍訓連絡處");
        hold({32, 32}, "軍訓連絡處");
        reduce({32, 32}, "114/06/10").單價 = 1000;
        acquire(office, "109/06/10", 1200000);
        book(office, "113/05/10", "增減", 120000);
        acquire(fence, "112/02/01", 60000);
        store();
    }
};

TEST_F(PrivateContinuity, EachMonthOpensAsTheOneBeforeClosed) {
    std::vector<worksheet::Rows> year;
    for (int month = 1; month <= 12; ++month)
        year.push_back(computeMonth(root, worksheet::ChosenMonth::of("114", month)));

    // A group of three at 1,100 from 113/01/15 that loses one on 114/05/12. By their own figures the two
    // that stay have a residual of 2 x 183 and 31 a month (5 in the last), the three 46 (37 in the last):
    //
    //                         opens May                 closes May
    //   three units           549 + 37 + 44 x 46 = 2610
    //   the two that stay     366 + 5 + 44 x 31 = 1735   1735 - 31 = 1704, where June opens them
    //   the one that leaves   2610 - 1735 = 875          undepreciated
    const schoolfund::ItemKey shrinking{machine, 5, {}, "A"};
    std::vector<const worksheet::Rows*> worksheets;
    for (const worksheet::Rows& rows : year) worksheets.push_back(&rows);
    schoolfund::expectEachMonthOpensAsClosed(worksheets);
    EXPECT_TRUE(std::ranges::any_of(
        year[4], [](const Row& row) { return row.GG == Text("減") && row.inx == 5 && row.本月 == -875; }));
    EXPECT_EQ(schoolfund::byItem(year[4]).at(shrinking).second, 1704);
    EXPECT_EQ(schoolfund::byItem(year[5]).at(shrinking).first, 1704);
    // What the liaison office gains or loses in a month opens at nothing and stands at its cost.
    const auto liaison = [&](std::size_t month) {
        worksheet::Rows its;
        for (const Row& row : year[month]) {
            if (row.inx == 7) its.push_back(row);
        }
        return depreciation::shown(its, {"GG", "來源", "數量", "上月", "本月"});
    };
    EXPECT_THAT(liaison(2), testing::ElementsAre("增|代管資產|1|0|1000", "增|代管資產|1|0|1000"));
    EXPECT_THAT(liaison(5), testing::ElementsAre("折|代管資產|2|2000|2000", "減|代管資產|-1|0|-1000"));
    EXPECT_THAT(liaison(6), testing::ElementsAre("折|代管資產|1|1000|1000"));

    // The building's life, and the 13 months left to its raise of 120,000, end in June: the raise opens June
    // at its residual of a sixth and its last 7,696. Both then rest at their residuals, 200,000 and 20,000,
    // rather than fall to 0.
    using Values = std::pair<Decimal, Decimal>;
    const auto building = [&](std::size_t month, const char* source) {
        return schoolfund::byItem(year[month]).at({office, 0, "0001", source});
    };
    EXPECT_EQ(building(5, "遞延資產"), Values(27696, 20000));
    EXPECT_EQ(building(11, "遞延資產"), Values(20000, 20000));
    EXPECT_EQ(building(11, "代管資產"), Values(200000, 200000));
    // The fence wears 833 a month of its 50,000 from 112/03 on: December is its 34th month.
    EXPECT_EQ(schoolfund::byItem(year[11]).at({fence, 0, "0001", "自籌"}).second, 10000 + 853 + 833 * 25);
}

}  // namespace
}  // namespace vurevidi::private_school
