#include <map>
#include <tuple>

#include "depreciation/engine/snapshot_footing.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/government/balance_statement.h"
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

// Three units at 1,100 from 113/01/15, one of which leaves on 114/05/12, and a base date of 114/06/01: the
// quarter from April to June holds the base date's month. The worksheet wears the group from its purchase
// on, as the table above; the engine wears nothing before the base date, so that its May snapshot takes the
// unit out at its cost, and catches June up to 17 months of 33 for the two that stay:
//
//                 worksheet                              snapshots
//   opens April   330 + 20 + 45 x 50 = 2600              3300
//   April         - 50                                   nothing worn
//   May           - 845 for the unit that leaves, - 33   - 1100 for the unit that leaves
//   June          - 33 = 1639                            - 17 x 33 = 2200 - 561 = 1639
//
// The line takes the worksheet's opening, closing and depreciation, 50 + 33 + 33 = 116; the decrease of a
// month before the base date is the worksheet's too, 845, so that 2600 - 845 - 116 = 1639. At the
// snapshots' 1,100 it would miss by the 255 that the unit had worn.
struct BaseDateQuarter : GovernmentRegister {
    BaseDateQuarter() {
        buy(machine, 5, "113/01/15", 1100);
        hold({1, 2}, "A");
        hold({3, 3}, "A");
        reduce({3, 3}, "114/05/12").單價 = 1100;
        store();
        updateSettings(root, [](Settings& unit) { unit.基日 = day("114/06/01"); });
    }
};

TEST_F(BaseDateQuarter, AReductionBeforeTheBaseDateLeavesAtWhatTheWorksheetLeftOfIt) {
    const government::Run run =
        runDepreciation(root, PeriodKind::quarter, worksheet::ChosenMonth::of("114", 6, 3));
    const BalanceCells cells = balanceFigures(root, run).cells;
    EXPECT_EQ(cells.cell('b', "3"), 2600);
    EXPECT_EQ(cells.cell('f', "3"), 845);
    EXPECT_EQ(cells.J3, 116);
    EXPECT_EQ(cells.cell('h', "3"), 1639);

    depreciation::expectSnapshotsFoot(depreciation::readSnapshot(root, depreciation::openingSnapshot),
                                      depreciation::readSnapshot(root, depreciation::monthEndSnapshot(1)),
                                      {day("114/04/01"), day("114/04/30")}, "April");
    const auto may = depreciation::readSnapshot(root, depreciation::monthEndSnapshot(2));
    const auto decrease = std::ranges::find_if(may, &depreciation::AssetEntry::isDecrease);
    ASSERT_NE(decrease, may.end());
    EXPECT_EQ(decrease->bookValue(), -1100);
}

}  // namespace
}  // namespace vurevidi::government
