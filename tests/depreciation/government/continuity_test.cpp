#include <map>
#include <tuple>

#include "depreciation/government/government_register.h"
#include "depreciation/government/run.h"

namespace vurevidi::government {
namespace {

using depreciation::day;
using worksheet::Row;

/// A year of monthly runs over the movables that are hardest to carry from one month to the next.
struct GovernmentContinuity : GovernmentRegister {
    GovernmentContinuity() {
        // Per unit: residual 72, and 11 a month.
        buy(machine, 1, "109/06/10", 720);
        for (const SerialRange range : {SerialRange{1, 4}, {5, 6}, {7, 7}, {8, 10}}) hold(range, "A");
        hold({11, 12}, "B");
        change({1, 7}, "114/01/31", 60);
        change({8, 10}, "114/03/31", -36);
        reduce({5, 6}, "114/03/05").單價 = 780;
        reduce({7, 7}, "114/03/25").單價 = 780;
        reduce({11, 12}, "114/05/31").單價 = 720;
        change({1, 4}, "114/09/30", 12);
        reduce({8, 10}, "114/10/01").單價 = 684;
        // Entered on the last day of January, long after its purchase; one unit leaves on the same day.
        buy(machine, 2, "113/08/20", 1440);
        batches.back().新日 = day("114/01/31");
        hold({13, 15});
        hold({16, 16});
        reduce({16, 16}, "114/01/31").單價 = 1440;
        // Books, raised on the day that they come, and two of seven leave in November.
        buy(volume, 3, "114/07/31", 333);
        hold({1, 5});
        hold({6, 7});
        change({1, 7}, "114/07/31", 7);
        reduce({6, 7}, "114/11/11").單價 = 340;
        // Entered in June, five months after its purchase, and two of its five leave in July.
        buy(machine, 4, "114/01/10", 12000);
        batches.back().新日 = day("114/06/15");
        hold({1, 3}, "A");
        hold({4, 5}, "A");
        reduce({4, 5}, "114/07/20").單價 = 12000;
        // One of three leaves in May.
        buy(machine, 5, "113/01/15", 1100);
        hold({1, 2}, "A");
        hold({3, 3}, "A");
        reduce({3, 3}, "114/05/12").單價 = 1100;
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
    for (int month = 1; month <= 12; ++month)
        year.push_back(
            runDepreciation(root, PeriodKind::month, worksheet::ChosenMonth::of("114", month)).lastWindow);

    // A group that shrinks gives the units that leave their share of its opening value, and the units that
    // stay open the next month by their own months: 1,152 less 76 for seven units and 345 for three closes
    // March at 777 with the value changes, while the seven open April at 708; 2,550 less 33 for two and 850
    // for one closes May at 1,667, while the two open June at 2,200 less sixteen months of 33.
    const std::map<std::pair<std::size_t, Key>, Decimal> shrinking{{{2, {machine, 1, "A"}}, 23},
                                                                   {{4, {machine, 5, "A"}}, -5}};
    for (std::size_t month = 0; month + 1 < year.size(); ++month) {
        const auto closed = byBatch(year[month]), opened = byBatch(year[month + 1]);
        for (const auto& [key, figures] : closed) {
            const auto next = opened.find(key);
            const auto rounding = shrinking.find({month, key});
            EXPECT_EQ(figures.second - (next == opened.end() ? Decimal() : next->second.first),
                      rounding == shrinking.end() ? Decimal() : rounding->second)
                << month + 1 << " " << nameOf(key);
        }
        for (const auto& [key, figures] : opened) {
            if (!closed.contains(key)) {
                EXPECT_EQ(figures.first, 0) << month + 2 << " " << nameOf(key);
            }
        }
    }
    EXPECT_EQ(byBatch(year[2]).at({machine, 1, "A"}).second, 777);
    EXPECT_EQ(byBatch(year[3]).at({machine, 1, "A"}).first, 754);
    // December: the two units of the fifth batch after 23 months of 33, and the three that stay of June's
    // batch after eleven months of 540.
    EXPECT_EQ(byBatch(year[11]).at({machine, 5, "A"}).second, 2200 - 23 * 33);
    EXPECT_EQ(byBatch(year[11]).at({machine, 4, "A"}).second, 36000 - 11 * 540);
}

}  // namespace
}  // namespace vurevidi::government
