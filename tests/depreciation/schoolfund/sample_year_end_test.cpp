#include "depreciation/schoolfund/month_end.h"
#include "depreciation/schoolfund/statements.h"
#include "depreciation/schoolfund/yearly/catalogue.h"
#include "depreciation/schoolfund/yearly/catalogue_summary.h"
#include "records/balances.h"
#include "sample/sample_register.h"
#include "support/driver.h"
#include "support/footing.h"

namespace vurevidi::schoolfund {
namespace {

constexpr std::array catalogueFunds{Fund::SchoolFund, Fund::Custodial, Fund::PublicBudget};

/// The year end of the school in the gallery, whose register is made with 300 holdings.
struct SampleYearEnd : testing::Test {
    /// By code. The total comes last and takes the place of the rights' category line.
    std::map<std::string, CatalogueLine> catalogue(const YearEnd& computed, Fund fund) const {
        std::map<std::string, CatalogueLine> lines;
        for (const CatalogueLine& line : catalogueOf(assets, computed, fund))
            lines[line.編號.trimmed().utf8()] = line;
        return lines;
    }
    /// 上|增|減|結, then the book value where it is asked for.
    std::string figures(const YearEnd& computed, Fund fund, const std::string& code,
                        bool valued = true) const {
        const CatalogueLine line = catalogue(computed, fund).at(code);
        const std::string counts = std::to_string(line.上) + "|" + std::to_string(line.增) + "|" +
                                   std::to_string(line.減) + "|" + std::to_string(line.結);
        return valued ? counts + "|" + line.本月.toString() : counts;
    }
    Decimal summarised(Fund fund, const std::string& name) {
        return catalogueSummary(root, year114, fund, false).variables.at(name).number();
    }

    const test::ScratchFolder folder;
    test::FailingFiles files;
    DataRoot root{folder.path(), files};
    const bool written = (writeSampleRegister(root, 300), true);
    const depreciation::IndexedRegister assets{root, WorkArea::General};
    const YearEnd year114 = yearEndOf(assets, 114), handover = handoverOf(assets, Date::roc(114, 12, 15));
};

TEST_F(SampleYearEnd, EachCatalogueOpensWhereTheYearBeforeClosed) {
    const YearEnd year113 = yearEndOf(assets, 113);
    for (const Fund fund : catalogueFunds) {
        const auto closed = catalogue(year113, fund);
        for (const YearEnd* computed : {&year114, &handover}) {
            for (const auto& [code, line] : catalogue(*computed, fund)) {
                const auto before = closed.find(code);
                EXPECT_EQ(line.上, before == closed.end() ? 0 : before->second.結)
                    << fundName(fund) << " " << code << computed->isHandover;
            }
        }
    }
}

TEST_F(SampleYearEnd, EveryLineOfEachCatalogueSummaryFoots) {
    for (const Fund fund : catalogueFunds) {
        for (const YearEnd* computed : {&year114, &handover}) {
            catalogueSummary(root, *computed, fund, false);
            // The summary prints no depreciation: a line's decrease holds it.
            test::expectLinesFoot(
                storedCells(root), worksheet::schoolFundLines(),
                std::string(fundName(fund)) + (computed->isHandover ? " handover" : " 114"));
        }
    }
}

TEST_F(SampleYearEnd, EachFundClosesTheYearAsItsDecemberStatement) {
    const worksheet::ChosenMonth december = worksheet::ChosenMonth::of("114", 12);
    const worksheet::Rows rows = runMonthEnd(root, december);
    for (const auto& [option, fund] :
         {std::pair{1, Fund::SchoolFund}, {5, Fund::Custodial}, {7, Fund::PublicBudget}}) {
        makeStatement(root, rows, {option, december.period});
        const BalanceCells cells = storedCells(root);
        const auto sum = [&](char column, std::initializer_list<const char*> lines) {
            Decimal total;
            for (const char* line : lines) total += cells.cell(column, line);
            return total;
        };
        const auto lines = catalogue(year114, fund);
        const auto closing = [&](const char* code) { return lines.at(code).結; };
        // The catalogue's category 1 holds the land improvements too.
        EXPECT_EQ(closing("1"), sum('g', {"11", "111"})) << option;
        EXPECT_EQ(closing("111"), sum('g', {"111"})) << option;
        EXPECT_EQ(closing("2"), sum('g', {"211", "221", "231"})) << option;
        EXPECT_EQ(closing("3"), sum('g', {"3"})) << option;
        EXPECT_EQ(closing("4"), sum('g', {"41", "42", "43", "44"})) << option;
        EXPECT_EQ(closing("5"), sum('g', {"51", "52"})) << option;
        EXPECT_EQ(lines.at("1").本月, sum('h', {"1", "111"})) << option;
        EXPECT_EQ(lines.at("111").本月, sum('h', {"111"})) << option;
        EXPECT_EQ(lines.at("2").本月, sum('h', {"2"})) << option;
    }
}

TEST_F(SampleYearEnd, AnotherBodysDormitoryIsInNoFund) {
    // Custodial at the year end: the administration block, 86,400,000 for 55 years from October 89, stands
    // at 86,400,000 - 303 x 128,571 = 47,442,987; the ministry's classrooms, 112,000,000 from August 94, at
    // 112,000,000 - 245 x 166,667 = 71,166,585; the activity centre, 74,500,000 for 50 years from April 107,
    // at 74,500,000 - 93 x 121,732 = 63,178,924. The headmaster's house left on 114/12/26. The county's
    // staff dormitory (13,900,000 for 35 years from February 92, 5,051,600 and 842 m²) is in none of them.
    EXPECT_EQ(figures(year114, Fund::Custodial, "2"), "4|0|1|3|181788496");
    EXPECT_EQ(catalogue(year114, Fund::Custodial).count("20106"), 0U);
    EXPECT_EQ(figures(year114, Fund::PublicBudget, "2"), "3|0|1|2|110621911");
    EXPECT_EQ(figures(handover, Fund::Custodial, "2010601"), "1|0|0|1|35000");
    EXPECT_EQ(figures(year114, Fund::SchoolFund, "2010601"), "1|0|0|1|89309504");

    EXPECT_EQ(figures(handover, Fund::Custodial, "2", false), "4|0|0|4");
    for (const auto& [name, figure] : {std::pair{"房屋數量", 3_dec},
                                       {"房屋價值", 181'788'496_dec},
                                       {"宿舍數量", 0_dec},
                                       {"宿舍面積", 0_dec}}) {
        EXPECT_EQ(summarised(Fund::Custodial, name), figure) << name;
    }
    // The school fund's own hostel, 96,800,000 for 55 years from September 110, stands at
    // 96,800,000 - 52 x 144,048, on 3,986.42 m².
    EXPECT_EQ(summarised(Fund::SchoolFund, "宿舍數量"), 1);
    EXPECT_EQ(summarised(Fund::SchoolFund, "宿舍面積"), 3'986.42_dec);
}

TEST_F(SampleYearEnd, AHandoverCountsTheRealIncreasesSinceJanuaryInTheirFunds) {
    // The staff car park of 114/11/18 joins the basketball courts, the storehouse of 114/11/07 stands alone,
    // and the practice farm of 114/11/12, funded in custody, joins the east road, which leaves after the
    // handover. The bicycle shed and the drain come after it. The county's sports ground is in no fund.
    EXPECT_EQ(figures(handover, Fund::SchoolFund, "1110101", false), "1|1|0|2");
    EXPECT_EQ(figures(handover, Fund::SchoolFund, "2010701", false), "0|1|0|1");
    // The north road of 114/12/05 came in the handover's own month.
    EXPECT_EQ(figures(handover, Fund::SchoolFund, "1020101", false), "0|1|0|1");
    EXPECT_EQ(figures(handover, Fund::SchoolFund, "1", false), "2|2|0|4");
    EXPECT_EQ(figures(handover, Fund::Custodial, "1020101", false), "1|1|0|2");
    EXPECT_EQ(catalogue(handover, Fund::SchoolFund).count("1110102"), 0U);
    // The year adds the drain to the land improvements and the bicycle shed to the storehouse.
    EXPECT_EQ(figures(year114, Fund::SchoolFund, "111", false), "1|2|0|3");
    EXPECT_EQ(figures(year114, Fund::SchoolFund, "2010701", false), "0|2|0|2");
}

}  // namespace
}  // namespace vurevidi::schoolfund
