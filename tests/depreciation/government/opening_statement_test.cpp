#include "depreciation/government/opening_statement.h"

#include "depreciation/government/government_register.h"
#include "depreciation/government/run.h"

namespace vurevidi::government {
namespace {

using depreciation::day;
using testing::ElementsAre;

struct OpeningAmortisation : GovernmentRegister {
    OpeningAmortisation() {
        updateSettings(root, [](Settings& unit) { unit.基日 = day("110/07/01"); });
        acquire(parcel, "105/06/01", 8'000'000);
        // 54,000 a year over five years from January.
        acquire(office, "109/12/10", 600'000);
        // Seventeen months of 90 are behind it in July.
        buy(machine, 1, "109/01/10", 6000);
        hold({1, 1});
        buy(share, 2, "110/03/01", 10);
        batches.back().年限 = 0;
        hold({1, 2});
        store();
    }
};

TEST_F(OpeningAmortisation, TakesTheWorksheetsBookValuesAndTheSnapshotsWhereTheyHoldThem) {
    const government::Run run =
        runDepreciation(root, PeriodKind::month, worksheet::ChosenMonth::of("110", 7));
    ASSERT_TRUE(run.offersOpeningStatement);
    const Report report = openingAmortisation(root, run, {.option = StatementOption::openingAmortisation});
    EXPECT_EQ(report.layout, "折地_攤提");
    // Land keeps its cost. The office's cost is its book value on the eve of the base date, which the
    // snapshots, holding nothing back before it, give as its cost; its six months of 9,000 are the
    // worksheet's. The machine's seventeen months of 90 are the closing snapshot's, less July's.
    EXPECT_THAT(
        stored("sql/初", {"名", "原", "減", "累", "結"}),
        ElementsAre("土地|8000000|0|0|8000000", "土地改良物|0|0|0|0", "房屋建築及設備|600000|0|54000|546000",
                    "機械及設備|6000|0|1530|4470", "交通及運輸設備|0|0|0|0", "什項設備|0|0|0|0",
                    "有價證券|20|0|0|20", "權利|0|0|0|0"));
    EXPECT_EQ(report.variables.at("原計"), Value(Decimal(8'606'020)));
    EXPECT_EQ(report.variables.at("累計"), Value(Decimal(55'530)));
    EXPECT_EQ(report.variables.at("結計"), Value(Decimal(8'550'490)));
    EXPECT_EQ(report.variables.at("年"), Value(Text("中華民國 0110/07/01 止")));
    EXPECT_EQ(report.variables.at("public_mode"), Value(Text("地方")));
}

}  // namespace
}  // namespace vurevidi::government
