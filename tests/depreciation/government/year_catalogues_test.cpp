#include "depreciation/engine/small_register.h"
#include "depreciation/government/catalogue.h"
#include "depreciation/government/catalogue_summary.h"
#include "depreciation/government/master_catalogue.h"

namespace vurevidi::government {
namespace {

using depreciation::day;
using depreciation::shown;
using testing::ElementsAre;

/// A small local-government register at the end of 114, residual a tenth, worked out by hand:
///
/// - a parcel of 5,000,000 and 1,200 m², for official use, and 300 m² more in 115;
/// - an office building of 1,200,000 and 500 m² from 110/01, for public use, life 50: 1,800 a month, so 59
///   months give 1,095,600 at the end of November and 1,093,800 at the end of the year; 200 m² more in 115;
/// - ten computers at 6,000 from 110/01, for official use: two leave in March, and the eight close their
///   59th month at 4,800 + 720 = 5,520 after 6,240;
/// - two computers at 5,000 of no public use, which both leave in June;
/// - three books at 1,000 entered in 114/03, for business use: 45 a month for the three, 2,640 at the end of
///   November; one leaves in December at its cost, and the two that stay lose their own 30 in December, on
///   the worksheet and in the engine alike: 2,000 - 9 x 30 = 1,730;
/// - a computer of 12,000 entered in December, for official use.
struct YearCatalogues : depreciation::SmallRegister {
    static constexpr const char *computer = "314010103", *volume = "5030000";
    static constexpr const char *parcel = "1010101", *office = "2010301";

    YearCatalogues() {
        catalogue = {{"1", "土地"},
                     {"101", "土地"},
                     {parcel, "校地", 0, "筆"},
                     {"2", "房屋建築及設備"},
                     {"201", "房屋建築"},
                     {"20103", "辦公房屋"},
                     {office, "大樓", 50, "棟"},
                     {"3", "機械及設備"},
                     {"314", "資訊設備"},
                     {"31401", "電腦設備"},
                     {"3140101", "電腦主機"},
                     {computer, "電腦", 5, "台"},
                     {"5", "雜項設備"},
                     {"503", "圖書"},
                     {volume, "圖書", 5, "冊"}};
        policy.regime = Regime::Local;
        policy.殘值百分比 = 0.1_dec;
        policy.基準日 = day("100/01/01");

        land.push_back({.編號 = parcel, .序 = "0001", .a10 = day("100/05/01"), .b02 = "公務用"});
        book(parcel, "100/05/01", "增加", 5000000);
        ledger.back().s3 = 1200;
        book(parcel, "115/03/01", "增減", 0);
        ledger.back().s3 = 300;
        buildings.push_back({.編號 = office, .序 = "0001", .F05 = day("110/01/10"), .G02 = "公共用"});
        buildings.back().年限 = 50;
        book(office, "110/01/10", "增加", 1200000);
        ledger.back().s3 = 500;
        book(office, "115/02/01", "增減", 0);
        ledger.back().s3 = 200;

        buy(computer, 1, "110/01/10", 6000);
        batches.back().公用 = "公務用";
        hold({1, 8});
        hold({9, 10});
        reduce({9, 10}, "114/03/15").單價 = 6000;
        buy(computer, 2, "113/05/01", 5000);
        hold({11, 12});
        reduce({11, 12}, "114/06/10").單價 = 5000;
        buy(volume, 3, "114/03/05", 1000);
        batches.back().公用 = "事業用";
        hold({1, 2});
        hold({3, 3});
        reduce({3, 3}, "114/12/10").單價 = 1000;
        buy(computer, 4, "114/12/05", 12000);
        batches.back().公用 = "公務用";
        hold({21, 21});
    }

    YearEnd yearEnd() const { return yearEndOf(assets(), 114); }
    CatalogueSummary summaryOf() const {
        worksheet::Balances cleared;
        for (const char* key : balanceCategoryKeys) cleared.push_back({.inx = key});
        return catalogueSummaryOf(yearEnd(), cleared);
    }
};

TEST_F(YearCatalogues, TheWorksheetOfDecember) {
    EXPECT_THAT(shown(yearEnd().rows, {"GG", "編號", "數量", "總價", "上月", "本月"}),
                ElementsAre("折|314010103|8|48000|6240|5520", "折|5030000|3|3000|2640|2610",
                            "增|314010103|1|12000|0|12000", "減|5030000|-1|-1000|0|-1000",
                            "折|1010101|1|5000000|5000000|5000000", "折|2010301|1|1200000|1095600|1093800",
                            "折|314010103|0|0|0|0"));
}

TEST_F(YearCatalogues, TheCatalogueClosesAsTheEngineHasItAndCountsTheYearsMovements) {
    // Twelve computers at the start of the year, one more in December and four gone; three books came and
    // one went. A class that the catalogue lacks (10101, 50300) has no line.
    EXPECT_THAT(
        shown(catalogueOf(assets(), yearEnd()), {"大類", "編號", "上", "增", "減", "結", "總價", "本月"}),
        ElementsAre("1|1|1|0|0|1|5000000|5000000", "0|101|1|0|0|1|5000000|5000000",
                    "0|1010101|1|0|0|1|5000000|5000000", "1|2|1|0|0|1|1200000|1093800",
                    "0|201|1|0|0|1|1200000|1093800", "0|20103|1|0|0|1|1200000|1093800",
                    "0|2010301|1|0|0|1|1200000|1093800", "1|3|12|1|4|9|60000|17520",
                    "0|314|12|1|4|9|60000|17520", "0|31401|12|1|4|9|60000|17520",
                    "0|3140101|12|1|4|9|60000|17520", "1|5|0|3|1|2|2000|1730", "0|503|0|3|1|2|2000|1730",
                    "0|5030000|0|3|1|2|2000|1730", "0|9|14|4|5|13|6262000|6113050"));
}

TEST_F(YearCatalogues, RightsKeepTheWorksheetsFiguresAndStayOutOfTheTotal) {
    catalogue.insert(catalogue.end(), {{"9", "權利"}, {"9010101", "智慧財產權", 0, "項"}});
    buy("9010101", 7, "113/01/10", 50000);
    batches.back().年限 = 0;
    hold({1, 1});
    const CatalogueRows lines = catalogueOf(assets(), yearEnd());
    ASSERT_GE(lines.size(), 3U);
    EXPECT_THAT(shown(CatalogueRows(lines.end() - 3, lines.end()),
                      {"大類", "編號", "上", "增", "減", "結", "總價", "本月"}),
                ElementsAre("0|9|1|0|0|1|50000|50000", "0|9010101|1|0|0|1|50000|50000",
                            "0|9|14|4|5|13|6262000|6113050"));
}

TEST_F(YearCatalogues, TheSummaryTakesDecembersMovementsAndTheEnginesClosingValues) {
    const CatalogueSummary summary = summaryOf();
    const BalanceCells& cells = summary.cells;
    const auto line = [&](std::string_view count, std::string_view value) {
        std::string shown;
        for (const char stage : {'a', 'c', 'e', 'g'}) shown += cells.cell(stage, count).toString() + " ";
        for (const char stage : {'b', 'd', 'f', 'h'}) shown += cells.cell(stage, value).toString() + " ";
        return shown;
    };
    EXPECT_EQ(line("11", "1"), "1 0 0 1 5000000 0 0 5000000 ");
    EXPECT_EQ(line("12a", "1"), "0.12 0 0 0.12 5000000 0 0 5000000 ");
    // What the building lost in December is its decrease.
    EXPECT_EQ(line("212", "21"), "500 0 0 500 1095600 0 1800 1093800 ");
    EXPECT_EQ(line("211", "2"), "1 0 0 1 1095600 0 1800 1093800 ");
    EXPECT_EQ(line("3", "3"), "8 1 0 9 6240 12000 720 17520 ");
    // The books leave at their cost, and the two that stay are what the engine counts.
    EXPECT_EQ(line("51", "51"), "3 0 1 2 2640 0 1030 1610 ");
    EXPECT_EQ(line("52", "5"), "0 0 0 0 2640 0 1030 1610 ");
    EXPECT_EQ(line("44", "4"), "0 0 0 0 0 0 0 0 ");
    EXPECT_EQ(summary.report_機械_本期, 17520);
    EXPECT_EQ(summary.report_雜項_本期, 1730);
    EXPECT_EQ(summary.report_交通_本期, 0);
}

TEST_F(YearCatalogues, EquipmentHeldForOthersIsLeftOutOfTheWorksheetsFiguresButNotOutOfTheEngines) {
    buy(computer, 5, "112/01/10", 3000);
    hold({31, 31}, "代管資產");
    buy(computer, 6, "114/12/15", 1000);
    hold({41, 41}, "代管資產");
    const BalanceCells cells = summaryOf().cells;
    std::string machinery;
    for (const char stage : {'a', 'b', 'c', 'd', 'f', 'g', 'h'})
        machinery += cells.cell(stage, "3").toString() + " ";
    // Neither opens, comes or closes on the worksheet's side; the closing count is the engine's, eleven.
    EXPECT_EQ(machinery, "8 6240 1 12000 720 11 17520 ");
}

TEST_F(YearCatalogues, TheMasterCatalogueSplitsTheEnginesFiguresByPublicUse) {
    EXPECT_THAT(shown(masterCatalogueOf(assets(), yearEnd()),
                      {"用途別", "土地_筆數", "土地_公頃", "土地_價值", "房屋_棟數", "房屋_平方公尺",
                       "房屋_價值", "機械_數量", "機械_價值", "雜項_數量", "雜項_價值"}),
                ElementsAre("甲、公用財產|1|0.12|5000000|1|500|1093800|9|17520|2|1730",
                            "　一、公務用|1|0.12|5000000|0|0|0|9|17520|0|0",
                            "　二、公共用|0|0|0|1|500|1093800|0|0|0|0", "　三、事業用|0|0|0|0|0|0|0|0|2|1730",
                            "乙、非公共財|0|0|0|0|0|0|0|0|0|0",
                            "　　合　　計|1|0.12|5000000|1|500|1093800|9|17520|2|1730"));
}

}  // namespace
}  // namespace vurevidi::government
