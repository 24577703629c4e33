/*
 * Sums one fund's property by balance category, along two paths that meet in the report. The
 * worksheet rows are narrowed to the fund, saved, narrowed again and summed into balances, which
 * are stored and become the printed cells. The engine's entries, less other public bodies'
 * buildings, give the counts, book values and dormitory area that go to the layout as variables.
 * The two paths select by separate tests, so a change to what a fund holds has to be considered in
 * both.
 */
#include "depreciation/schoolfund/yearly/catalogue_summary.h"

#include <map>
#include <set>
#include <span>
#include <string>

#include "common/value/queries.h"
#include "depreciation/engine/totals.h"
#include "depreciation/schoolfund/report_head.h"
#include "depreciation/worksheet/category_fill.h"
#include "depreciation/worksheet/chosen_month.h"
#include "records/property_number.h"
#include "records/settings.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::AssetEntries;
using depreciation::AssetEntry;
using depreciation::Category;
using depreciation::FundSelection;
using worksheet::Row;
using worksheet::Rows;
using Variables = std::map<std::string, Value>;
namespace fund_kind = depreciation::fund_kind;

/// Real property must pass a narrower test than the fund's own. The ministry's is not custodial here, and the
/// school fund has neither a source like 代管 nor land with another owner's mark.
bool isSummed(const Row& row, Fund fund) {
    // Movables need no second test, since `catalogueSummary` has already put the rows through
    // `belongsTo`.
    if (isMovable(row.編號)) return true;
    const Text source = row.來源.trimmed();
    // The custodial assets and the public budget share this test. It is an exact match, so a
    // source with further text after the kind fails.
    if (fund != Fund::SchoolFund) return source == fund_kind::custodial;
    if (isLand(row.編號) && !row.其他.isBlank()) return false;
    return depreciation::isOwnSource(source);
}

/// Movables get only their closing figures, and the decreases are whatever the rest leaves unexplained.
void fillBalances(worksheet::Balances& balances, const Rows& rows, Fund fund, Date periodStart) {
    // Land is dated by 新日 for the school fund and by 增日 for the other two. A date on the period's
    // first day does not count as before it.
    worksheet::fillCategories(balances, worksheet::schoolFundLines(), rows, [&](const Row& land) {
        return (fund == Fund::SchoolFund ? land.新日 : land.增日) < periodStart;
    });
    for (CategoryBalance& row : balances) {
        if (isMovable(row.inx)) {
            // Cleared ahead of the subtraction below, which reads 上值.
            row.上數 = 0;
            row.上值 = 0;
        }
        // An opening value of 900 and a closing one of 850 leave a decrease of 50. A closing value
        // above the opening one makes it negative.
        row.減值 = row.上值 - row.結值;
        row.減面 = row.上面 - row.結面;
    }
}

FundSelection selectionOf(Fund fund) {
    if (fund == Fund::SchoolFund) return FundSelection::校務基金;
    return fund == Fund::Custodial ? FundSelection::代管資產 : FundSelection::公務預算;
}

/// A variable's name, or its first part, and what it is summed over.
struct NamedPart {
    const char* name;
    depreciation::Categories categories;
};

// Each name is a stem: 土地 gives the variables 土地價值 and 土地數量.
constexpr NamedPart classes[] = {
    {"土地", Category::Land},
    {"土改", Category::LandImprovements},
    {"房屋", depreciation::allBuildings},
    {"機械", depreciation::allMachinery},
    {"交通", depreciation::allTransport},
    {"雜項", depreciation::allMiscellaneous},
};

// These are whole variable names, and only counts are taken for them. Motorcycles count among the
// 汽車.
constexpr NamedPart countedParts[] = {
    {"宿舍數量", Category::Dormitories},
    {"船數量", Category::Ships},
    {"汽車數量", {Category::MotorVehicles, Category::Motorcycles}},
    {"飛機數量", Category::Aircraft},
    {"圖書數量", Category::Books},
};

Variables countsAndValuesOf(const AssetEntries& entries, Fund fund) {
    std::map<std::string, Decimal> figures;
    for (const auto& [name, categories] : classes) {
        const depreciation::Totals totals = 價值計算_財產類別(entries, selectionOf(fund), categories);
        figures[name + std::string("價值")] = totals.價值;
        figures[name + std::string("數量")] = totals.結存數量;
    }
    for (const NamedPart& part : countedParts) {
        const auto counts = [&](const AssetEntry& entry) {
            // The parts are picked by `belongsTo` and the classes by the engine's selection, so
            // the remainders below rely on both taking the same entries.
            return part.categories.takes(entry.編號) && belongsTo(entry, fund);
        };
        figures[part.name] = totalsOf(entries, counts).結存數量;
    }
    // 20 units of transport with 2 ships, 12 motor vehicles and 1 aircraft leave 5. The keys must
    // match the tables above letter for letter, because a misspelt one would read as zero.
    figures["交通其他數量"] =
        figures["交通數量"] - figures["船數量"] - figures["汽車數量"] - figures["飛機數量"];
    figures["雜項其他數量"] = figures["雜項數量"] - figures["圖書數量"];
    return {figures.begin(), figures.end()};
}

/// By all ledger lines of the fund's dormitories, whatever their dates.
Decimal dormitoryArea(const AssetEntries& entries, std::span<const LedgerLine> ledger, Fund fund) {
    constexpr std::size_t serialWidth = 4;
    std::set<std::pair<Text, Text>> dormitories;
    for (const AssetEntry& entry : entries) {
        if (depreciation::balanceCategoryOf(entry.編號) == Category::Dormitories && belongsTo(entry, fund)) {
            // Only the first four characters of an entry's serial are compared with the ledger's.
            // Entries that differ after them fall together in the set, so no ledger line is added
            // twice.
            dormitories.emplace(entry.編號.trimmed(), entry.序號.left(serialWidth).trimmed());
        }
    }
    return sumOf(ledger, [&](const LedgerLine& line) {
        return dormitories.contains({line.編號.trimmed(), line.序.trimmed()}) ? line.s3 : 0;
    });
}

/// The worksheet's rows of other public bodies' buildings carry their mark, and the funds leave them out.
/// The engine's entries have no such mark.
AssetEntries withoutOtherPublicBuildings(const AssetEntries& entries, std::span<const Building> buildings) {
    const OtherPublicBuildings others(buildings);
    return where(entries, [&](const AssetEntry& entry) { return !others.holds(entry); });
}

}  // namespace

Report catalogueSummary(DataRoot& root, const YearEnd& yearEnd, Fund fund, bool sealed) {
    Rows rows = where(yearEnd.rows, [&](const Row& row) { return row.isCarried() && belongsTo(row, fund); });
    // Saved before the narrower test, so the work table also keeps the fund's rows that the sums
    // leave out.
    saveWorksheet(root, yearEnd, rows);
    std::erase_if(rows, [&](const Row& row) { return !isSummed(row, fund); });

    worksheet::Balances balances = worksheet::clearedBalances(root);
    fillBalances(balances, rows, fund, yearEnd.period.start);
    const BalanceCells cells = worksheet::cellsOf(balances, worksheet::schoolFundLines());
    // The balances and the cells made from them are committed together, so that the two tables
    // agree.
    Transaction transaction(root);
    worksheet::saveBalances(root, balances);
    worksheet::saveCells(root, cells);
    transaction.commit();

    const AssetEntries entries =
        withoutOtherPublicBuildings(yearEnd.entries, buildingTable(root, WorkArea::General).rows());
    Variables variables = countsAndValuesOf(entries, fund);
    variables["宿舍面積"] = dormitoryArea(entries, ledgerTable(root, WorkArea::General).rows(), fund);
    variables["交接"] = yearEnd.isHandover;
    // `merge` does not overwrite, so a variable set above wins over one of the same name from the
    // head.
    variables.merge(
        ReportHead{yearEndTitle(root, fund), worksheet::headingAsOf(yearEnd.period.end), sealed}.variables());
    return reportOf(root, "折_目錄總表", RowSet::of(cells), std::move(variables));
}

}  // namespace vurevidi::schoolfund
