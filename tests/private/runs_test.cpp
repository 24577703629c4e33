#include "private/runs.h"
#include "depreciation/schoolfund/worksheet_register.h"

namespace vurevidi::private_school {
namespace {

using depreciation::day;
using depreciation::shown;

/// Machines of 113/01/15 and books of 112/05/01, in March 114 of a school that keeps no residual.
struct PrivateRules : schoolfund::WorksheetRegister {
    PrivateRules() {
        policy = {.regime = Regime::PrivateSchool, .基準日 = day("110/01/01"), .殘值計算別 = 2};
        buy(machine, 1, "113/01/15", 6000);
        hold({1, 1}, "行政管理");
        buy(machine, 2, "113/01/15", 3000);
        hold({1, 1}, "軍訓連絡組");
        buy(machine, 3, "113/01/15", 2000);
        hold({1, 1}, "代管資產");
        buy(volume, 4, "112/05/01", 300);
        hold({1, 3}, "教學訓輔");
        hold({4, 5}, "教學訓輔");
        reduce({4, 5}, "114/03/10").單價 = 300;
    }

    std::vector<std::string> march() const {
        return shown(worksheetOf(assets(), monthOf("114/03/15"), monthlyRules()),
                     {"GG", "inx", "來源", "數量", "總價", "殘值", "上月", "本月"});
    }
};

TEST_F(PrivateRules, CarryBooksAndWhatIsKeptForOthersAtCost) {
    // Without a residual 6,000 wears 100 a month from 113/02 on. The liaison office's machine is custodial.
    // What stays of the books keeps its cost, and the two that leave take theirs.
    EXPECT_THAT(march(), testing::UnorderedElementsAre(
                             "折|1|行政管理|1|6000|0|4700|4600", "折|2|代管資產|1|3000|0|3000|3000",
                             "折|3|代管資產|1|2000|0|2000|2000", "折|4|教學訓輔|5|1500|0|1500|1500",
                             "減|4|教學訓輔|-2|-600|0|0|-600"));
}

TEST_F(PrivateRules, KeepOneMoreYearsShareUnderTheFirstOption) {
    policy.殘值計算別 = depreciation::Policy::oneYearsShare;
    // 1,000 stays of 6,000 over five years: 5,000 wears 83 a month, 13 months of it by March.
    EXPECT_THAT(march(), testing::Contains("折|1|行政管理|1|6000|1000|4921|4838"));
}

}  // namespace
}  // namespace vurevidi::private_school
