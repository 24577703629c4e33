#include <map>
#include <tuple>

#include "depreciation/engine/snapshot_footing.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/government/government_register.h"
#include "depreciation/government/period_footing.h"
#include "depreciation/government/run.h"

namespace vurevidi::government {
namespace {

using depreciation::day;
using worksheet::Row;

/// A year of monthly runs over the movables that are hardest to carry from one month to the next.
struct GovernmentContinuity : GovernmentRegister {
    GovernmentContinuity() {
        addAYearOfMovables();
        store();
    }

    /// What a holding's batch holds in one source: its opening and its closing value.
    using Key = std::tuple<Text, BatchKey, Text>;
    static std::map<Key, std::pair<Decimal, Decimal>> byBatch(const worksheet::Rows& rows) {
        std::map<Key, std::pair<Decimal, Decimal>> batches;
        for (const Row& row : rows) {
            auto& [opening, closing] = batches[{row.編號, row.inx, row.來源}];
            opening += row.上月;
            closing += row.本月;
        }
        return batches;
    }

    static std::string nameOf(const Key& key) {
        return std::get<0>(key).utf8() + " " + std::to_string(std::get<1>(key)) + " " +
               std::get<2>(key).utf8();
    }
};

TEST_F(GovernmentContinuity, EachMonthOpensAsTheOneBeforeClosed) {
    std::vector<worksheet::Rows> year;
    for (int month = 1; month <= 12; ++month) {
        const auto chosen = worksheet::ChosenMonth::of("114", month);
        year.push_back(runDepreciation(root, PeriodKind::month, chosen).lastWindow);
        depreciation::expectSnapshotsFoot(depreciation::readSnapshot(root, depreciation::openingSnapshot),
                                          depreciation::readSnapshot(root, depreciation::closingSnapshot),
                                          chosen.period, "114/" + std::to_string(month));
    }

    // A group of three at 1,100 from 113/01/15 loses one on 114/05/12. With a tenth as residual the three
    // wear 50 a month (20 in the last), the two that stay 33 (33 in the last), as if they always had:
    //
    //                         opens May                  closes May
    //   three units           330 + 20 + 44 x 50 = 2550
    //   the two that stay     220 + 33 + 44 x 33 = 1705   1705 - 33 = 1672, where June opens them
    //   the one that leaves   2550 - 1705 = 845          undepreciated
    for (std::size_t month = 0; month + 1 < year.size(); ++month) {
        const auto closed = byBatch(year[month]), opened = byBatch(year[month + 1]);
        for (const auto& [key, figures] : closed) {
            const auto next = opened.find(key);
            EXPECT_EQ(figures.second, next == opened.end() ? Decimal() : next->second.first)
                << month + 1 << " " << nameOf(key);
        }
        for (const auto& [key, figures] : opened) {
            if (!closed.contains(key)) {
                EXPECT_EQ(figures.first, 0) << month + 2 << " " << nameOf(key);
            }
        }
    }
    const auto decrease =
        std::ranges::find_if(year[4], [](const Row& row) { return row.GG == Text("減") && row.inx == 5; });
    ASSERT_NE(decrease, year[4].end());
    EXPECT_EQ(decrease->本月, -845);
    EXPECT_EQ(byBatch(year[4]).at({machine, 5, "A"}).second, 1672);
    EXPECT_EQ(byBatch(year[5]).at({machine, 5, "A"}).first, 1672);
    // December: the two units of the fifth batch after 23 months of 33, and the three that stay of June's
    // batch after eleven months of 540.
    EXPECT_EQ(byBatch(year[11]).at({machine, 5, "A"}).second, 2200 - 23 * 33);
    EXPECT_EQ(byBatch(year[11]).at({machine, 4, "A"}).second, 36000 - 11 * 540);
}

TEST_F(GovernmentContinuity, EachMonthEndOfAQuarterOrAHalfYearFootsOnTheOneBefore) {
    expectEveryMonthEndOf114ToFoot(root);
}

}  // namespace
}  // namespace vurevidi::government
