/*
 * Checks the depreciation summary in two ways: as rows computed from an opening and a closing
 * snapshot, and as a printed report that also marks the worksheet's export table. The fixture
 * enters a purchase and a reduction in January 111 and saves one snapshot for each end of the
 * month. The first test hands the in-memory register to summaryByFundKind; the second stores the
 * register beforehand, since depreciationSummary is given only the data root. Both expect the same
 * total cost, 7,392,600, so a changed closing cost has to be carried into both.
 */
#include "depreciation/government/depreciation_summary.h"

#include "common/report/document.h"
#include "depreciation/government/statements.h"
#include "depreciation/worksheet/export.h"
#include "statement_register.h"

namespace vurevidi::government {
namespace {

using depreciation::entry_kind::decrease;
using testing::ElementsAre;

// The purchase of the 10th and the reduction of the 20th have to stay within these bounds to count
// as movements of the month.
const Period january{day("111/01/01"), day("111/01/31")};

// Joins each row's source, cost, month's depreciation, accumulated depreciation and book value.
// The column names are b, the code and a letter, so code 111 reads b111a to b111d; there the last
// figure is 200,000 - 50,000 = 150,000.
std::vector<std::string> linesOf(const std::vector<SummaryRow>& rows, const std::string& code) {
    const std::string b = "b" + code;
    return depreciation::shown(rows, {"來源", b + "a", b + "b", b + "c", b + "d"});
}

struct GovernmentSummary : StatementRegister {
    GovernmentSummary() {
        // Entered in the month under a source that shares its first four characters with another.
        buy("401070101", 6, "111/01/10", 300000);
        hold({1, 1}, "教學訓輔中心");
        // A hundred units at 10 make the 1,000 in both snapshots. Reducing units 1 to 40 takes out
        // 40 x 10 = 400, the amount of the closing snapshot's decrease line.
        buy("801010101", 8, "110/01/01", 10);
        hold({1, 100}, "教學訓輔");
        reduce({1, 40}, "111/01/20");

        const Text kept = "教學訓輔", longer = "教學訓輔中心", shorter = "教學";
        // After the serial come the cost, the accumulated depreciation, the month's depreciation
        // and the batch number, 8 being the batch bought above. No opening line has a month's
        // depreciation.
        save(depreciation::openingSnapshot,
             {held("101010102", "0001 -", 5000000, 0),
              // A fence of 40,000 accumulated is scrapped in the month and is not in the closing snapshot.
              fromSource(held("111010102", "0001 -", 100000, 40000), kept),
              fromSource(held("111010102", "0002 -", 200000, 47000), kept),
              fromSource(held("401070101", "00001-00001", 600000, 100000, 0, 5), kept),
              fromSource(held("401070102", "00001-00001", 80000, 7000, 0, 7), shorter),
              fromSource(held("801010101", "00001-00100", 1000, 0, 0, 8), kept),
              fromSource(held("901010101", "00001-00001", 12000, 2000, 0, 9), kept),
              // All of this source left in the month.
              fromSource(held("501010101", "00001-00001", 5000, 1000, 0, 10), "捐贈")});
        save(depreciation::closingSnapshot,
             {held("101010102", "0001 -", 5000000, 0),
              fromSource(held("111010102", "0002 -", 200000, 50000, 3000), kept),
              fromSource(held("201030101", "0001 -", 1200000, 266000, 2000), longer),
              fromSource(held("401070101", "00001-00001", 600000, 110000, 10000, 5), kept),
              fromSource(held("401070101", "00001-00001", 300000, 0, 0, 6), longer),
              fromSource(held("401070102", "00001-00001", 80000, 8000, 1000, 7), shorter),
              fromSource(held("801010101", "00001-00100", 1000, 0, 0, 8), kept),
              fromSource(ofKind(held("801010101", "00001-00040", -400, 0, 0, 8), decrease), kept),
              fromSource(held("901010101", "00001-00001", 12000, 2200, 200, 9), kept)});
    }
};

TEST_F(GovernmentSummary, GivesEachFundKindOneRowOfEveryLine) {
    const std::vector<SummaryRow> rows = summaryByFundKind(root, assets(), january);

    // The two sources of one fund kind share a row and count once; the shorter one is a row of its own,
    // and the source that left entirely has none.
    EXPECT_THAT(linesOf(rows, "1"), ElementsAre("|5000000|0|0|5000000", "教學|0|0|0|0", "教學訓輔|0|0|0|0",
                                                "合計|5000000|0|0|5000000"));
    // The month's depreciation of what is still there, not 50,000 - 87,000 of accumulated depreciation.
    EXPECT_THAT(linesOf(rows, "111"),
                ElementsAre("|0|0|0|0", "教學|0|0|0|0", "教學訓輔|200000|3000|50000|150000",
                            "合計|200000|3000|50000|150000"));
    // The building is in the closing snapshot alone, with no purchase entered for it. Opening less
    // closing would give 0 - 934,000, so the expected 2,000 is the month's figure on the closing
    // line itself.
    EXPECT_THAT(linesOf(rows, "20103"),
                ElementsAre("|0|0|0|0", "教學|0|0|0|0", "教學訓輔|1200000|2000|266000|934000",
                            "合計|1200000|2000|266000|934000"));
    // 500,000 opening - 790,000 closing + 300,000 added; 73,000 closing of the other kind's 72,000.
    EXPECT_THAT(linesOf(rows, "4"),
                ElementsAre("|0|0|0|0", "教學|80000|1000|8000|72000", "教學訓輔|900000|10000|110000|790000",
                            "合計|980000|11000|118000|862000"));
    // 1,000 opening - 600 closing - 400 reduced: securities do not wear.
    EXPECT_THAT(linesOf(rows, "6"),
                ElementsAre("|0|0|0|0", "教學|0|0|0|0", "教學訓輔|600|0|0|600", "合計|600|0|0|600"));
    EXPECT_THAT(linesOf(rows, "7"), ElementsAre("|0|0|0|0", "教學|0|0|0|0", "教學訓輔|12000|200|2200|9800",
                                                "合計|12000|200|2200|9800"));
    // Here each row adds up the six groups above: for 教學訓輔 the cost is 200,000 + 1,200,000 +
    // 900,000 + 600 + 12,000 = 2,312,600.
    EXPECT_THAT(linesOf(rows, ""),
                ElementsAre("|5000000|0|0|5000000", "教學|80000|1000|8000|72000",
                            "教學訓輔|2312600|15200|428200|1884400", "合計|7392600|16200|436200|6956400"));
}

TEST_F(GovernmentSummary, MarksTheBuildingsSourcesInTheExportAndPrintsEitherRegimesTitle) {
    // Only the first sheet row below agrees with this building in both number and serial; the
    // second differs in serial, the third in number. The source has more than four characters, so
    // the export must show it whole, unlike the shortened name in the summary's rows.
    buildings = {{.編號 = "201030101", .序 = "0001", .源 = "教學訓輔中心"}};
    store();
    worksheet::Rows sheet{{.編號 = "201030101", .序1 = "0001"},
                          {.編號 = "201030101", .序1 = "0002"},
                          {.編號 = "301010101", .序1 = "0001"}};
    {
        // The block ends the transaction before the summary works on the same root.
        Transaction transaction(root);
        root.replaceTable(worksheet::exportTable, RowSet::over(worksheet::exportRowsOf(sheet)));
        transaction.commit();
    }

    const Report report = depreciationSummary(root, {.period = january}, {.regime = Regime::Local});
    // Read after the summary has run, because the sheet rows were given no source and the summary
    // supplies it.
    const Dbf& exported = root.read(worksheet::exportTable);
    std::vector<std::string> sources;
    for (std::size_t record = 0; record < exported.size(); ++record)
        sources.push_back(exported.get(record, "財產來源").text().trimmed().utf8());
    EXPECT_THAT(sources, ElementsAre("教學訓輔中心", "", ""));

    const std::string text = Document(report, root.pathOf("paper")).text();
    EXPECT_THAT(text, testing::HasSubstr("地方財產折舊總表"));
    // These are the total costs of the first test. A group without property prints as a blank
    // cell, not as zero.
    EXPECT_THAT(
        text, testing::HasSubstr("合計 | 原　　值 | 5,000,000 | 200,000 | 1,200,000 |  |  |  | 980,000 |  | "
                                 "600 | 12,000 | 7,392,600"));
}

}  // namespace
}  // namespace vurevidi::government
