/*
 * Runs the chosen month, amortised or at cost, and turns the resulting rows into a balance
 * statement, a list of changes or a summary by source. printStatement() holds the work in one
 * transaction: it gets the rows, saves them as the run table and lets statementOf() build the
 * chosen statement, which also stores its own cells or table. The value figures come from three
 * amounts of a row: 上月 less 本月 is what it lost in the period, and 總價 less 本月 what it has lost
 * since its start.
 */
#include "depreciation/old_software/statements.h"

#include <map>

#include "common/sheet/table_workbook.h"
#include "records/settings.h"
#include "records/sources.h"

namespace vurevidi::old_software {
namespace {

constexpr std::string_view runTable = "sql/y1", changeListTable = "sql/增減表", summaryTable = "sql/折總";

template <class Test, class Figure>
Decimal sumOf(const RunRows& rows, Test test, Figure figure) {
    Decimal sum;
    for (const RunRow& row : rows) {
        if (test(row)) sum += figure(row);
    }
    return sum;
}

// Copies the run's row into the base part. 增, 減, 減值 and 行 keep their defaults, so a caller sets
// just the columns its kind of row needs.
ChangeListRow listed(const RunRow& row, const Text& kind) {
    ChangeListRow line{row};
    line.區 = kind;
    return line;
}

/// The month's amortisation of the items held through it and of those that end their life in it. Items
/// disposed of are left out: their book value leaves on their own rows.
Decimal amortisationOfHeld(const RunRows& rows, const Period& period, bool everyRow) {
    return sumOf(
        rows,
        [&](const RunRow& row) {
            // changeListOf() sets this for the custodial plans in December 105; both tests below
            // are then passed over.
            if (everyRow) return true;
            // An item that reaches 0 counts only when 舊月 equals 總月: with 上月 500, 本月 0 and equal
            // months it adds 500, and with unequal months nothing.
            const bool held = (row.本月 > 0 && row.上月 > 0) || (row.上月 > 0 && row.舊月 == row.總月);
            return held && !row.isDisposedIn(period);
        },
        [](const RunRow& row) { return row.上月 - row.本月; });
}

bool isDecember105(const worksheet::ChosenMonth& chosen) {
    return chosen.year == "105" && chosen.month == 12;
}

/// Fills one group's four cells from its rows: a the cost, b the period's amortisation, c what has been
/// amortised, d the book value.
void fillGroup(Decimal& a, Decimal& b, Decimal& c, Decimal& d, const std::vector<const RunRow*>& rows,
               const Period& period) {
    // Adds to a, b and d, so the cells have to be zero on entry, as those of a new SummaryRow are.
    for (const RunRow* row : rows) {
        a += row->總價;
        d += row->本月;
        // An item with no opening value has nothing to compare with. For 上月 0 and 本月 11500 the
        // difference would put −11500 into the amortisation.
        if (row->上月 != 0) b += row->上月 - row->本月;
        // What a disposed item leaves with is no amortisation.
        if (row->isDisposedIn(period)) b -= row->本月折舊;
    }
    // Taken from the sums after the loop, so it also covers the items skipped for b: a cost of
    // 12000 and a book value of 11500 give 500.
    c = a - d;
}

// The custodial name is left blank at cost even if custodial is set, because the screen merely
// hides that box in the at-cost mode and its tick can remain.
std::map<std::string, Value> variablesOf(const StatementRequest& request) {
    const Period& period = request.chosen.period;
    return {{"年", Text(period.heading())},
            {"印", request.seals},
            {"未", request.atCost},
            {"代", request.custodial && !request.atCost ? custodialPlans : Text()},
            {"dx", period.start},
            {"d", period.end}};
}

std::optional<Report> statementOf(DataRoot& root, const RunRows& rows, const StatementRequest& request) {
    const Period& period = request.chosen.period;
    std::map<std::string, Value> variables = variablesOf(request);
    switch (request.statement) {
        case Statement::Balance: {
            // Starts from the stored cells because fillBalanceCells() sets just eight of them; the
            // others are saved back as they were read.
            BalanceCells cells = storedCells(root);
            fillBalanceCells(cells, rows, period, request.atCost);
            saveCells(root, cells);
            return reportOf(root, "無_增減結存", RowSet::of(cells), variables);
        }
        case Statement::ChangeList: {
            RowSet list(changeListOf(rows, request));
            root.saveWorkTable(changeListTable, list);
            return reportOf(root, "無_增減表", std::move(list), variables);
        }
        case Statement::Summary: {
            if (request.atCost) return std::nullopt;
            const Date yearStart = Month::roc(int(request.chosen.year.toInt()), 1).firstDay();
            std::vector<SummaryRow> summary = summaryOf(rows, period, yearStart);
            // Saved before the total is appended, so the stored table holds the sources alone
            // while the report also gets the "合計" row.
            root.saveWorkTable(summaryTable, RowSet::over(summary));
            SummaryRow total{.行 = "合計"};
            for (const SummaryRow& row : summary) {
                for (auto cell : {&SummaryRow::b1a, &SummaryRow::b1b, &SummaryRow::b1c, &SummaryRow::b1d,
                                  &SummaryRow::b2a, &SummaryRow::b2b, &SummaryRow::b2c, &SummaryRow::b2d,
                                  &SummaryRow::b3a, &SummaryRow::b3b, &SummaryRow::b3c, &SummaryRow::b3d,
                                  &SummaryRow::ba, &SummaryRow::bb, &SummaryRow::bc, &SummaryRow::bd}) {
                    total.*cell += row.*cell;
                }
            }
            summary.push_back(total);
            // Groups 2 and 3 are worked out in either case; byYear merely picks the report that is
            // printed from the same rows.
            return reportOf(root, request.byYear ? "無_總a" : "無_總", RowSet(std::move(summary)), variables);
        }
        default: return std::nullopt;
    }
}

}  // namespace

Fields ChangeListRow::fields() const {
    Fields fields = RunRow::fields();
    for (Field field : {FIELD(區, 2), FIELD(增, 6), FIELD(減, 6), FIELD(減值, 12), FIELD(行, 4)}) {
        fields.push_back(field);
    }
    return fields;
}

Fields SummaryRow::fields() const {
    return {FIELD(來源, 20), FIELD(b1a, 12), FIELD(b1b, 12), FIELD(b1c, 12), FIELD(b1d, 12), FIELD(b2a, 12),
            FIELD(b2b, 12),  FIELD(b2c, 12), FIELD(b2d, 12), FIELD(b3a, 12), FIELD(b3b, 12), FIELD(b3c, 12),
            FIELD(b3d, 12),  FIELD(ba, 12),  FIELD(bb, 12),  FIELD(bc, 12),  FIELD(bd, 12),  FIELD(行, 4)};
}

void fillBalanceCells(BalanceCells& cells, const RunRows& rows, const Period& period, bool atCost) {
    const auto all = [](const RunRow&) { return true; };
    const auto quantity = [](const RunRow& row) { return Decimal(row.數量); };
    cells.cell('a', "11") = sumOf(
        rows, [&](const RunRow& row) { return row.啟用 < period.start; }, quantity);
    cells.cell('b', "1") = sumOf(rows, all, [](const RunRow& row) { return row.上月; });
    cells.cell('c', "11") = sumOf(
        rows, [&](const RunRow& row) { return period.contains(row.啟用); }, quantity);
    cells.cell('e', "11") = sumOf(
        rows, [&](const RunRow& row) { return row.isDisposedIn(period); }, quantity);
    // A disposal after the period does not matter yet: with a period that ends on 31 May, an item
    // with a 減日 of 2 June still counts as held.
    cells.cell('g', "11") = sumOf(
        rows, [&](const RunRow& row) { return row.減日.isEmpty() || row.減日 > period.end; }, quantity);
    cells.cell('h', "1") = sumOf(rows, all, [](const RunRow& row) { return row.本月; });
    if (atCost) {
        cells.cell('d', "1") = sumOf(
            rows, [](const RunRow& row) { return row.上月 == 0; },
            [](const RunRow& row) { return row.本月 + row.減a; });
        cells.cell('f', "1") = sumOf(rows, all, [](const RunRow& row) { return row.總價 - row.本月; });
    } else {
        // As long as no value is negative, b + d − f equals h. A row with 上月 900 and 本月 800 gives
        // 900 + 0 − 100 = 800, and a new one with 本月 500 gives 0 + 500 − 0 = 500.
        cells.cell('d', "1") = sumOf(
            rows, [](const RunRow& row) { return row.上月 == 0 && row.本月 > 0; },
            [](const RunRow& row) { return row.本月; });
        cells.cell('f', "1") = sumOf(
            rows, [](const RunRow& row) { return row.上月 > 0; },
            [](const RunRow& row) { return row.上月 - row.本月; });
    }
}

std::vector<ChangeListRow> changeListOf(const RunRows& rows, const StatementRequest& request) {
    const Period& period = request.chosen.period;
    std::vector<ChangeListRow> list;
    for (const RunRow& row : rows) {
        if (!period.contains(row.啟用)) continue;
        // An item that started and was disposed of in the same period gets a row here and another
        // in the loop below. The reference is good only until the next emplace_back, which may
        // move the rows.
        ChangeListRow& line = list.emplace_back(listed(row, "增"));
        line.增 = row.數量;
        if (request.atCost) line.減損 = {};
    }
    for (const RunRow& row : rows) {
        if (!row.isDisposedIn(period)) continue;
        ChangeListRow& line = list.emplace_back(listed(row, "減"));
        line.減 = row.數量;
        line.減值 = request.atCost ? row.總價 - row.本月 : row.上月 - row.本月;
        // Keeps the total's 總價 to the cost of the increases: with one item of 9000 added and one
        // of 12000 disposed of, the total shows 9000.
        line.總價 = 0;
        if (request.atCost) line.啟用 = row.減日;
    }
    if (!request.atCost) {
        ChangeListRow& amortisation = list.emplace_back();
        amortisation.名稱 = "軟體攤銷";
        amortisation.減值 =
            amortisationOfHeld(rows, period, request.custodial && isDecember105(request.chosen));
    }
    ChangeListRow total;
    total.行 = "合計";
    for (const ChangeListRow& line : list) {
        total.增 += line.增;
        total.減 += line.減;
        total.總價 += line.總價;
        total.減值 += line.減值;
    }
    list.push_back(total);
    return list;
}

std::vector<SummaryRow> summaryOf(const RunRows& rows, const Period& period, Date yearStart) {
    // Sources that differ only in surrounding blanks fall together, and items without a source
    // form a group of their own. The pointers refer into rows, which must stay unchanged until the
    // summary is done.
    std::map<Text, std::vector<const RunRow*>> bySource;
    for (const RunRow& row : rows) bySource[row.源.trimmed()].push_back(&row);
    std::vector<SummaryRow> summary;
    for (const auto& [source, all] : bySource) {
        SummaryRow& line = summary.emplace_back(SummaryRow{.來源 = source});
        std::vector<const RunRow*> started, earlier;
        // An item that starts on yearStart itself belongs to the started ones. Each item lands in
        // exactly one of the two groups, so group 1 is the sum of groups 2 and 3 in all four
        // letters.
        for (const RunRow* row : all) (row->啟用 >= yearStart ? started : earlier).push_back(row);
        fillGroup(line.b1a, line.b1b, line.b1c, line.b1d, all, period);
        fillGroup(line.b2a, line.b2b, line.b2c, line.b2d, started, period);
        fillGroup(line.b3a, line.b3b, line.b3c, line.b3d, earlier, period);
        line.ba = line.b1a;
        line.bb = line.b1b;
        line.bc = line.b1c;
        line.bd = line.b1d;
    }
    return summary;
}

std::string workbookOf(const worksheet::ChosenMonth& chosen) {
    return "old/無形" + chosen.stamp().utf8() + ".xls";
}

Printing printStatement(DataRoot& root, const StatementRequest& request) {
    if (!request.chosen.isComplete()) throw Error("應先設定「提列攤銷年月」!!");
    Printing printing;
    RunRows rows;
    // Opened before the items are read and committed after the report is built, so an exception on
    // the way leaves the run table and the statement's cells uncommitted.
    Transaction transaction(root);
    if (request.atCost) {
        printing.shown = itemList(root, Shown::All, true);
        rows = runAtCost(printing.shown, request.chosen.period);
    } else {
        const Shown shown = request.custodial ? Shown::Custodial : Shown::Amortised;
        rows = amortisedRun(itemList(root, shown, request.byStartDate), request.chosen, request.custodial);
        // The list takes its items from the run's rows, not from the ones read, and so shows the
        // figures that the run worked out.
        printing.shown.assign(rows.begin(), rows.end());
    }
    root.saveWorkTable(runTable, RowSet::over(rows));
    if (!request.atCost && propertySources.exists(root)) {
        root.replaceFile(workbookOf(request.chosen), tableWorkbookBytes(RowSet::over(rows)));
    }
    printing.report = statementOf(root, rows, request);
    transaction.commit();
    return printing;
}

}  // namespace vurevidi::old_software
