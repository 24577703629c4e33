/*
 * Turns the work tables that buildReports has saved into printable reports, so buildReports has to
 * run first for a new period. Each report loads its rows, computes its totals from exactly the
 * rows it prints, and hands both to reportOf with the name of a layout. The summary and the
 * movables also save the rows that they print.
 */
#include <numeric>

#include "foundation/reports.h"

namespace vurevidi::foundation {
namespace {

/// The summary prints its first five rows: the leasehold improvements stay unreported.
constexpr std::size_t printedSummaryRows = 5;

// Converts each member to Decimal before adding, so quantities and amounts can share this
// function. No rows give zero.
template <class Row, class Member>
Decimal totalOf(const std::vector<Row>& rows, Member Row::*member) {
    return std::accumulate(rows.begin(), rows.end(), Decimal(),
                           [member](Decimal sum, const Row& row) { return sum + Decimal(row.*member); });
}

Report summaryReport(DataRoot& root) {
    std::vector<SummaryLine> lines = workRows<SummaryLine>(root, summaryWorkTable);
    // Cutting comes before the totals, so they cover the printed rows only. The shortened table is
    // saved back, and a second print finds five rows and skips this step.
    if (lines.size() > printedSummaryRows) {
        lines.resize(printedSummaryRows);
        saveWorkRows(root, summaryWorkTable, lines);
    }
    std::map<std::string, Value> totals{{"合計原有", totalOf(lines, &SummaryLine::原有)},
                                        {"合計新增", totalOf(lines, &SummaryLine::新增)},
                                        {"合計減少", totalOf(lines, &SummaryLine::減少)},
                                        {"合計現有", totalOf(lines, &SummaryLine::現有)}};
    return reportOf(root, "法人_總表", std::move(lines), std::move(totals));
}

Report decreaseReport(DataRoot& root) {
    std::vector<DecreaseLine> lines = inKindOrder(workRows<DecreaseLine>(root, decreaseWorkTable));
    // Computed before the call: the order in which arguments are evaluated is not fixed, and the
    // rows are moved away there.
    const Decimal total = totalOf(lines, &DecreaseLine::金額);
    return reportOf(root, "法人_減少", std::move(lines), {{"合計金額", total}});
}

Report landReport(DataRoot& root) {
    std::vector<LandIncrease> lines = workRows<LandIncrease>(root, landWorkTable);
    std::map<std::string, Value> totals{{"合計面積", totalOf(lines, &LandIncrease::面積)},
                                        {"合計金額", totalOf(lines, &LandIncrease::金額)}};
    return reportOf(root, "法人_土地", std::move(lines), std::move(totals));
}

Report buildingReport(DataRoot& root) {
    std::vector<BuildingIncrease> lines = workRows<BuildingIncrease>(root, buildingWorkTable);
    // Land improvements stand in this list beside the buildings, so their amounts are part of the
    // total too.
    std::map<std::string, Value> totals{{"合計面積", totalOf(lines, &BuildingIncrease::面積)},
                                        {"合計金額", totalOf(lines, &BuildingIncrease::s4)}};
    return reportOf(root, "法人_校舍", std::move(lines), std::move(totals));
}

/// `KK` tells the layout which of the two lists it prints: 5 the books, 6 the equipment.
Report movableReport(DataRoot& root, bool books) {
    std::vector<MovableIncrease> lines = workRows<MovableIncrease>(root, movableWorkTable);
    // Erases the rows whose kind differs from the wanted one: with books set, a number beginning
    // with 503 gives true != true and stays, while any other goes. Without books it is the
    // reverse, so each row belongs to exactly one of the two lists.
    std::erase_if(lines,
                  [books](const MovableIncrease& line) { return line.編號.beginsWith("503") != books; });
    // Goes to a table of its own. The full movable table stays as built, so the other list can
    // still be printed from it.
    saveWorkRows(root, printedMovableWorkTable, lines);
    std::map<std::string, Value> variables{{"KK", Text(books ? "5" : "6")},
                                           {"合計數量", totalOf(lines, &MovableIncrease::數量)},
                                           {"合計總價", totalOf(lines, &MovableIncrease::總價)}};
    return reportOf(root, "法人_財產", std::move(lines), std::move(variables));
}

}  // namespace

Report printedReport(DataRoot& root, ReportKind kind) {
    switch (kind) {
        case ReportKind::Summary: return summaryReport(root);
        case ReportKind::Decreases: return decreaseReport(root);
        case ReportKind::Land: return landReport(root);
        case ReportKind::Buildings: return buildingReport(root);
        case ReportKind::Books: return movableReport(root, true);
        // Leaves the switch for the return below, so the function returns a report on every path.
        case ReportKind::Equipment: break;
    }
    return movableReport(root, false);
}

}  // namespace vurevidi::foundation
