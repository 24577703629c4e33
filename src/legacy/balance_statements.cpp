#include "legacy/balance_statements.h"

#include <map>
#include <string>
#include <utility>

#include "common/report/printout.h"
#include "legacy/combined_categories.h"
#include "records/real.h"
#include "records/settings.h"
#include "reports/periodic/cell_fills.h"
#include "reports/periodic/look_ups.h"
#include "reports/periodic/stand_alone.h"

namespace vurevidi::legacy {
namespace {

using depreciation::Category;
using periodic::BalanceTable;
using periodic::CellFill;
using periodic::Movement;
using periodic::Movements;
using periodic::PeriodKind;

const Text untitledHeading = "增減結存表";

/// A private school's accounts put transport with the other equipment, and the classes 503 to 505 with the
/// books.
Category privateSchoolCategory(const Text& 編號) {
    const std::string_view number = 編號.bytes();
    if (number.starts_with('4')) return Category::OtherMiscellaneous;
    for (const std::string_view books : {"503", "504", "505"}) {
        if (number.starts_with(books)) return Category::Books;
    }
    return wholeCategories(編號);
}

std::optional<Text> statementOrClassificationTitle(int g, PeriodKind period) {
    if (g == 2) return periodic::statisticalTitle(period);
    if (g == 3) return periodic::classificationTitle(period);
    return std::nullopt;
}

std::optional<Text> generalTitle(int g, PeriodKind period) {
    const periodic::BalanceKind* kind = periodic::balanceKindOf(g);
    return kind ? std::optional(kind->title(period)) : std::nullopt;
}

std::optional<Text> statementTitle(int, PeriodKind period) {
    return periodic::statisticalTitle(period);
}

/// The combined table gives an area to land alone, so its statements print no other area; the one without
/// quantities prints none at all.
const char* generalLayout(int g) {
    switch (g) {
        case 2: return "a3/增減結存";
        case 3: return "a3/增減結存_量";
        case 4: return "增減結存_數";
        default: return nullptr;
    }
}

const CellFill& preciousFill() {
    static const CellFill fill = [] {
        CellFill lines = periodic::landAreaOnly;
        lines.push_back({Category::Class504, {"53", "", "5"}});
        return lines;
    }();
    return fill;
}

/// Class 504 and the rights have rows of their own, but this statement prints neither.
const CellFill& subRowFill() {
    static const CellFill fill = periodic::without(periodic::g6, {Category::Class504, Category::Rights});
    return fill;
}

const CellFill& generalFill() {
    return periodic::landAreaOnly;
}

const CellFill& privateSchoolFill() {
    return periodic::g12;
}

/// What sets one statement apart from the others.
struct StatementForm {
    Category (*classify)(const Text& 編號);
    periodic::RealPropertyRules realProperty;
    const CellFill& (*fill)();
    /// Whether the print record starts afresh, or keeps the cells that this statement does not print.
    bool startsAfresh;
    std::optional<Text> (*title)(int g, PeriodKind period);
    /// Null where the print kind prints nothing.
    const char* (*layout)(int g);
};

StatementForm formOf(BalanceStatementKind kind) {
    using enum BalanceStatementKind;
    switch (kind) {
        case general: return {wholeCategories, {}, generalFill, true, generalTitle, generalLayout};
        case privateSchool:
            return {privateSchoolCategory, {},
                    privateSchoolFill,     true,
                    statementTitle,        [](int) { return "增減結存_私"; }};
        case precious:
            return {withClass504,
                    {},
                    preciousFill,
                    true,
                    statementOrClassificationTitle,
                    [](int) { return "a3/增減結存珍"; }};
        case subRows:
            return {withComputersAndMotorcycles,
                    eachBuildingApart,
                    subRowFill,
                    false,
                    statementOrClassificationTitle,
                    [](int) { return "增減結存_小計"; }};
        case subRowsByRegulation:
            return {withComputersAndMotorcycles,         eachBuildingApart, subRowFill, false, statementTitle,
                    [](int) { return "a3/增減結存_法"; }};
    }
    return formOf(general);
}

/// A range counts once it has a date up to the end: its entry and its reduction, and its value change of the
/// period if it was not entered in the period. Its value is the current one, the change included, so the
/// change stands in the closing value already: it is taken out before the period and put back on its day.
Movements rangeMovements(const std::vector<CombinedRow>& ranges, Period period) {
    const auto upToEnd = [&](Date day) { return !day.isEmpty() && day <= period.end; };
    Movements movements;
    for (const CombinedRow& range : ranges) {
        if (!upToEnd(range.新日) && !upToEnd(range.增日) && !upToEnd(range.減日)) continue;
        movements.push_back(
            {.編號 = &range.編號, .date = range.新日, .count = range.數量, .value = range.總價});
        if (upToEnd(range.減日)) {
            movements.push_back(
                {.編號 = &range.編號, .date = range.減日, .count = -range.數量, .value = -range.總價});
        }
        if (period.contains(range.增日) && !period.contains(range.新日)) {
            movements.push_back({.編號 = &range.編號, .value = -range.增值});
            movements.push_back({.編號 = &range.編號, .date = range.增日, .value = range.增值});
        }
    }
    return movements;
}

BalanceTable balancesOf(DataRoot& root, WorkArea area, const StatementForm& form,
                        const BalanceStatementRequest& request) {
    const Period period{request.dd1, request.dd2};
    BalanceTable table(root);
    for (const Movement& movement : rangeMovements(combinedRows(root, area, request.reading), period)) {
        periodic::結存(table[form.classify(*movement.編號)], movement, period.start);
    }
    const std::vector<LedgerLine>* ledger = nullptr;
    if (holdsRealProperty(area)) {
        ledger = &areaRows(ledgerTable, root, area, request.reading);
        addLedgerLines(table, *ledger, period, form.realProperty);
    }
    table.deriveOpening(false);
    periodic::setOpeningAreas(table,
                              ledger ? std::span<const LedgerLine>(*ledger) : std::span<const LedgerLine>(),
                              period.start, form.realProperty);
    return table;
}

/// Sets the cells of the fill's lines in `record` to those of `cells`. A line whose category has no row in
/// the balance table was not worked out, so its cells keep what the record held.
void copyLines(BalanceCells& record, const BalanceCells& cells, const CellFill& fill,
               const BalanceTable& balances) {
    for (const periodic::CategoryLines& printed : fill) {
        if (!findBalance(balances.rows(), depreciation::balanceKey(printed.category))) continue;
        for (const BalanceStage& stage : balance_stage::all) {
            for (const std::string_view line : {printed.lines.count, printed.lines.area}) {
                if (!line.empty()) record.cell(stage.countColumn, line) = cells.cell(stage.countColumn, line);
            }
            if (!printed.lines.hectares.empty()) {
                const std::string_view line = printed.lines.hectares;
                record.cell(stage.countColumn, line) = cells.cell(stage.countColumn, line);
            }
            record.cell(stage.valueColumn, printed.lines.value) =
                cells.cell(stage.valueColumn, printed.lines.value);
        }
    }
}

}  // namespace

BalanceStatement balanceStatement(DataRoot& root, BalanceStatementKind kind,
                                  const BalanceStatementRequest& request) {
    const WorkArea area = currentArea(root);
    const StatementForm form = formOf(kind);
    BalanceTable balances = balancesOf(root, area, form, request);

    BalanceCells cells = periodic::blankCells(root);
    periodic::fillCells(cells, balances, form.fill(), area);
    BalanceCells record = cells;
    if (!form.startsAfresh) {
        record = storedCells(root);
        record.校名 = cells.校名;
        // What the record kept belongs to the statement that wrote it: only this statement's cells print.
        copyLines(record, cells, form.fill(), balances);
    }

    Transaction transaction(root);
    saveBalances(root, balances.rows());
    saveCells(root, record);
    transaction.commit();

    BalanceStatement statement{.balances = std::move(balances),
                               .cells = std::move(cells),
                               .title = form.title(request.g, PeriodKind(request.z)),
                               .preview = request.y == toPreview};
    const char* layout = form.layout(request.g);
    if (!layout || !isPrinted(request.y)) return statement;

    std::map<std::string, Value> variables =
        balanceSums(statement.cells, periodic::linesOf(form.fill()), {}).variables();
    variables.merge(
        std::map<std::string, Value>{{"dd1", request.dd1},
                                     {"dd2", request.dd2},
                                     {"dd3", request.dd3},
                                     // A print kind without a title leaves the period's number in z, which
                                     // is no heading: the page is headed by the statement's own name.
                                     {"z", statement.title.value_or(untitledHeading)},
                                     {"ZZ", periodic::periodWord(PeriodKind(request.z))},
                                     {"年", request.年},
                                     {"g", request.g},
                                     {"y", request.y},
                                     // A statement has no seal flag of its own: it always carries the seals.
                                     {"印", 1}});
    statement.report = reportOf(root, layout, RowSet::of(statement.cells), std::move(variables));
    return statement;
}

}  // namespace vurevidi::legacy
