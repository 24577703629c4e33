#include <map>

#include "common/value/queries.h"
#include "depreciation/engine/small_register.h"
#include "depreciation/government/runs.h"

namespace vurevidi::government {
namespace {

using depreciation::day;
using depreciation::shown;
using testing::ElementsAre;
using worksheet::Row;
using worksheet::Rows;

/// A local government's register with a residual of a tenth of the cost, depreciating since 100/01/01.
struct GovernmentMonth : depreciation::SmallRegister {
    static constexpr const char *machine = "314010103", *volume = "5030000", *share = "8010101";
    static constexpr const char *fence = "1110101", *office = "2010301", *parcel = "1010101";

    GovernmentMonth() {
        catalogue = {{machine, "電腦", 5, "台"}, {volume, "圖書", 5, "冊"},  {share, "股票", 0, "股"},
                     {fence, "圍牆", 5, "個"},   {office, "大樓", 50, "棟"}, {parcel, "校地", 0, "筆"}};
        policy.regime = Regime::Local;
        policy.殘值百分比 = 0.1_dec;
        policy.基準日 = day("100/01/01");
    }

    Rows month(const char* date) const {
        const Month month(day(date));
        return worksheetOf(assets(), {month.firstDay(), month.lastDay()}, monthlyRules());
    }
    std::vector<std::string> values(const char* date) const {
        return shown(month(date), {"GG", "數量", "總價", "上月", "本月"});
    }

    /// Registers the real item with serial 0001, acquired on `acquired`, and its acquisition line.
    void acquire(const Text& number, const char* acquired, const char* entered, Decimal amount) {
        if (isBuilding(number)) {
            buildings.push_back({.編號 = number, .序 = "0001", .F05 = day(acquired), .源 = "公務預算"});
        } else {
            improvements.push_back({.編號 = number, .序 = "0001", .日期 = day(acquired), .源 = "公務預算"});
        }
        book(number, entered, "增加", amount);
    }
};

TEST_F(GovernmentMonth, KeepsAFractionOfTheCostAndDepreciatesBooksLikeAnyMovable) {
    buy(machine, 1, "110/01/15", 10000);
    hold({1, 2});
    buy(volume, 2, "110/01/15", 1000);
    hold({1, 1});
    buy(share, 3, "110/01/15", 50);
    batches.back().年限 = 0;
    hold({1, 4});
    EXPECT_THAT(shown(month("110/03/01"), {"殘值", "總月", "折日", "折月", "折末", "舊月", "上月", "本月"}),
                ElementsAre("2000|60|0110/02/01|300|300|2|19700|19400", "100|60|0110/02/01|15|15|2|985|970",
                            "200|0|0110/02/01|0|0|0|200|200"));
}

TEST_F(GovernmentMonth, APartReductionTakesItsShareOfTheOpeningValueAndTheRestDepreciates) {
    // Ten units at 6,000 in their fourteenth month open March at 48,300; two are scrapped.
    buy(machine, 1, "110/01/10", 6000);
    hold({1, 8});
    hold({9, 10});
    reduce({9, 10}, "111/03/15").單價 = 6000;
    EXPECT_THAT(values("111/03/01"), ElementsAre("折|10|60000|48300|47580", "減|-2|-12000|0|-9660"));
    // The eight that stay close March at 47,580 - 9,660 and go on by their own instalments.
    EXPECT_THAT(values("111/04/01"), ElementsAre("折|8|48000|37920|37200"));
}

TEST_F(GovernmentMonth, WhatIsEnteredAndScrappedInOneMonthLeavesAtItsCost) {
    buy(machine, 1, "111/04/03", 2000);
    hold({1, 3});
    hold({4, 5});
    reduce({4, 5}, "111/04/20").單價 = 2000;
    EXPECT_THAT(values("111/04/01"),
                ElementsAre("增|3|6000|0|6000", "增|2|4000|0|4000", "減|-2|-4000|0|-4000"));
    // The next month opens with the three that stay, not with all five.
    EXPECT_THAT(values("111/05/01"), ElementsAre("折|3|6000|6000|5910"));
}

TEST_F(GovernmentMonth, AStructureLeavesWithItsOpeningValueAndWhatItGainedInTheMonth) {
    acquire(fence, "110/01/10", "110/01/10", 60000);
    book(fence, "111/03/05", "增減", 1200);
    book(fence, "111/03/20", "減損", -61200);
    EXPECT_THAT(values("111/03/01"),
                ElementsAre("折|1|60000|48300|48300", "增|0|1200|0|1200", "減|-1|-61200|0|-49500"));
    EXPECT_THAT(values("111/04/01"), ElementsAre());
}

TEST_F(GovernmentMonth, APeriodTypedShorterThanItsMonthShowsNoDepreciation) {
    buy(machine, 1, "110/01/10", 6000);
    hold({1, 1});
    const Rows rows = worksheetOf(assets(), {day("111/03/01"), day("111/03/20")}, monthlyRules());
    EXPECT_THAT(shown(rows, {"GG", "總價", "折月", "上月", "本月"}), ElementsAre("折|6000|90|4830|4830"));
}

TEST_F(GovernmentMonth, ABatchEnteredOnTheLastDaysOfALongMonthCatchesUpInTheNext) {
    const struct {
        const char *bought, *entered, *month;
        const char* values;
    } cases[] = {
        {"111/03/10", "111/03/31", "111/04/01", "折|1|6000|6000|5910"},
        {"111/01/05", "111/01/30", "111/02/01", "折|1|6000|6000|5910"},
        // Two months in the making: it catches up with both.
        {"111/01/05", "111/02/28", "111/03/01", "折|1|6000|6000|5820"},
    };
    for (const auto& example : cases) {
        batches.clear();
        holdings.clear();
        buy(machine, 1, example.bought, 6000);
        batches.back().新日 = day(example.entered);
        hold({1, 1});
        EXPECT_THAT(values(example.month), ElementsAre(example.values)) << example.entered;
    }
}

TEST_F(GovernmentMonth, ABuildingEnteredLateOpensTheNextMonthAtItsCost) {
    policy.殘值百分比 = 0;
    acquire(office, "104/07/01", "111/03/10", 1200000);
    EXPECT_THAT(values("111/03/01"), ElementsAre("增|1|1200000|0|1200000"));
    // Eighty-one months of 2,000 at once, since it was acquired long before it was entered.
    EXPECT_THAT(values("111/04/01"), ElementsAre("折|1|1200000|1200000|1038000"));
    EXPECT_THAT(values("111/05/01"), ElementsAre("折|1|1200000|1038000|1036000"));
}

TEST_F(GovernmentMonth, ALineRunsOverTheMonthsLeftOfItsItem) {
    // Held for others since before the base date, and improved since: the improvement is deferred, but is
    // written off over the seventeen months that the fence has left.
    policy.基準日 = day("111/01/01");
    acquire(fence, "107/08/10", "107/08/10", 60000);
    book(fence, "111/03/15", "增減", 1200);
    EXPECT_THAT(shown(month("111/05/01"), {"s6", "數量", "總價", "總月", "折月", "折末", "來源"}),
                ElementsAre("增加|1|60000|60|900|900|", "增減|0|1200|17|64|56|"));
}

TEST_F(GovernmentMonth, ADecreaseLineCutsItsMonthlyAmountWhereRoundingWouldTurnItsLastMonth) {
    acquire(fence, "110/01/10", "110/01/10", 60000);
    // -108 over 40 months rounds to -3, which would leave +9 for the last.
    book(fence, "111/09/15", "增減", -120);
    EXPECT_THAT(shown(month("111/11/01"), {"s6", "殘值", "總月", "折月", "折末"}),
                ElementsAre("增加|6000|60|900|900", "增減|-12|40|-2|-30"));
}

TEST_F(GovernmentMonth, EachMonthOpensWhereTheLastClosed) {
    buy(machine, 1, "110/05/20", 3333);
    hold({1, 4});
    hold({5, 6}, "自籌");
    hold({7, 10});
    change({1, 4}, "111/04/12", 500);
    change({7, 10}, "111/08/03", -200);
    reduce({7, 10}, "111/09/09").單價 = 3133;
    buy(volume, 2, "111/02/10", 480);
    batches.back().新日 = day("111/03/31");
    hold({1, 3});
    hold({4, 4});
    reduce({4, 4}, "111/06/30").單價 = 480;
    buy(machine, 3, "111/07/01", 12000);
    batches.back().年限 = 1;
    hold({1, 1});
    acquire(office, "104/07/01", "111/03/10", 1200000);
    acquire(fence, "110/01/10", "110/01/10", 60000);
    book(fence, "111/09/15", "增減", -120);
    book(fence, "111/12/05", "減損", -59880);
    land.push_back({.編號 = parcel, .序 = "0001", .a10 = day("099/03/01")});
    book(parcel, "099/03/01", "增加", 5000000);

    // The three books that stay after June's reduction go by their own instalment of 21 from 111/03 on: they
    // open June at 1,440 - 3 x 21 = 1,377 and close it at 1,356, where July opens them. The one that leaves
    // takes the rest of the group's opening, 1,833 - 1,377 = 456.
    const Rows june = month("111/06/01");
    EXPECT_EQ(std::ranges::find(june, Text("減"), &Row::GG)->本月, -456);
    Decimal closing = sumOf(month("111/01/01"), &Row::本月);
    for (int m = 2; m <= 12; ++m) {
        const Month month(Date::roc(111, m, 1));
        const Rows rows = worksheetOf(assets(), {month.firstDay(), month.lastDay()}, monthlyRules());
        EXPECT_EQ(sumOf(rows, &Row::上月), closing) << m;
        closing = sumOf(rows, &Row::本月);
    }
}

}  // namespace
}  // namespace vurevidi::government
