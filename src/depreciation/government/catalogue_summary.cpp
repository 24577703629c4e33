/*
 * Builds the year-end summary of property by category, stores it and prints it. The rows of the
 * year end fill the lines of one shared table, are closed and then turned into lettered cells.
 * After that the engine's entries overwrite the closing values of the structures and supply the
 * quantities in column g. These later figures go into the cells alone, so balances and cells
 * differ from that point on. Both are stored under one commit, and the report is made from the
 * cells afterwards.
 */
#include "depreciation/government/catalogue_summary.h"

#include "depreciation/engine/fund_kinds.h"
#include "depreciation/engine/totals.h"
#include "depreciation/government/catalogue.h"
#include "depreciation/government/layout_names.h"
#include "depreciation/schoolfund/yearly/figures_by_number.h"

namespace vurevidi::government {
namespace {

using depreciation::Category;
using worksheet::BalanceLine;
using worksheet::Row;
namespace common_line = worksheet::common_line;

/// What is not held for others: no source, or one that neither begins 代管資產 nor is a beginning of it.
bool isNotCustodial(const Row& row) {
    const Text source = row.來源.trimmed();
    return source.isBlank() || !source.equalsOverShorter(depreciation::fund_kind::custodial);
}

// The line comes in by value, so the shared common_line constants keep their own source test.
BalanceLine withoutCustody(BalanceLine line) {
    line.takesSource = isNotCustodial;
    return line;
}

// The line's code goes into the first and third cells and the subtotal into the fourth: Ships
// gives 41, blank, 41 and 4.
BalanceLine equipment(Category category, std::string_view line, std::string_view subtotal) {
    return withoutCustody({.row = category, .cells = {line, "", line, subtotal}});
}

Decimal bookValueOf(const depreciation::AssetEntries& entries, depreciation::Categories categories) {
    return depreciation::totalsOf(
               entries, [&](const depreciation::AssetEntry& entry) { return categories.takes(entry.編號); })
        .價值;
}

}  // namespace

const worksheet::BalanceTable& catalogueSummaryLines() {
    // Built on the first call and kept, so the returned reference stays valid. Filling, closing
    // and making the cells must all use this same table.
    static const worksheet::BalanceTable table{
        .lines =
            {
                common_line::land,
                common_line::landImprovements,
                common_line::officeBuildings,
                common_line::dormitories,
                common_line::otherBuildings,
                withoutCustody(common_line::machinery),
                equipment(Category::Ships, "41", "4"),
                equipment(Category::Aircraft, "42", "4"),
                withoutCustody({.row = Category::MotorVehicles,
                                .members = {Category::MotorVehicles, Category::Motorcycles},
                                .cells = {"43", "", "43", "4"}}),
                equipment(Category::OtherTransport, "44", "4"),
                {.row = Category::Books, .cells = {"51", "", "51", "5"}},
                withoutCustody(common_line::otherMiscellaneous),
            },
        .decreaseIsTheRest = true};
    return table;
}

CatalogueSummary catalogueSummaryOf(const YearEnd& yearEnd, const worksheet::Balances& cleared) {
    const worksheet::BalanceTable& table = catalogueSummaryLines();
    CatalogueSummary summary{.balances = cleared};
    // The comparison is strict: a row dated on the first day of the window does not pass.
    worksheet::fillCategories(summary.balances, table, yearEnd.rows,
                              [&](const Row& land) { return land.新日 < yearEnd.window.start; });
    worksheet::closeCategories(summary.balances, table);
    summary.cells = worksheet::cellsOf(summary.balances, table);

    // The structures close at the engine's book values; their decreases keep the worksheet's.
    const depreciation::AssetEntries& entries = yearEnd.entries;
    BalanceCells& cells = summary.cells;
    // These assignments must follow cellsOf, whose result replaces the whole set of cells.
    // summary.balances is left alone, so the balance table keeps the worksheet's closing values.
    cells.cell('h', "111") = bookValueOf(entries, Category::LandImprovements);
    cells.cell('h', "21") = bookValueOf(entries, Category::OfficeBuildings);
    cells.cell('h', "22") = bookValueOf(entries, Category::Dormitories);
    cells.cell('h', "23") = bookValueOf(entries, Category::OtherBuildings);
    // The subtotal is summed again because its three parts have just changed: 500, 300 and 200
    // give 1000.
    cells.cell('h', "2") = cells.cell('h', "21") + cells.cell('h', "22") + cells.cell('h', "23");

    schoolfund::FiguresByNumber held;
    for (const depreciation::AssetEntry& entry : entries)
        held.add(entry.編號, {entry.數量, entry.金額, entry.bookValue()});
    const auto quantity = [&](const char* code) { return Decimal(held.under(code).count); };
    summary.權利原值 = held.under("9").cost;
    summary.權利數量 = quantity("9");
    summary.report_機械_本期 = held.under("3").bookValue;
    summary.report_交通_本期 = held.under("4").bookValue;
    summary.report_雜項_本期 = held.under("5").bookValue;
    cells.cell('g', "3") = quantity("3");
    cells.cell('g', "41") = quantity("40201");
    cells.cell('g', "42") = quantity("40302");
    cells.cell('g', "43") = quantity("40107");
    cells.cell('g', "45") = 0;
    // Takes what the three named codes leave of class 4, so their cells must be set first. With 50
    // in the class and 5, 1 and 30 in the others, 14 remain.
    cells.cell('g', "44") =
        quantity("4") - cells.cell('g', "41") - cells.cell('g', "42") - cells.cell('g', "43");
    cells.cell('g', "51") = quantity("503");
    // Needs cell 51 first: 120 under 5 with 100 under 503 leaves 20.
    cells.cell('g', "52") = quantity("5") - cells.cell('g', "51");
    return summary;
}

Report catalogueSummary(DataRoot& root, const YearEnd& yearEnd, Regime regime, bool sealed) {
    const CatalogueSummary summary = catalogueSummaryOf(yearEnd, worksheet::clearedBalances(root));
    Transaction transaction(root);
    worksheet::saveBalances(root, summary.balances);
    worksheet::saveCells(root, summary.cells);
    transaction.commit();

    std::map<std::string, Value> variables = yearHeading(yearEnd, regime, sealed);
    // A map's insert keeps a key that is already there, so a heading variable of the same name
    // would win over the figure given here.
    variables.insert({{"權利原值", summary.權利原值},
                      {"權利數量", summary.權利數量},
                      {"report_機械_本期", summary.report_機械_本期},
                      {"report_交通_本期", summary.report_交通_本期},
                      {"report_雜項_本期", summary.report_雜項_本期}});
    return reportOf(root, regimeLayout(regime, "折地_目錄總表", "折央_目錄總表"), RowSet::of(summary.cells),
                    std::move(variables));
}

}  // namespace vurevidi::government
