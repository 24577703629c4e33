#include "depreciation/government/balance_statement.h"

#include <string_view>

#include "depreciation/engine/movable_figures.h"
#include "depreciation/engine/real_figures.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/engine/totals.h"
#include "depreciation/government/balance_lines.h"
#include "depreciation/government/layout_names.h"
#include "depreciation/government/passes.h"
#include "depreciation/worksheet/export.h"
#include "records/property_number.h"
#include "records/real.h"

namespace vurevidi::government {
namespace {

using depreciation::PeriodMode;

/// The category balance table as the print record's cells.
BalanceCells filledCells(DataRoot& root) {
    const Balances balances = categoryBalances(root).rows();
    BalanceCells cells = worksheet::cellsOf(balances, balanceLines());
    worksheet::addDepreciationCells(cells, balances, balanceLines());
    return cells;
}

/// The office buildings' ledger lines of the period that change their area: how many enlarge them and by
/// how much, and how many reduce them and by how much.
void takeOfficeAreas(BalanceCells& cells, DataRoot& root, Period period) {
    const depreciation::Categories offices = depreciation::Category::OfficeBuildings;
    for (const char column : {'c', 'e'}) cells.cell(column, "211") = cells.cell(column, "212") = 0;
    for (const LedgerLine& ledger : ledgerTable(root, WorkArea::General)) {
        if (!offices.takes(ledger.編號) || !period.contains(ledger.s1) || ledger.s3.isZero()) continue;
        const char column = ledger.s3 > 0 ? 'c' : 'e';
        cells.cell(column, "211") += 1;
        cells.cell(column, "212") += ledger.s3.abs();
    }
}

/// Land, land improvements and buildings at the book values of the snapshots, with the additions of the
/// ledger; the decreases of improvements and buildings are what those leave unexplained.
void takeRealProperty(BalanceCells& cells, DataRoot& root, Period period, PeriodMode mode) {
    using namespace depreciation;
    const auto cell = [&](char column, std::string_view line) -> Decimal& {
        return cells.cell(column, line);
    };
    cell('b', "1") = 價值計算_土地_上期(root);
    cell('d', "1") = 土地_本期增加(root, period);
    cell('h', "1") = 價值計算_土地_本期(root);

    cell('b', "111") = 價值計算_土改_上期(root);
    cell('d', "111") = 土改_本期增加(root, period);
    cell('h', "111") = 價值計算_土改_本期(root);
    cells.J1 = 土改_本期折舊(root, mode);
    cell('f', "111") = cell('b', "111") + cell('d', "111") - cell('h', "111") - cells.J1;

    cell('b', "21") = 價值計算_辦公房屋_上期(root);
    cell('b', "22") = 價值計算_宿舍_上期(root);
    cell('b', "23") = 價值計算_建築其他_上期(root);
    cell('h', "21") = 價值計算_辦公房屋_本期(root);
    cell('h', "22") = 價值計算_宿舍_本期(root);
    cell('h', "23") = 價值計算_建築其他_本期(root);
    cell('b', "2") = cell('b', "21") + cell('b', "22") + cell('b', "23");
    cell('h', "2") = cell('h', "21") + cell('h', "22") + cell('h', "23");
    cell('d', "2") = 房屋及建築_本期增加(root, period);
    cells.J2 = 房屋及建築_本期折舊(root, mode);
    cell('f', "2") = cell('b', "2") + cell('d', "2") - cell('h', "2") - cells.J2;
    takeOfficeAreas(cells, root, period);
}

constexpr std::array<const char*, 3> movableCategories{"3", "4", "5"};

/// What a category gained and lost in value over the period.
struct Movement {
    Decimal added, removed;
};

/// Units of a class held before the period, added and reduced in it.
struct Units {
    std::int64_t opening = 0, added = 0, reduced = 0;

    Units operator-(const Units& part) const {
        return {opening - part.opening, added - part.added, reduced - part.reduced};
    }
};

Units unitsOf(const depreciation::IndexedRegister& assets, Period period, const char* 類別) {
    return {depreciation::結存數量35_上期(assets, period.start, 類別),
            depreciation::結存數量35_本期增加(assets, period, 類別),
            depreciation::結存數量35_本期減少(assets, period, 類別)};
}

/// `held`: the line's opening and closing counts are the register's too, the closing one following from
/// the others.
void setUnits(BalanceCells& cells, std::string_view line, const Units& units, bool held = true) {
    cells.cell('c', line) = Decimal(units.added);
    cells.cell('e', line) = Decimal(units.reduced);
    if (!held) return;
    cells.cell('a', line) = Decimal(units.opening);
    cells.cell('g', line) = Decimal(units.opening + units.added - units.reduced);
}

/// The engine depreciates nothing before the base date, so that a reduction of a month before it stands in
/// the snapshots at its cost, while the worksheet, whose lines wear from their purchase on, takes it out at
/// its book value. Each sub-period whose first month ends before the base date keeps the worksheet's
/// decreases; the later ones take the engine's, from the month end after those.
struct BeforeTheBaseDate {
    /// The worksheet's decreases of a category over those sub-periods.
    Decimal decreasesOf(const Text& category) const {
        const CategoryBalance* row = findBalance(balances, category);
        if (!row) return {};
        if (kind == PeriodKind::month) return subPeriods == 0 ? Decimal() : Decimal(row->減值);
        Decimal sum;
        for (std::size_t at = 0; at < subPeriods; ++at) sum += row->subPeriods[at].減值;
        return sum;
    }

    Balances balances;
    PeriodKind kind;
    std::size_t subPeriods = 0;
    /// The engine counts the month ends from here.
    Date since;
};

BeforeTheBaseDate beforeTheBaseDate(DataRoot& root, PeriodKind kind, Period period, Date baseDate) {
    BeforeTheBaseDate before{categoryBalances(root).rows(), kind};
    for (const std::vector<Period>& windows : passesOf(kind, period)) {
        if (windows.empty() || Month(windows.front().end).lastDay() >= baseDate) break;
        ++before.subPeriods;
        before.since = windows.back().end.plusDays(1);
    }
    return before;
}

/// The movables' additions and decreases of value, and their counts, from the register and the snapshots.
/// Their opening and closing values stay those of the worksheets. The books' addition is the engine's,
/// and the other miscellaneous equipment has the rest of the category's. Transport takes only what its
/// worksheet line takes, the unit's own, so that the line foots.
/// Returns what categories 3, 4 and 5 gained and lost from every source, as the snapshots value them, also
/// before the base date.
std::array<Movement, 3> takeMovables(BalanceCells& cells, DataRoot& root, const Run& run) {
    const Period period = run.period;
    const PeriodMode mode = run.mode();
    const depreciation::IndexedRegister assets(root, currentArea(root));
    const BeforeTheBaseDate before = beforeTheBaseDate(root, run.kind, period, assets.policy().基準日);
    std::array<Movement, 3> movements;
    for (std::size_t at = 0; const char* category : movableCategories) {
        movements[at++] = {depreciation::結存價值35_本期增加(assets, category, period),
                           depreciation::結存價值35_本期減少(root, category, period, mode)};
        cells.cell('d', category) = movements[at - 1].added;
        cells.cell('f', category) =
            depreciation::結存價值35_本期減少(root, category, period, mode, before.since) +
            before.decreasesOf(category);
    }
    cells.cell('d', "4") = depreciation::結存價值35_本期增加_自有(assets, "4", period);
    cells.cell('f', "4") = depreciation::結存價值35_本期減少_自有(root, "4", period, mode, before.since) +
                           before.decreasesOf("4");
    cells.cell('d', "51") = depreciation::結存價值35_本期增加(assets, "503", period);
    cells.cell('d', "52") = cells.cell('d', "5") - cells.cell('d', "51");

    setUnits(cells, "3", unitsOf(assets, period, "3"));
    const Units ships = unitsOf(assets, period, "40201"), aircraft = unitsOf(assets, period, "40302"),
                vehicles = unitsOf(assets, period, "40107");
    setUnits(cells, "41", ships);
    setUnits(cells, "42", aircraft);
    setUnits(cells, "43", vehicles);
    setUnits(cells, "44", unitsOf(assets, period, "4") - ships - aircraft - vehicles);
    // The books held keep the worksheet's counts.
    setUnits(cells, "51", unitsOf(assets, period, "503"), false);
    setUnits(cells, "52", unitsOf(assets, period, "5-503"));
    return movements;
}

void takeRights(BalanceStatement& statement, DataRoot& root) {
    const Dbf& exported = root.read(worksheet::exportTable);
    for (std::size_t record = 0; record < exported.size(); ++record) {
        if (exported.isMarked(record) || !isRight(exported.get(record, "財產編號").text())) continue;
        statement.權利原值 += exported.get(record, "原值").number();
        statement.權利數量 += exported.get(record, "數量").number();
    }
}

/// Machinery, transport and miscellaneous equipment, valued from the snapshots: over a quarter or a half
/// year the depreciation is what the book values and the engine's movements leave unexplained.
void takeSnapshotValues(BalanceStatement& statement, DataRoot& root, PeriodMode mode,
                        const std::array<Movement, 3>& movements) {
    using depreciation::readSnapshot;
    const auto& opening = readSnapshot(root, depreciation::openingSnapshot);
    const auto& closing = readSnapshot(root, depreciation::snapshotOfMonth(mode, monthsOf(mode)));
    for (std::size_t at = 0; at < statement.movables.size(); ++at) {
        const Text category = movableCategories[at];
        const depreciation::EntryTest inCategory = [&](const depreciation::AssetEntry& entry) {
            return entry.編號.beginsWith(category);
        };
        const depreciation::Totals before = totalsOf(opening, inCategory),
                                   after = totalsOf(closing, inCategory);
        statement.movables[at] = {before.價值, after.價值,
                                  mode == PeriodMode::Month ? after.本月折舊
                                                            : before.價值 - after.價值 + movements[at].added -
                                                                  movements[at].removed};
    }
}

std::vector<CellLines> printedLines() {
    std::vector<CellLines> lines;
    for (const worksheet::BalanceLine& line : balanceLines().lines) lines.push_back(line.cells);
    return lines;
}

}  // namespace

std::map<std::string, Value> BalanceStatement::variables() const {
    std::map<std::string, Value> named = sums.variables();
    named.emplace("權利原值", 權利原值);
    named.emplace("權利數量", 權利數量);
    constexpr const char* names[] = {"機械", "交通", "雜項"};
    for (std::size_t at = 0; at < movables.size(); ++at) {
        const std::string prefix = std::string("report_") + names[at];
        named.emplace(prefix + "_上期", movables[at].opening);
        named.emplace(prefix + "_本期", movables[at].closing);
        named.emplace(prefix + "_折舊", movables[at].depreciation);
    }
    return named;
}

BalanceStatement balanceFigures(DataRoot& root, const Run& run) {
    BalanceStatement statement{.cells = filledCells(root)};
    takeRealProperty(statement.cells, root, run.period, run.mode());
    const auto movements = takeMovables(statement.cells, root, run);
    takeRights(statement, root);
    takeSnapshotValues(statement, root, run.mode(), movements);
    saveCells(root, statement.cells);
    statement.sums = balanceSums(statement.cells, printedLines(), securitiesLine(settings(root)));
    return statement;
}

Report balanceStatement(DataRoot& root, const Run& run, const StatementRequest& request) {
    const BalanceStatement statement = balanceFigures(root, run);
    std::map<std::string, Value> variables = headingVariables(run, request);
    variables.merge(statement.variables());
    const bool isClassification = request.option == StatementOption::classification;
    const char* layout = isClassification ? regimeLayout(request.regime, "地方_財產分類量值統計報表",
                                                         "中央_財產分類量值統計報表")
                                          : regimeLayout(request.regime, "折地_增減結存", "折央_增減結存");
    return reportOf(root, layout, RowSet::of(statement.cells), std::move(variables));
}

}  // namespace vurevidi::government
