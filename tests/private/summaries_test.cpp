#include <gmock/gmock.h>

#include "depreciation/engine/small_register.h"
#include "private/month_statements.h"
#include "support/driver.h"

namespace vurevidi::private_school {
namespace {

using depreciation::day;
using worksheet::Row;
namespace kind = worksheet::row_kind;

Row row(const char* number, const char* serial, const Text& GG, std::int64_t count, Decimal cost,
        Decimal opening, Decimal closing, const char* started = "113/01/01") {
    Row made;
    made.編號 = number;
    made.序1 = serial;
    made.GG = GG;
    made.數量 = count;
    made.總價 = cost;
    made.上月 = opening;
    made.本月 = closing;
    made.源 = made.來源 = "行政管理";
    if (*started) made.折日 = day(started);
    return made;
}

struct PrivateSummaries : testing::Test, test::Driver {
    Period march{day("114/03/01"), day("114/03/31")};

    Report summaryOf(const worksheet::Rows& rows) {
        return *monthStatement(root, rows, {.statement = MonthStatement::Summary, .period = march});
    }
    static std::string line(const Report& summary, const std::string& code) {
        std::string shown;
        for (const char* suffix : {"a", "b", "c", "d"})
            shown += "|" + summary.rows.at(0, "b" + code + suffix).text().utf8();
        return shown.substr(1);
    }
};

TEST_F(PrivateSummaries, TakeTheirLinesFromTheNumbersAndLeaveOutBuildingsThatLeave) {
    const worksheet::Rows rows{
        // A building that leaves in the month is out with all its rows; a parcel that leaves stays.
        row("2010301", "0001", kind::carried, 1, 500000, 400000, 400000),
        row("2010301", "0001", kind::decrease, -1, -500000, 0, -400000),
        row("1010101", "0001", kind::carried, 1, 90000, 90000, 90000, ""),
        row("1010101", "0001", kind::decrease, -1, -90000, 0, -90000, ""),
        // 20104 is another building; a car is transport here.
        row("2010401", "0001", kind::carried, 1, 300000, 250000, 249000),
        row("4010701", "", kind::carried, 1, 600000, 500000, 490000),
        // A book counts in line 5 and once more beside the total.
        row("5030101", "", kind::carried, 10, 3000, 3000, 3000),
        // It starts after the month: its cost counts, not its depreciation.
        row("3140101", "", kind::increase, 1, 1500, 0, 1500, "114/04/01"),
        // Securities and rights have no line.
        row("8010101", "", kind::carried, 5, 10000, 10000, 10000, ""),
        row("9010101", "", kind::carried, 1, 3000, 3000, 2950),
    };
    const Report summary = summaryOf(rows);
    ASSERT_EQ(summary.rows.size(), 1);
    EXPECT_EQ(line(summary, "20103"), "0|0|0|0");
    EXPECT_EQ(line(summary, "1"), "0|0|0|0");
    EXPECT_EQ(line(summary, "2"), "300000|1000|51000|249000");
    EXPECT_EQ(line(summary, "4"), "600000|10000|110000|490000");
    EXPECT_EQ(line(summary, "5"), "3000|0|0|3000");
    EXPECT_EQ(line(summary, "50"), "3000|0|0|3000");
    EXPECT_EQ(line(summary, "3"), "1500|0|0|1500");
    EXPECT_EQ(line(summary, ""), "904500|11000|161000|743500");
    EXPECT_FALSE(findField(summary.rows.fields(), "b8a"));
    EXPECT_FALSE(findField(summary.rows.fields(), "使用"));
}

}  // namespace
}  // namespace vurevidi::private_school
