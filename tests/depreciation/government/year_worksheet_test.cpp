#include "depreciation/engine/small_register.h"
#include "depreciation/government/year_end.h"

namespace vurevidi::government {
namespace {

using depreciation::day;
using depreciation::shown;
using testing::ElementsAre;
using worksheet::Rows;

/// A local government's register, with a residual of a tenth and a base date of 100/01/01, at the end of 114.
struct GovernmentYear : depreciation::SmallRegister {
    static constexpr const char *machine = "314010103", *volume = "5030000";
    static constexpr const char *fence = "1110101", *office = "2010301", *parcel = "1010101";

    GovernmentYear() {
        catalogue = {{machine, "電腦", 5, "台"},
                     {volume, "圖書", 5, "冊"},
                     {fence, "圍牆", 5, "個"},
                     {office, "大樓", 50, "棟"},
                     {parcel, "校地", 0, "筆"}};
        policy.regime = Regime::Local;
        policy.殘值百分比 = 0.1_dec;
        policy.基準日 = day("100/01/01");
    }

    Rows december() const { return yearEndOf(assets(), 114).rows; }
    std::vector<std::string> values(const std::vector<std::string>& fields = {"GG", "inx", "數量", "總價",
                                                                              "上月", "本月"}) const {
        return shown(december(), fields);
    }
};

TEST_F(GovernmentYear, WhatLeftEarlierInTheYearIsGoneButKeepsItsBatchOnTheCatalogue) {
    // Ten units at 6,000 from 110/01, in their 59th month: two leave in March, and the eight that stay are
    // carried as they stand, not emptied.
    buy(machine, 1, "110/01/10", 6000);
    hold({1, 8});
    hold({9, 10});
    reduce({9, 10}, "114/03/15").單價 = 6000;
    // All of a batch leaves in June: a row without figures keeps its number.
    buy(machine, 2, "113/05/01", 5000);
    hold({11, 12});
    reduce({11, 12}, "114/06/10").單價 = 5000;
    // What left the year before has no row.
    buy(machine, 3, "111/05/01", 5000);
    hold({21, 21});
    reduce({21, 21}, "113/06/10").單價 = 5000;
    EXPECT_THAT(values(), ElementsAre("折|1|8|48000|6240|5520", "折|2|0|0|0|0"));
}

TEST_F(GovernmentYear, DecemberReductionsAreBookedOnceByTheirDecreaseRows) {
    // One unit at 6,000 opens December at 600 + 90 + 90.
    buy(machine, 1, "110/01/10", 6000);
    hold({1, 1});
    reduce({1, 1}, "114/12/05").單價 = 6000;
    // A book leaves at its own cost, whatever its book value.
    buy(volume, 2, "111/01/10", 1000);
    hold({1, 1});
    reduce({1, 1}, "114/12/10").單價 = 1000;
    // One unit of two left in June and the other leaves in December, both booked on the holding's first
    // serial: the batch has no row to take a value from, and its decrease books none.
    buy(machine, 3, "112/05/01", 5000);
    hold({11, 12}, "自籌");
    holdings.back().使用 = "總務處";
    reduce({11, 11}, "114/06/10").單價 = 5000;
    reduce({11, 11}, "114/12/20").單價 = 5000;
    EXPECT_THAT(
        values({"GG", "inx", "數量", "總價", "上月", "本月", "使用", "原日"}),
        ElementsAre("折|1|1|6000|780|780||", "折|2|1|1000|310|310||", "減|1|-1|-6000|0|-780||0110/01/10",
                    "減|2|-1|-1000|0|-1000||0111/01/10", "減|3|-1|-5000|0|0||"));
}

TEST_F(GovernmentYear, RealPropertyIsThePublicBudgetsUnlessItsLedgerSaysCustody) {
    // Acquired before the base date, and still the public budget's.
    buildings.push_back({.編號 = office, .序 = "0001", .F05 = day("099/07/01"), .源 = "自籌"});
    book(office, "099/07/01", "增加", 1000000);
    // Its acquisition line names custody: that line is custodial at its cost, and what raised it deferred.
    improvements.push_back({.編號 = fence, .序 = "0001", .日期 = day("112/03/10"), .源 = "自籌"});
    book(fence, "112/03/10", "增加", 60000, "代管資產");
    book(fence, "113/06/10", "增減", 6000);
    // December's acquisition names no source, and opens at 0; December's raise of the office takes the
    // office's, whatever the base date.
    land.push_back({.編號 = parcel, .序 = "0001", .a10 = day("114/12/03")});
    book(parcel, "114/12/03", "增加", 500000);
    book(office, "114/12/10", "增減", 12000);
    EXPECT_THAT(
        values({"GG", "s6", "來源", "源", "上月", "本月", "原"}),
        ElementsAre("折|增加|代管資產|公務預算|31200|30300|60000", "折|增減|遞延資產|公務預算|3960|3840|0",
                    "折|增加|公務預算|公務預算|724000|722500|0", "增|增加|||0|500000|500000",
                    "增|增減|公務預算|公務預算|0|12000|12000"));
}

TEST_F(GovernmentYear, AWornOutCustodialChangeStandsAtItsResidualInBothColumns) {
    improvements.push_back({.編號 = fence, .序 = "0001", .日期 = day("105/01/10"), .源 = "自籌"});
    book(fence, "105/01/10", "增加", 100000);
    // Held for others by its funding text, and worn out with its item in 110. The fence itself stays the
    // public budget's.
    book(fence, "107/03/05", "增減", 200000, "代管");
    EXPECT_THAT(values({"s6", "來源", "數量", "總價", "上月", "本月"}),
                ElementsAre("增加|公務預算|1|100000|10000|10000", "增減|代管資產|0|200000|20000|20000"));
}

}  // namespace
}  // namespace vurevidi::government
