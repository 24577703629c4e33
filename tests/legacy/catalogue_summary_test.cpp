#include "legacy/catalogue_summary.h"

#include "legacy/balance_statements.h"
#include "reports/periodic/small_school.h"
#include "shell/register_rows.h"

namespace vurevidi::periodic {
namespace {

using legacy::CatalogueSummaryKind;
using test::onRange;

const Date asOf = day("111/06/30");

/// Eleven ranges, seven items of real property and three account-only balances, held on 111/06/30 as each
/// test works out by hand.
class LegacySummary : public SmallSchool {
protected:
    LegacySummary() {
        setAccountOnly(WorkArea::General, BalanceClass::Machinery, {.quantity = 10, .amount = 1000});
        // No book is registered: the line holds its account-only balance alone.
        setAccountOnly(WorkArea::General, BalanceClass::Books, {.quantity = 100, .amount = 20000});
        setAccountOnly(WorkArea::General, BalanceClass::Buildings, {.quantity = 2, .amount = 3000000});

        own(landTable, {.編號 = "101010101", .序 = "0001"});
        book("110/01/01", "增加", 1000000, 20000);
        book("111/03/01", "增減", 50000, 5000);
        book("111/07/01", "增減", 9999, 1);
        // Registered and reduced by the day: counted once and taken off once, its amounts and areas summed.
        own(landTable, {.編號 = "101010102", .序 = "0001"});
        book("110/05/01", "增加", 400000, 300);
        book("111/06/30", "減損", -400000, -300);
        own(improvementTable, {"111010101", "0001"});
        book("", "增加", 300000, 120);

        // An office of 500 + 40 m2, extended by 60 m2 in its ledger alone, and one of 200 m2 reduced.
        building("201010101", 500, 40);
        book("105/01/01", "增加", 9000000, 500);
        book("111/05/01", "增減", 1000000, 60);
        building("201010102", 200, 0);
        book("100/01/01", "增加", 2000000, 200);
        book("111/06/01", "減損", -2000000, -200);
        // A dormitory whose ledger line carries no area.
        building("201060101", 300, 25.5_dec);
        book("108/08/01", "增加", 6000000, 0);
        // Registered after the day.
        building("201070101", 80, 0);
        book("111/07/15", "增加", 500000, 80);

        range("3140101", 2, 60000, {.新日 = day("111/05/10")});
        range("3010101", 1, 5000, {.新日 = asOf});
        range("3010102", 1, 7000, {.新日 = day("110/01/01"), .減日 = asOf});
        range("3010103", 1, 8000, {.新日 = day("110/01/01"), .減日 = day("111/07/01")});
        range("4010705", 1, 30000, {.新日 = day("110/01/01")});
        range("4010701", 1, 500000, {.新日 = day("109/12/01")});
        // Lowered after the day: the current value counts.
        range("5040101", 1, 8000, {.增值 = -2000, .新日 = day("110/01/01"), .增日 = day("111/08/01")});
        range("5030101", 5, 500, {.新日 = day("111/07/05")});
        range("5010101", 3, 3300, {.新日 = day("110/05/01")});
        range("", 1, 999, {.新日 = day("110/01/01")});
        range("6010101", 1, 7, {.新日 = day("111/04/01")});
    }

    void building(const Text& number, Decimal main, Decimal annex) {
        Building item;
        item.編號 = number;
        item.序 = "0001";
        item.F081 = main;
        item.F082 = annex;
        own(buildingTable, item);
    }

    void range(const Text& number, std::int64_t quantity, Decimal value, CombinedRow row) {
        row.數量 = quantity;
        row.總價 = value;
        combinedTable(root, area()).append(onRange<CombinedRow>(0, number, {1, quantity}, row));
    }

    legacy::CatalogueSummary run(CatalogueSummaryKind kind, int y = 2) {
        return legacy::catalogueSummary(root, kind, {.d2 = asOf, .y = y, .年 = "中華民國111年6月30日止"});
    }

    /// The record's cells that are not zero, in its order: "a11=1 a12=25000".
    static std::string filled(const legacy::SummaryRecord& record) {
        std::string cells;
        for (const std::string_view name : legacy::SummaryRecord::names) {
            const Decimal figure = record.cell(name);
            if (!figure.isZero())
                cells += (cells.empty() ? "" : " ") + std::string(name) + "=" + figure.toString();
        }
        return cells;
    }
};

TEST_F(LegacySummary, ThePlainSummaryTakesFloorAreasAndPutsEveryBuildingValueOnOneLine) {
    const legacy::CatalogueSummary summary = run(CatalogueSummaryKind::plain);
    // Land: 1,000,000 + 50,000 + 400,000 - 400,000 over 20,000 + 5,000 m2. Offices: the one of 540 m2 held
    // and the one of 200 m2 reduced; the dormitory's 325.5 m2 from its floors. Buildings 10,000,000 +
    // 6,000,000 + the account-only 3,000,000. Machinery: the account-only 10 items at 1,000, the computers,
    // the one entered on the day and the one reduced the day after; not the one reduced on the day. Motor
    // vehicles with the motorcycle; other miscellaneous 3,300 with class 504 at 8,000.
    EXPECT_EQ(filled(summary.record),
              "a11=1 a12=25000 b1=1050000 a111=1 b111=300000 a211=1 a212=540 a221=1 a222=325.5 a231=2 "
              "b2=19000000 a3=14 b3=74000 a43=2 b4=530000 a51=100 a52=4 b5=31300 a6=1 b6=7");
    EXPECT_EQ(summary.record.校名, Text("青嵐高中"));

    // The category balance table holds the closing figures alone.
    EXPECT_EQ(balance("3", "數"), "0|0|0|14");
    EXPECT_EQ(balance("2", "值"), "0|0|0|19000000");
    EXPECT_EQ(balance("20103", "值"), "0|0|0|0");
    EXPECT_EQ(balance("1", "面"), "0|0|0|25000");
    EXPECT_EQ(balance("314", "數"), "0|0|0|0");
    EXPECT_EQ(balance("504", "值"), "0|0|0|0");
    EXPECT_EQ(balance("6", "值"), "0|0|0|7");
}

TEST_F(LegacySummary, TheSubRowSummaryTakesLedgerAreasHectaresComputersAndMotorcycles) {
    const legacy::CatalogueSummary summary = run(CatalogueSummaryKind::subRows);
    // The offices' areas are their ledger lines': 500 + 60 + 200 - 200; the dormitory's line has none.
    // 25,000 m2 of land are 2.5 ha. The computers and the motorcycle are apart, their values inside b3, b4.
    EXPECT_EQ(
        filled(summary.record),
        "a11=1 a12=25000 aa12=2.5 b1=1050000 a111=1 aa111=120 b111=300000 a211=1 a212=560 a221=1 a231=2 "
        "b2=19000000 a3=12 a314=2 b3=74000 a43=1 a45=1 b4=530000 a51=100 a52=4 b5=31300 a6=1 b6=7");
    EXPECT_EQ(balance("20103", "值"), "0|0|0|10000000");
    EXPECT_EQ(balance("20103", "面"), "0|0|0|560");
    EXPECT_EQ(balance("4010705", "數"), "0|0|0|1");
}

TEST_F(LegacySummary, ThePreciousSummaryGivesEveryLineItsValueAndClass504ALine) {
    const legacy::CatalogueSummary summary = run(CatalogueSummaryKind::precious);
    EXPECT_EQ(
        filled(summary.record),
        "a11=1 a12=25000 b1=1050000 a111=1 b111=300000 a211=1 a212=540 b211=10000000 a221=1 a222=325.5 "
        "b221=6000000 a231=2 b231=3000000 b2=19000000 a3=14 b3=74000 a43=2 b43=530000 b4=530000 a51=100 "
        "b51=20000 a52=3 b52=3300 a53=1 b53=8000 b5=31300 a6=1 b6=7");
    // Only land keeps an area in the table.
    EXPECT_EQ(balance("20103", "面"), "0|0|0|0");
}

/// Each summary's closing figures are those of the balance statement that divides the categories as it
/// does, for a period that ends on the same day. The precious summary's split of the building values has no
/// counterpart there.
TEST_F(LegacySummary, ItsFiguresAreTheClosingOfTheBalanceStatementForTheSameDay) {
    /// Each summary cell, and the statement's cells whose sum it is.
    using CellSums = std::vector<std::pair<const char*, std::vector<const char*>>>;
    struct Case {
        CatalogueSummaryKind summary;
        legacy::BalanceStatementKind statement;
        CellSums cells;
    };
    using enum CatalogueSummaryKind;
    using Statement = legacy::BalanceStatementKind;
    const CellSums shared{{"a11", {"g11"}},   {"a12", {"g12"}},   {"b1", {"h1"}},     {"a111", {"g111"}},
                          {"b111", {"h111"}}, {"a211", {"g211"}}, {"a221", {"g221"}}, {"a231", {"g231"}},
                          {"a41", {"g41"}},   {"a42", {"g42"}},   {"a43", {"g43"}},   {"a44", {"g44"}},
                          {"a51", {"g51"}},   {"a52", {"g52"}},   {"a6", {"g6"}},     {"b6", {"h6"}}};
    auto withShared = [&](CellSums own) {
        own.insert(own.end(), shared.begin(), shared.end());
        return own;
    };
    const std::vector<Case> cases{
        {plain, Statement::general,
         withShared({{"b2", {"h2"}}, {"a3", {"g3"}}, {"b3", {"h3"}}, {"b4", {"h4"}}, {"b5", {"h5"}}})},
        {subRows, Statement::subRows,
         withShared({{"aa12", {"g12a"}},
                     {"aa111", {"g112"}},
                     {"a212", {"g212"}},
                     {"a222", {"g222"}},
                     {"a232", {"g232"}},
                     {"b2", {"h21", "h22", "h23"}},
                     {"a3", {"g32"}},
                     {"a314", {"g31"}},
                     {"b3", {"h31", "h32"}},
                     {"a45", {"g45"}},
                     {"b4", {"h41", "h42", "h43", "h44", "h45"}},
                     {"b5", {"h51", "h52"}}})},
        {precious, Statement::precious,
         withShared({{"b2", {"h2"}},
                     {"a3", {"g3"}},
                     {"b3", {"h3"}},
                     {"b4", {"h4"}},
                     {"a53", {"g53"}},
                     {"b5", {"h5"}}})},
    };
    for (const Case& c : cases) {
        const legacy::SummaryRecord record = run(c.summary).record;
        const BalanceCells statement =
            legacy::balanceStatement(root, c.statement, {.dd1 = secondQuarter.start, .dd2 = asOf, .y = 2})
                .cells;
        for (const auto& [cell, closing] : c.cells) {
            Decimal sum;
            for (const std::string_view each : closing) sum += statement.cell(each[0], each.substr(1));
            EXPECT_EQ(record.cell(cell), sum) << cell << " of summary " << int(c.summary);
        }
    }
}

TEST_F(LegacySummary, TheNonConsumablesTakeNoLedgerButStillTheFloorAreasOfTheirBuildings) {
    chooseArea(WorkArea::NonConsumables);
    setAccountOnly(WorkArea::NonConsumables, BalanceClass::Machinery, {.quantity = 2, .amount = 20});
    range("6010101", 3, 30, {.新日 = day("111/05/01")});
    range("3010101", 1, 10, {.新日 = day("110/05/01")});
    own(landTable, {.編號 = "101010102", .序 = "0001"});
    book("111/05/01", "增加", 5, 5);
    building("201010101", 100, 10);
    book("", "增加", 70000, 100);

    EXPECT_EQ(filled(run(CatalogueSummaryKind::plain).record), "a212=110 a3=3 b3=30 a6=3 b6=30");
    EXPECT_EQ(filled(run(CatalogueSummaryKind::precious).record), "a212=110 a3=3 b3=30 a6=3 b6=30");
    EXPECT_EQ(filled(run(CatalogueSummaryKind::subRows).record), "a3=3 b3=30 a6=3 b6=30");
}

/// Without ranges or ledger lines the account-only balances stand alone, and the buildings have no area.
TEST_F(LegacySummary, ARangeWithoutAnEntryDateIsHeldAndOneWithoutANumberIsNot) {
    combinedTable(root, area()).clear();
    ledgerTable(root, area()).clear();
    range("5010102", 2, 1200, {});
    range("", 4, 400, {});
    EXPECT_EQ(filled(run(CatalogueSummaryKind::plain).record),
              "a231=2 b2=3000000 a3=10 b3=1000 a51=100 a52=2 b5=21200");
}

/// Without its row the dormitories' line shows nothing, not even the floor area of its building; its value
/// stands with the other buildings' anyway.
TEST_F(LegacySummary, ALineWithoutItsRowInTheBalanceTableStaysEmpty) {
    categoryBalances(root).removeIf([](const CategoryBalance& row) { return row.inx == Text("20106"); });
    EXPECT_THAT(filled(run(CatalogueSummaryKind::plain).record),
                HasSubstr("a211=1 a212=540 a231=2 b2=19000000 a3=14"));
}

TEST_F(LegacySummary, ItPreviewsOrPrintsByYAndOtherwiseOnlyFillsTheTables) {
    for (const auto& [y, printed] : std::vector<std::pair<int, bool>>{{1, true}, {0, true}, {2, false}}) {
        const legacy::CatalogueSummary summary = run(CatalogueSummaryKind::subRows, y);
        EXPECT_EQ(summary.report.has_value(), printed) << y;
        EXPECT_EQ(summary.preview, y == 1);
        if (!summary.report) continue;
        EXPECT_EQ(summary.report->layout, "a3/目錄_總表小計");
        // The layout prints the record's cells, and the total of every value line that it is handed.
        const std::string pages = pagesOf(*summary.report);
        for (const char* line :
             {"青嵐高中\n", "中華民國111年6月30日止\n", "公頃 | 2.500000\n", "平方公尺 | 120.00\n",
              "機　車 | 輛 | 1\n", "總　值 |  | 20,985,307\n", "製表 | 財產管理單位主管"})
            EXPECT_THAT(pages, HasSubstr(line));
        const Dbf& stored = root.read("sql/總表");
        ASSERT_EQ(stored.size(), 1U);
        EXPECT_EQ(stored.get(0, "aa12").text().utf8(), "2.5");
        EXPECT_EQ(stored.get(0, "a314").text().utf8(), "2");
    }
    EXPECT_EQ(balance("1", "數"), "0|0|0|1");
}

}  // namespace
}  // namespace vurevidi::periodic
