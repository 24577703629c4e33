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
