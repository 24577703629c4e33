/*
 * Calls the rebuild, the conversion and the export directly, without a screen. The register keeps
 * batches in a10, holdings in a7, reductions in a8 and value changes in a9, while the combined
 * table a3 has one row for each holding. The rebuild derives a3 from the register, the conversion
 * derives the register from a3, and the export writes workbooks. Most expected numbers come from
 * multiplying unit amounts by the count of a holding, or dividing totals by it, with rounding.
 */
#include "records/combined.h"
#include "records/installed.h"
#include "records/real.h"
#include "shell/maintenance/combined_rebuild.h"
#include "shell/maintenance/table_conversion.h"
#include "shell/maintenance/table_export.h"
#include "shell/register_rows.h"

namespace vurevidi::test {
namespace {

using testing::ElementsAre;

constexpr WorkArea general = WorkArea::General;
constexpr auto computer = "399990101";

class CombinedTable : public Installed {
protected:
    // The catalogue says 4 years and the batch below says 6, so a result shows which of the two
    // was used.
    CombinedTable() { tables.catalogue.append({.編號 = computer, .品名 = "電腦", .年限 = 4}); }

    /// Ten computers in three holdings, all raised by 500, and the middle ones then lowered by 200 and sold.
    void registerComputers() {
        tables.batches.append({.inx = 7,
                               .編號 = computer,
                               .新日 = Date::roc(110, 3, 5),
                               .單價 = 25000.33333_dec,
                               .補單 = 333.33333_dec,
                               .年限 = 6});
        tables.holdings.append(onRange<Holding>(7, computer, {1, 3}, {.使用 = "總務處"}));
        tables.holdings.append(onRange<Holding>(7, computer, {4, 5}));
        tables.holdings.append(onRange<Holding>(7, computer, {6, 10}));
        tables.valueChanges.append(onRange<ValueChange>(
            7, computer, {1, 10}, {.增日 = Date::roc(111, 1, 1), .增號 = "甲", .增單 = 500}));
        // This change has an approval text of its own, 減值核. The rebuilt row must show 變賣核 from the
        // reduction instead.
        tables.valueChanges.append(onRange<ValueChange>(
            7, computer, {4, 5},
            {.增日 = Date::roc(112, 1, 1), .增號 = "乙", .增單 = -200, .減核 = "減值核"}));
        tables.reductions.append(onRange<Reduction>(
            7, computer, {4, 5}, {.減因 = "變賣", .減日 = Date::roc(113, 1, 1), .減核 = "變賣核"}));
    }

    MovableTables tables{root, general};
};

TEST_F(CombinedTable, TheRebuildCarriesEveryCoveringChangeAndTheSubsidy) {
    registerComputers();
    tables.holdings.append(onRange<Holding>(8, computer, {11, 11}));
    tables.batches.append({.inx = 2, .編號 = "501", .單價 = 90});
    tables.holdings.append(onRange<Holding>(2, "501", {1, 2}));
    // Cut to 39 fields, the table has to be widened by the rebuild, which leaves 43.
    keepFirstFields("d1/a3", 39);

    // Running twice shows that rows are replaced, not added. For serials 4 and 5 the changes add
    // up to 500 − 200 = 300, which gives 增值 600, and the subsidy 333.33333 × 2 is rounded to 667.
    // 增號 is 乙, from the later change. Rows come in the order of inx, so 501 is first although it
    // was registered last.
    for (int run = 0; run < 2; ++run) {
        shell::rebuildCombinedTable(root, general);
        // 25,500.33333 × 3, 25,300.33333 × 2 and 25,500.33333 × 5; the holding without a batch is left out.
        EXPECT_THAT(linesOf(root, "d1/a3",
                            {"序1", "單價", "增單", "總價", "增值", "補額", "增號", "減因", "減核", "年限"}),
                    ElementsAre("00001|90|0|180|0|0||||0", "00001|25000.33333|500|76501|1500|1000|甲|||6",
                                "00004|25000.33333|300|50601|600|667|乙|變賣|變賣核|6",
                                "00006|25000.33333|500|127502|2500|1667|甲|||6"));
    }
    EXPECT_EQ(root.read("d1/a3").fields().size(), 43U);
    EXPECT_THAT(column("sql/aa3", "inx"), ElementsAre("2", "7", "7", "7"));
}

TEST_F(CombinedTable, TheRebuildRefusesToEmptyTheOnlyCopy) {
    // The register is empty here, so replacing a3 from it would lose this row. The rebuild has to
    // throw and leave the row in place.
    combinedTable(root, general).append(onRange<CombinedRow>(0, computer, {1, 1}));
    EXPECT_THAT([&] { shell::rebuildCombinedTable(root, general); }, failsWith("A3"));
    EXPECT_THAT(column("d1/a3", "編號"), ElementsAre(computer));
}

TEST_F(CombinedTable, TheConversionReplacesTheRegisterOnlyWhereThereIsSomethingToConvert) {
    registerComputers();
    // The combined row of this area has no serial range and so nothing to convert, which is why
    // holding 601 must survive.
    holdingTable(root, WorkArea::NonConsumables).append(onRange<Holding>(1, "601", {1, 1}));
    combinedTable(root, WorkArea::NonConsumables).append({.編號 = "601"});
    auto& combined = combinedTable(root, general);
    combined.append(onRange<CombinedRow>(0, computer, {1, 3},
                                         {.總價 = 50000, .補額 = 500, .保管 = "王", .memo = "備註"}));
    // Without serials this row is skipped, but it still uses up a number: the next row becomes inx
    // 3.
    combined.append({.編號 = computer, .總價 = 9});
    // The price before the increase is (61001 − 21001) / 2 = 20000 and the increase 21001 / 2 =
    // 10500.5. The reduction takes the full 61001 / 2 = 30500.5.
    combined.append(onRange<CombinedRow>(
        0, "501", {1, 2},
        {.總價 = 61001, .增值 = 21001, .增日 = Date::roc(111, 1, 1), .減日 = Date::roc(112, 1, 1)}));
    keepFirstFields("d1/a3", 42);
    alter("d1/a3", {FieldSpec::number("單價", 10, 5), FieldSpec::number("增單", 10, 5)});

    shell::convertCombinedTables(root);
    root.closeAll();
    EXPECT_THAT(linesOf(root, "d1/a10", {"inx", "單價", "補單", "年限"}),
                ElementsAre("1|16666.66667|167|4", "3|20000|0|0"));
    EXPECT_THAT(linesOf(root, "d1/a7", {"inx", "序2", "數量", "保管", "memo"}),
                ElementsAre("1|00003|3|王|備註", "3|00002|2||"));
    EXPECT_THAT(linesOf(root, "d1/a8", {"inx", "單價"}), ElementsAre("3|30500.5"));
    EXPECT_THAT(linesOf(root, "d1/a9", {"inx", "增單"}), ElementsAre("3|10500.5"));
    EXPECT_THAT(column("d1/a3", "inx"), ElementsAre("1", "3"));
    EXPECT_EQ(root.read("d1/a3").fields().size(), 42U);
    EXPECT_THAT(column("d2/a7", "編號"), ElementsAre("601"));
    EXPECT_THAT(column("d2/a3", "inx"), ElementsAre("0"));
}

TEST_F(CombinedTable, ARebuiltTableKeepsItsOwnLivesWhenItIsConverted) {
    registerComputers();
    shell::rebuildCombinedTable(root, general);
    shell::convertCombinedTables(root);
    // Each combined row becomes a batch of its own. Its subsidy is divided back and rounded: 1000
    // / 3 gives 333, 667 / 2 gives 334 and 1667 / 5 gives 333.
    EXPECT_THAT(linesOf(root, "d1/a10", {"年限", "補單"}), ElementsAre("6|333", "6|334", "6|333"));
}

TEST_F(CombinedTable, TheWorkbooksHaveTheirDatesAsTextAndTheItemName) {
    registerComputers();
    shell::rebuildCombinedTable(root, general);
    // A code that the catalogue lacks is left out of the workbook, so three data rows are
    // expected, not four.
    combinedTable(root, general).append({.編號 = "無此編號"});
    buildingTable(root, general).append({.編號 = "201", .F05 = Date::roc(99, 1, 2)});
    const ScratchFolder all, few;
    shell::exportTables(root, general, all.path());
    shell::exportTables(root, WorkArea::NonConsumables, few.path());

    EXPECT_THAT(disk().list(all.path()),
                ElementsAre("a2.xls", "a2a.xls", "a3.xls", "a4.xls", "a5.xls", "pm.xls"));
    EXPECT_THAT(disk().list(few.path()), ElementsAre("a3.xls", "pm.xls"));
    const auto lastColumns = [&](const char* file) {
        // Python's join accepts strings only, so the script would fail on a date stored as a
        // number.
        return python(R"(
import sys, xlrd
sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)
print(sheet.ncols)
for row in range(sheet.nrows): print('|'.join(sheet.row_values(row)[-6:])))",
                      {(all / file).string()});
    };
    EXPECT_EQ(lastColumns("a3.xls"),
              "44\n新日a|購日a|減日a|移日a|增日a|品名\n"
              "0110/03/05||||0111/01/01|電腦\n0110/03/05||0113/01/01||0112/01/01|電腦\n0110/03/05||||0111/01/"
              "01|電腦\n");
    EXPECT_EQ(lastColumns("a5.xls"), "96\nf05a|f06a|g012a|g071a|g072a|廢日a\n0099/01/02|||||\n");
}

}  // namespace
}  // namespace vurevidi::test
