#include "depreciation/government/change_list.h"
#include "depreciation/government/depreciation_summary.h"
#include "depreciation/government/government_register.h"
#include "depreciation/government/run.h"

namespace vurevidi::government {
namespace {

using testing::ElementsAre;

/// A machine that wears 90 a month, and a batch of five that wears 150 a month until two of them leave in
/// May.
struct GovernmentMay : GovernmentRegister {
    GovernmentMay() {
        buy(machine, 1, "110/01/10", 6000);
        hold({1, 1});
        buy(machine, 2, "110/03/10", 2000);
        hold({1, 3});
        hold({4, 4});
        hold({5, 5});
        reduce({4, 4}, "110/05/10").單價 = 2000;
        reduce({5, 5}, "110/05/20").單價 = 2000;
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
    // The batch with reductions in May keeps April's accumulated depreciation in the snapshot, so the
    // machinery loses only the 90 of the single machine: 15,580 opening - 11,550 closing - 3,940 gone. Each
    // reduction leaves with its unit's 2,000 less April's 30.
    EXPECT_THAT(stored(worksheet::changeListTable, {"編號", "rr", "減數", "減值"}),
                ElementsAre("111000|0|0|0", "200000|0|0|0", "300000|0|0|90", "314010103|3|1|1970",
                            "314010103|3|1|1970", "400000|0|0|0", "500000|0|0|0"));

    const Report summary = depreciationSummary(root, run, {});
    EXPECT_THAT(summaryLine(summary, "3"), ElementsAre("|12000|90|450|11550", "合計|12000|90|450|11550"));
    EXPECT_THAT(summaryLine(summary, ""), ElementsAre("|12000|90|450|11550", "合計|12000|90|450|11550"));
}

}  // namespace
}  // namespace vurevidi::government
