#include "depreciation/schoolfund/balance_statement.h"

#include <set>
#include <utility>

#include "depreciation/engine/snapshots.h"
#include "depreciation/engine/totals.h"
#include "depreciation/worksheet/category_fill.h"
#include "records/property_number.h"
#include "records/real.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::AssetEntries;
using depreciation::AssetEntry;
using depreciation::Categories;
using depreciation::Category;
using depreciation::Totals;
using worksheet::Row;
using worksheet::Rows;

void setSecurities(Settings& settings, const Rows& rows, Period period) {
    settings.m11 = settings.m21 = settings.m31 = 0;
    settings.m12 = settings.m22 = settings.m32 = 0;
    for (const Row& row : rows) {
        if (!isSecurity(row.編號)) continue;
        if (row.isDecrease() && row.數量 < 0) {
            settings.m31 -= row.數量;
            settings.m32 -= row.總價;
        } else if (row.入帳 < period.start) {
            settings.m11 += row.數量;
            settings.m12 += row.總價;
        } else if (period.contains(row.入帳)) {
            settings.m21 += row.數量;
            settings.m22 += row.總價;
        }
    }
}

/// A class whose value the statement prints as one figure, with the lines that count it.
struct PrintedClass {
    Categories categories;
    std::string_view value;
    std::vector<std::string_view> counts;
    bool isRealProperty = false;
    /// Null for land.
    Decimal BalanceCells::*depreciation = nullptr;
};

const std::vector<PrintedClass> printedClasses{
    {Category::Land, "1", {"11", "12a"}, true},
    {Category::LandImprovements, "111", {"111"}, true, &BalanceCells::J1},
    {depreciation::allBuildings, "2", {"211", "212", "221", "222", "231", "232"}, true, &BalanceCells::J2},
    {depreciation::allMachinery, "3", {"3"}, false, &BalanceCells::J3},
    {depreciation::allTransport, "4", {"41", "42", "43", "44"}, false, &BalanceCells::J4},
    {depreciation::allMiscellaneous, "5", {"51", "52"}, false, &BalanceCells::J5},
};

/// In the month of the base date the funds begin. The school fund and the custodial assets show what they
/// take over as an increase, and the public budget shows it as its opening balance, all at cost; what it has
/// lost since its acquisition, beyond the month's depreciation that the line shows, is a decrease.
void showTakeOver(BalanceCells& cells, const Rows& rows, Fund fund) {
    for (const PrintedClass& printed : printedClasses) {
        if (printed.isRealProperty && fund != Fund::Custodial) continue;
        Decimal cost;
        for (const Row& row : rows) {
            if (row.isCarried() && printed.categories.takes(row.編號)) cost += row.總價;
        }
        const auto value = [&](char column) -> Decimal& { return cells.cell(column, printed.value); };
        if (fund == Fund::PublicBudget) {
            for (const auto line : printed.counts)
                cells.cell('e', line) = cells.cell('a', line) - cells.cell('g', line);
            value('b') = cost;
        } else {
            for (const auto line : printed.counts)
                cells.cell('c', line) += std::exchange(cells.cell('a', line), 0);
            value('b') = 0;
            value('d') += cost;
        }
        const Decimal depreciation = printed.depreciation ? cells.*printed.depreciation : Decimal();
        value('f') = value('b') + value('d') - value('h') - depreciation;
    }
}

/// The numbers and serials of real items.
using Items = std::set<std::pair<Text, Text>>;

Items::value_type itemOf(const AssetEntry& entry) {
    constexpr std::size_t serialWidth = 4;
    return {entry.編號.trimmed(), entry.序號.left(serialWidth).trimmed()};
}

/// The parcels that the fund's rows of the worksheet hold.
Items landOf(const Rows& rows) {
    Items land;
    for (const Row& row : rows) {
        if (isLand(row.編號)) land.emplace(row.編號.trimmed(), row.序1.trimmed());
    }
    return land;
}

/// One snapshot, as far as it is the fund's.
struct FundSnapshot {
    const AssetEntries& entries;
    Fund fund;
    /// The snapshot marks the ministry's land custodial also where the worksheet gives it to the school fund,
    /// so its land counts only where the worksheet has it.
    const Items& land;

    bool isFundLand(const AssetEntry& entry) const {
        return isLand(entry.編號) && belongsTo(entry, fund) && land.contains(itemOf(entry));
    }

    Totals miscellaneous() const {
        return totalsOf(entries, [&](const AssetEntry& entry) {
            return depreciation::allMiscellaneous.takes(entry.編號) && belongsTo(entry, fund);
        });
    }

    Totals buildings(const OtherPublicBuildings& others) const {
        return totalsOf(entries, [&](const AssetEntry& entry) {
            return isBuilding(entry.編號) && belongsTo(entry, fund) && !others.holds(entry);
        });
    }

    Decimal landValue() const {
        const Totals land = totalsOf(entries, [&](const AssetEntry& entry) {
            const bool isOthers =
                fund == Fund::PublicBudget && entry.其他事項.beginsWith(depreciation::otherPublic);
            return isFundLand(entry) && !isOthers;
        });
        return land.金額 - land.本月折舊;
    }

    /// The area that the ledger gives the snapshot's parcels up to the day.
    Decimal landHectares(const std::vector<LedgerLine>& ledger, Date day) const {
        Items parcels;
        for (const AssetEntry& entry : entries) {
            if (isFundLand(entry) && (fund == Fund::PublicBudget || entry.isAcquisition())) {
                parcels.insert(itemOf(entry));
            }
        }
        Decimal area;
        for (const LedgerLine& line : ledger) {
            if (line.s1 <= day && parcels.contains({line.編號.trimmed(), line.序.trimmed()})) area += line.s3;
        }
        return worksheet::hectaresOf(area);
    }
};

/// `takesOver`: in the month of the base date the land's opening stays what that month shows, since what it
/// takes over is its increase.
void takeFromSnapshots(BalanceStatement& statement, DataRoot& root, const Rows& rows, Fund fund,
                       Period period, bool takesOver) {
    const Items land = landOf(rows);
    const FundSnapshot opening{depreciation::readSnapshot(root, depreciation::openingSnapshot), fund, land};
    const FundSnapshot closing{depreciation::readSnapshot(root, depreciation::closingSnapshot), fund, land};
    const Totals miscellaneous = closing.miscellaneous();
    statement.miscellaneous = {opening.miscellaneous().價值, miscellaneous.價值, miscellaneous.本月折舊};
    if (fund == Fund::SchoolFund) return;

    BalanceCells& cells = statement.cells;
    const std::vector<LedgerLine>& ledger = ledgerTable(root, WorkArea::General).rows();
    if (!takesOver) {
        cells.cell('b', "1") = opening.landValue();
        cells.cell('a', "12a") = opening.landHectares(ledger, period.start.plusDays(-1));
    }
    cells.cell('h', "1") = closing.landValue();
    cells.cell('g', "12a") = closing.landHectares(ledger, period.end);

    const Totals buildings =
        closing.buildings(OtherPublicBuildings(buildingTable(root, WorkArea::General).rows()));
    cells.J2 = buildings.本月折舊;
    cells.cell('h', "2") = buildings.價值;
    cells.cell('f', "2") = cells.cell('b', "2") + cells.cell('d', "2") - buildings.價值 - cells.J2;
}

/// The lines of the fund's statement, and what they add up to.
BalanceSums sumsOf(const BalanceCells& cells, Fund fund, const Settings& settings) {
    std::vector<CellLines> lines;
    for (const worksheet::BalanceLine& line : worksheet::schoolFundLines().lines) {
        if (fund != Fund::Deferred || line.row != Category::Land) lines.push_back(line.cells);
    }
    return balanceSums(cells, lines, fund == Fund::Deferred ? PrintedLine() : securitiesLine(settings));
}

}  // namespace

BalanceStatement balanceStatement(DataRoot& root, const Rows& rows, Fund fund, Period period) {
    worksheet::Balances balances = worksheet::clearedBalances(root);
    const worksheet::BalanceTable& lines = worksheet::schoolFundLines();
    fillCategories(balances, lines, rows, [&](const Row& land) { return land.新日 < period.start; });
    worksheet::closeCategories(balances, lines);

    BalanceStatement statement{worksheet::cellsOf(balances, lines), {}, {}};
    worksheet::addDepreciationCells(statement.cells, balances, lines);
    if (isReportedToAuthority(fund)) {
        const bool takesOver = period.start == settings(root).基日;
        if (takesOver) showTakeOver(statement.cells, rows, fund);
        takeFromSnapshots(statement, root, rows, fund, period, takesOver);
    }

    Transaction transaction(root);
    worksheet::saveBalances(root, balances);
    worksheet::saveCells(root, statement.cells);
    updateSettings(root, [&](Settings& settings) { setSecurities(settings, rows, period); });
    transaction.commit();
    statement.sums = sumsOf(statement.cells, fund, settings(root));
    return statement;
}

}  // namespace vurevidi::schoolfund
