/*
 * Builds the two statements that are made from arguments: each reads the register of the current
 * work area, reduces it to the narrower figures, saves these as work tables and then makes a
 * printout. The list passes through changeList, narrow and narrowColumns, the balances through
 * narrowBalances and the cell fill. Both end in printout, which hands y to the layout as well as
 * to printoutFor.
 */
#include "reports/periodic/stand_alone.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "records/property_number.h"
#include "records/settings.h"
#include "reports/periodic/cell_fills.h"
#include "reports/periodic/change_list.h"
#include "reports/periodic/headings.h"

namespace vurevidi::periodic {
namespace {

using Variables = std::map<std::string, Value>;

// The two flags for undated rows differ: ledger lines without a date are admitted, movables
// without one are not.
constexpr Admission everyDatedRow{.needsCatalogue = false,
                                  .oneHoldingPerKey = false,
                                  .wholeValues = false,
                                  .takesUndatedMovables = false,
                                  .takesUndatedLedgerLines = true};

std::optional<Printout> printout(DataRoot& root, const char* layout, RowSet rows, Variables variables,
                                 int y) {
    variables["y"] = y;
    // The callback moves the rows and variables out, so it can build the report only once.
    return printoutFor(y, [&] { return reportOf(root, layout, std::move(rows), std::move(variables)); });
}

// Rewrites one row in place according to its origin. Registrations and reductions stay as they
// are.
void narrow(ChangeRow& row) {
    using enum ChangeRow::Origin;
    if (row.origin == Registration || row.origin == Reduction) return;
    if (row.origin == ValueChange) {
        // A value change keeps one date, the later of the two: 增日 0114/01/05 with 減日 0114/03/02
        // becomes 增日 0114/03/02 and an empty 減日.
        row.增日 = std::max(row.增日, std::exchange(row.減日, {}));
        row.減損 = row.減核 = {};
        return;
    }
    if (row.增值 > 0) row.減核 = {};
    if (row.origin != Land) row.增面 = row.減面 = 0;
    if (row.origin == Improvement) row.年限 = 0;
    row.單位 = row.origin == Building ? "幢" : "";
}

std::vector<std::string> narrowColumns() {
    std::vector<std::string> names;
    for (const FieldSpec& field : fieldsOf<ChangeRow>()) names.push_back(field.name);
    // The list starts from all fields of ChangeRow, so a new field appears here by itself. A
    // dropped name that matches no field is ignored without an error, so these four must follow
    // any renaming.
    for (const char* dropped : {"單價", "memo", "補助", "註"}) std::erase(names, dropped);
    return names;
}

BalanceTable narrowBalances(DataRoot& root, WorkArea area, Period period) {
    const IndexedRegister assets(root, area);
    BalanceTable table(root);
    for (const Movement& movement : movementsUpTo(assets, period.end, everyDatedRow)) {
        // A movement without a ledger line is a movable and is booked by its number. Ledger lines
        // count only in areas that hold real property, and are passed over elsewhere.
        if (!movement.line) {
            結存(table[depreciation::balanceCategoryOf(*movement.編號)], movement, period.start);
        } else if (holdsRealProperty(area)) {
            addLedgerLine(table, movement, period.start, {});
        }
    }
    table.deriveOpening();
    // The opening areas are taken from the ledger itself, once every movement is booked and the
    // openings are derived.
    if (holdsRealProperty(area)) setOpeningAreas(table, assets.rows().ledger, period.start, {});
    return table;
}

constexpr BalanceKind balanceKinds[] = {
    {2, "增減結存", statisticalTitle},
    {3, "增減結存_量", classificationTitle},
    {4, "增減結存_數", statisticalTitle},
};

}  // namespace

Text statisticalTitle(PeriodKind kind) {
    return periodWord(kind).isBlank() ? "增減結存統計報表" : balanceTitle(kind);
}

// The result points into the static table, so it stays valid and is not the caller's to free. With
// g = 3 it is the second entry, with g = 5 null.
const BalanceKind* balanceKindOf(int g) {
    const auto kind = std::ranges::find(balanceKinds, g, &BalanceKind::g);
    return kind == std::end(balanceKinds) ? nullptr : kind;
}

std::optional<Printout> 增減表a(DataRoot& root, Date dd1, Date dd2, const Text& dd3, int y, int z,
                                const Text& 年, int g, bool 印) {
    const WorkArea area = currentArea(root);
    ChangeRows changes =
        changeList(IndexedRegister(root, area), area, {dd1, dd2}, {.ledgerNeedsCatalogue = false});
    std::ranges::for_each(changes, narrow);
    const RowSet rows = RowSet(std::move(changes)).select(narrowColumns());
    root.saveWorkTable(changeListTable, rows);

    const Text title = listTitle(PeriodKind(z));
    // withPrintedFigures is applied after the save, so what it adds reaches the printout but not
    // the work table.
    return printout(
        root, "增減表a", withPrintedFigures(rows),
        {{"dd1", dd1}, {"dd2", dd2}, {"dd3", dd3}, {"z", title}, {"年", 年}, {"g", g}, {"印", 印}}, y);
}

std::optional<Printout> 增減結存a(DataRoot& root, Date dd1, Date dd2, const Text& dd3, int y, int z,
                                  const Text& 年, int g) {
    const WorkArea area = currentArea(root);
    const BalanceTable balances = narrowBalances(root, area, {dd1, dd2});
    BalanceCells cells = blankCells(root);
    fillCells(cells, balances, landAreaOnly, area);

    // The balances and the cells are saved together, and before g is looked up: an unknown g still
    // replaces both tables.
    Transaction transaction(root);
    saveBalances(root, balances.rows());
    saveCells(root, cells);
    transaction.commit();

    const BalanceKind* kind = balanceKindOf(g);
    if (!kind) return std::nullopt;
    const Text title = kind->title(PeriodKind(z));
    Variables variables = balanceSums(cells, linesOf(landAreaOnly), {}).variables();
    // merge keeps an entry that is already there, so a sum would win over an argument of the same
    // name.
    variables.merge(Variables{{"dd1", dd1}, {"dd2", dd2}, {"dd3", dd3}, {"z", title}, {"年", 年}, {"g", g}});
    return printout(root, kind->layout, RowSet::of(cells), std::move(variables), y);
}

}  // namespace vurevidi::periodic
