#include "common/report/document.h"
#include "depreciation/government/catalogue.h"
#include "depreciation/government/catalogue_summary.h"
#include "depreciation/government/government_register.h"
#include "depreciation/government/master_catalogue.h"
#include "support/scratch.h"

namespace vurevidi::government {
namespace {

using depreciation::day;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

struct GovernmentYearEnd : GovernmentRegister {
    GovernmentYearEnd() {
        buy(machine, 1, "114/12/05", 6000);
        hold({1, 1});
        acquire(office, "110/01/10", 600000);
        acquire(fence, "111/03/01", 60000);
        book(fence, "114/06/01", "減損", -60000);
        acquire(parcel, "100/05/01", 900000);
        ledger.back().序 = "0002";
        land.back().序 = "0002";
        book(parcel, "113/06/01", "減損", -900000);
        ledger.back().序 = "0002";
        store();
    }
};

TEST_F(GovernmentYearEnd, LeavesTheExportTheYearlyWorkbookAndTheClosingSnapshotOfTheYear) {
    const YearEnd yearEnd = runYearEnd(root, 114);
    EXPECT_EQ(yearEnd.window.start, day("114/12/01"));
    // December's computer opens at 0 and shows no depreciation. The office of five years has lost 59 months
    // of 9,000 and stands at 69,000.
    EXPECT_THAT(stored("old/折舊", {"財產編號", "GG", "原值", "本月折舊", "累計折舊"}),
                IsSupersetOf({"314010103|增|6000|0|0", "2010301|折|600000|9000|531000"}));
    EXPECT_EQ(stored(worksheet::worksheetTable, {"編號"}).size(), yearEnd.rows.size());
    // The office and the computer are held at the end of the year; the fence left in June.
    EXPECT_THAT(stored("old/新折舊", {"編號", "表單別", "金額"}),
                IsSupersetOf({"2010301|增加|600000", "314010103|增加|6000"}));
    EXPECT_EQ(test::python("import sys, xlrd\n"
                           "sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                           "names = sheet.row_values(0)\n"
                           "print(sheet.nrows - 1, '單價' in names, 's5' in names, '帳面' in names, end='')",
                           {root.pathOf("old/折年度.xls").string()}),
              std::to_string(yearEnd.rows.size()) + " True True False");
}

TEST_F(GovernmentYearEnd, PrintsTheThreeCataloguesUnderEitherRegime) {
    const YearEnd yearEnd = runYearEnd(root, 114);
    const Report catalogue = catalogueReport(root, yearEnd, Regime::Local, true);
    EXPECT_EQ(catalogue.layout, "折地_目錄");
    // Only this year's decreases of real property, each once.
    EXPECT_THAT(stored("sql/x13", {"編號", "序", "數量", "s1"}), ElementsAre("1110101|0001|1|0114/06/01"));
    EXPECT_THAT(Document(catalogue, {}).text(), HasSubstr("合計："));

    const Report summary = catalogueSummary(root, yearEnd, Regime::Central, false);
    EXPECT_EQ(summary.layout, "折央_目錄總表");
    EXPECT_EQ(summary.variables.at("public_mode"), Value(Text("中央")));
    EXPECT_EQ(summary.variables.at("年"), Value(Text("中華民國 114 年 12 月 31 日")));
    // The office's own row gives it no life, so the engine keeps its cost, and that is what it closes at.
    EXPECT_EQ(stored("dbf/結存", {"g3", "h21"}), std::vector<std::string>{"1|600000"});
    EXPECT_THAT(Document(summary, {}).text(), HasSubstr("機械及設備"));

    const Report master = masterCatalogue(root, yearEnd, Regime::Local, true);
    EXPECT_EQ(master.layout, "地方_財產量值總目錄");
    EXPECT_THAT(Document(master, {}).text(), HasSubstr("甲、公用財產"));
}

TEST_F(GovernmentYearEnd, CountsTheRegisterTheWorksheetTheEntriesAndTheSavingForTheBar) {
    std::vector<std::pair<std::size_t, std::size_t>> heard;
    runYearEnd(root, 114, [&](std::size_t done, std::size_t total) { heard.emplace_back(done, total); });
    EXPECT_THAT(heard,
                ElementsAre(std::pair{1u, 4u}, std::pair{2u, 4u}, std::pair{3u, 4u}, std::pair{4u, 4u}));
}

}  // namespace
}  // namespace vurevidi::government
