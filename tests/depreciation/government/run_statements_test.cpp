#include "depreciation/government/change_list.h"
#include "depreciation/government/depreciation_summary.h"
#include "depreciation/government/government_register.h"
#include "depreciation/government/run.h"

namespace vurevidi::government {
namespace {

using testing::ElementsAre;

/// A machine that wears 90 a month, and two that wear 45 each until one of them leaves in May.
struct GovernmentMay : GovernmentRegister {
    GovernmentMay() {
        buy(machine, 1, "110/01/10", 6000);
        hold({1, 1});
        buy(machine, 2, "110/03/10", 3000);
        hold({1, 1});
        hold({2, 2});
        reduce({2, 2}, "110/05/10").單價 = 3000;
        store();
    }

    std::vector<std::string> summaryLine(const Report& summary, const std::string& code) {
        std::vector<std::string> shown;
        for (std::size_t row = 0; row < summary.rows.size(); ++row) {
            std::string line = summary.rows.at(row, "來源").text().trimmed().utf8();
            for (const char* suffix : {"a", "b", "c", "d"})
                line += "|" + summary.rows.at(row, "b" + code + suffix).text().utf8();
            shown.push_back(line);
        }
        return shown;
    }
};

TEST_F(GovernmentMay, PrintsBothListsFromWhatTheRunLeft) {
    const government::Run run =
        runDepreciation(root, PeriodKind::month, chosen("110", 5, "110/05/01", "110/05/31"));

    changeList(root, run, {});
    // Only the machine that leaves in May gives back its month in the snapshot, so the machinery loses the 90
    // of the single machine and the 45 of the one that stays: 11,640 opening - 8,550 closing - 2,955 gone.
    // The reduction leaves with its 3,000 less April's 45; 4 x 90 + 2 x 45 = 450 are written off.
    EXPECT_THAT(stored(worksheet::changeListTable, {"編號", "rr", "減數", "減值"}),
                ElementsAre("111000|0|0|0", "200000|0|0|0", "300000|0|0|135", "314010103|3|1|2955",
                            "400000|0|0|0", "500000|0|0|0"));

    const Report summary = depreciationSummary(root, run, {});
    EXPECT_THAT(summaryLine(summary, "3"), ElementsAre("|9000|135|450|8550", "合計|9000|135|450|8550"));
    EXPECT_THAT(summaryLine(summary, ""), ElementsAre("|9000|135|450|8550", "合計|9000|135|450|8550"));
}

}  // namespace
}  // namespace vurevidi::government
