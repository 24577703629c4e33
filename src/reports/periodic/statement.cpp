/*
 * Turns a StatementRequest into a finished report. The option table decides what is built, how it
 * is headed and which layout prints it; printedRows builds the rows and saves them as work tables,
 * and variablesOf gathers the values that the layout shows around them. Balance statements take a
 * longer way: their balances are saved, the securities figures may go into the settings, and the
 * filled cells serve both as the printed rows and as the saved table.
 */
#include "reports/periodic/statement.h"

#include <map>
#include <string>
#include <string_view>

#include "records/settings.h"
#include "reports/periodic/catalogues.h"
#include "reports/periodic/change_list.h"
#include "reports/periodic/detail_list.h"
#include "reports/periodic/statement_options.h"
#include "reports/periodic/value_summary.h"

namespace vurevidi::periodic {
namespace {

// Areas and papers are numbered from 1 and the names from 0, so paper 2 picks names[1]. A number
// outside the array throws. The summary paper must be 1 or 2, since option 20 leaves the third
// name null.
std::string layoutFor(const Layouts& layouts, const StatementRequest& request, WorkArea area) {
    switch (layouts.by) {
        case Layouts::By::Area: return layouts.names.at(int(area) - 1);
        case Layouts::By::CataloguePaper: return layouts.names.at(request.cataloguePaper - 1);
        case Layouts::By::SummaryPaper: return layouts.names.at(request.summaryPaper - 1);
        default: return layouts.names.front();
    }
}

Text periodHeading(Heading heading, const StatementRequest& request) {
    const auto& [start, end] = request.period;
    switch (heading) {
        case Heading::NumberedPeriod:
            // The year is that of the start, so a period that runs into the next year is numbered
            // by the year it began in.
            return yearText(start) + " 年度第" + request.periodNumber + "期  (" + request.period.span() + ")";
        case Heading::AtEnd: return "中華民國 " + end.rocText() + " 止";
        case Heading::UpToEnd: return "至中華民國 " + end.rocText() + " 止";
        case Heading::YearOfEnd: return "中華民國 " + yearText(end) + " 年度";
        default: return start == end ? "中華民國 " + end.rocText() : request.period.heading();
    }
}

// Takes the year from the start too. With a start in 114 and period number 一, Year gives "114 年度"
// and Quarter "114 年度第一季".
Text yearHeading(YearHeading heading, const StatementRequest& request) {
    if (heading == YearHeading::None) return {};
    const Text year = yearText(request.period.start) + " 年度";
    return heading == YearHeading::Year ? year : year + "第" + request.periodNumber + "季";
}

// Z holds the title as text when the option has a title function, and otherwise the number of the
// period kind for the layout to interpret. The rights flag tests form first, because lists and
// catalogues have none.
std::map<std::string, Value> variablesOf(const StatementOption& option, const StatementRequest& request,
                                         WorkArea area) {
    return {
        {"DD1", request.period.start},
        {"DD2", request.period.end},
        {"DD3", request.formNumber},
        {"年", periodHeading(option.heading, request)},
        {"Z", option.title ? Value(option.title(request.kind)) : Value(int(request.kind))},
        {"ZZ", periodWord(request.kind)},
        {"季", yearHeading(option.yearHeading, request)},
        {"期", request.periodNumber},
        {"自設", request.customHeading},
        {"共", request.totalPages},
        {"G", option.number},
        {"Y", request.preview},
        {"印", request.seals},
        {"X", request.seals},
        {"會", request.withoutUpperSeals},
        {"證券", option.securities != SecuritiesFigures::Untouched},
        {"權利", option.form && showsRights(option.form->fill, area)},
    };
}

void storeSecurities(DataRoot& root, SecuritiesFigures wanted, const BalanceFigures& row) {
    if (wanted == SecuritiesFigures::Untouched) return;
    // The qualified name calls the function declared directly in periodic, not this one. For
    // Closing, the closing quantity and value are handed over in the opening fields 上數 and 上值, and
    // the remaining figures keep their defaults.
    periodic::storeSecurities(
        root, wanted == SecuritiesFigures::Flows ? row : BalanceFigures{.上數 = row.結數, .上值 = row.結值});
}

RowSet savedAs(DataRoot& root, std::string_view workTable, RowSet rows) {
    root.saveWorkTable(workTable, rows);
    return rows;
}

/// What a statement prints: its rows and the figures that it hands to the layout beside them.
struct Printed {
    RowSet rows;
    std::map<std::string, Value> figures = {};
};

/// A statement that does not write the securities figures of the settings prints none.
BalanceSums sumsOf(DataRoot& root, const StatementOption& option, const BalanceCells& cells) {
    // Reads the securities back from the settings, so storeSecurities must have run for this
    // statement before.
    const PrintedLine securities =
        option.securities == SecuritiesFigures::Untouched ? PrintedLine() : securitiesLine(settings(root));
    return balanceSums(cells, linesOf(option.form->fill), securities);
}

/// The rows of every statement but the value summary. A balance statement fills the cells and prints them.
Printed registerRows(DataRoot& root, const StatementOption& option, Period period, BalanceCells& cells) {
    const WorkArea area = currentArea(root);
    const IndexedRegister assets(root, area);
    switch (option.content) {
        case Content::ChangeList: {
            ChangeRows rows =
                changeList(assets, area, period, {.privateSchoolGroups = option.privateSchoolList});
            polish(rows);
            return {withPrintedFigures(savedAs(root, changeListTable, std::move(rows)))};
        }
        case Content::CatalogueByLevel:
            return {savedAs(root, catalogueWorkTable, catalogueByLevel(assets, settings(root), period))};
        case Content::CatalogueByNumber:
            return {savedAs(root, catalogueWorkTable, catalogueByNumber(assets, settings(root), period))};
        case Content::DetailList: return {savedAs(root, detailTable, detailList(assets, period))};
        // Reached by Content::Balances alone, because printedRows handles the value summary
        // itself. Each such option must have a form, which is dereferenced here without a test.
        default: {
            const BalanceTable balances = periodBalances(root, assets, period, option.form->breakdown);
            saveBalances(root, balances.rows());
            storeSecurities(root, option.securities, balances[Category::Securities]);
            // Fills the caller's cells, so that printedRows can save the same cells that are
            // printed.
            fillCells(cells, balances, option.form->fill, area);
            return {RowSet::of(cells), sumsOf(root, option, cells).variables()};
        }
    }
}

Printed printedRows(DataRoot& root, const StatementOption& option, const StatementRequest& request) {
    if (option.content == Content::ValueSummary) {
        const std::vector<SummaryRow> summary = g20(root, request.period.end);
        // The total is added after the save, so it is printed but not stored. The callback holds
        // its own copy of the summary, because the local vector is gone by the time the report is
        // printed.
        return {savedAs(root, valueSummaryTable, summary)
                    .with(FieldSpec::number("總值", 15, 0),
                          [summary](std::size_t row) { return summary[row].totalValue(); })};
    }
    BalanceCells cells = blankCells(root);
    // Set before the rows are built, because a balance statement copies the cells, remarks
    // included, into its printed rows.
    cells.remarks = request.remarks;
    Printed printed = registerRows(root, option, request.period, cells);
    // Lists and catalogues come through here as well, and save blank cells that carry just the
    // remarks. The value summary returns earlier and leaves the cells table alone.
    saveCells(root, cells);
    return printed;
}

}  // namespace

Period completed(Period period, Date today) {
    // The end comes first, because an empty start copies it. If both are empty on 0114/03/31, the
    // period is that single day.
    if (period.end.isEmpty()) period.end = today;
    if (period.start.isEmpty()) period.start = period.end;
    return period;
}

Report buildStatement(DataRoot& root, const StatementRequest& request) {
    const StatementOption& option = statementOption(request.option);
    const WorkArea area = currentArea(root);
    Transaction transaction(root);
    Printed printed = printedRows(root, option, request);
    // The tables are committed before the report is put together, so an error in the layout or the
    // variables does not undo them.
    transaction.commit();
    std::map<std::string, Value> variables = variablesOf(option, request, area);
    // merge keeps what is already there: a figure with the name of a request variable would be
    // dropped.
    variables.merge(printed.figures);
    return reportOf(root, layoutFor(option.layouts, request, area), std::move(printed.rows),
                    std::move(variables));
}

}  // namespace vurevidi::periodic
