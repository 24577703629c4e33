/*
 * Turns the worksheet rows of a month into two statements: the balance by category and the list of
 * changes. The balance starts from cleared figures, is filled and closed along one shared line
 * table, and is stored together with its print cells before the sums are taken. The change list is
 * only collected in memory: additions first, then decreases, then a depreciation row for each
 * group that lost value, and a last sort puts them in printing order.
 */
#include <algorithm>
#include <map>

#include "common/value/queries.h"
#include "depreciation/engine/fund_kinds.h"
#include "depreciation/worksheet/category_fill.h"
#include "private/balance_lines.h"
#include "private/month_statements.h"
#include "records/property_number.h"

namespace vurevidi::private_school {
namespace {

using worksheet::ListedChange;
using worksheet::Row;
using worksheet::Rows;

/// What the school keeps for others, and what it spends on that, are not its own movements.
bool isOwnMovement(const Row& row) {
    // A blank source is settled before the two comparisons, so a row without one counts as the
    // school's own and is listed.
    const Text source = row.來源.trimmed();
    return source.isBlank() || !(source.equalsOverShorter(depreciation::fund_kind::custodial) ||
                                 source.equalsOverShorter(depreciation::fund_kind::deferred));
}

// Copies the whole worksheet row and adds a three-character key, which monthChangeList later
// shortens to the printed group.
ListedChange addition(const Row& row) {
    ListedChange change;
    static_cast<Row&>(change) = row;
    change.q = row.編號.left(3);
    return change;
}

// Copies field by field, so whatever is not named here keeps its default and does not reach the
// list.
ListedChange decrease(const Row& row) {
    ListedChange change;
    change.q = row.編號.left(3);
    change.編號 = row.編號;
    change.序1 = row.序1;
    change.序2 = row.序2;
    change.品名 = row.品名;
    change.年限 = row.年限;
    change.單位 = row.單位;
    change.廠牌 = row.廠牌;
    change.型式 = row.型式;
    // 原日 wins where it is filled in; 新日 stands in when it is empty.
    change.新日 = row.原日.isEmpty() ? row.新日 : row.原日;
    // The signs are turned: a row with 數量 -2 and 本月 -500 is listed with 減數 2 and 減值 500.
    change.減數 = -row.數量;
    change.減值 = -row.本月;
    change.減損 = row.減損;
    change.減核 = row.減核;
    // The unit price is the total cost over the pieces, rounded to a whole number: -1000 over 3
    // pieces gives 333. A decrease of value alone has no pieces and would divide by zero, so its
    // unit price is left unset.
    if (change.減數 != 0) change.單價 = divide(row.總價, change.減數, 0, Rounding::HalfAwayFromZero).abs();
    return change;
}

// Here q is both the key that depreciationGroupOf returns and the printed group of the finished
// row.
struct DepreciationGroup {
    Text q, 編號;
    /// The catalogue item that names it.
    Text named;
};

// Every key that depreciationGroupOf can return needs an entry here, since depreciationRow uses
// the one it finds without testing for a miss.
const DepreciationGroup depreciationGroups[] = {
    {"111", "111000", "111"}, {"2", "200000", "2"}, {"3", "300000", "3"},
    {"4", "400000", "503"},   {"5", "500000", "5"},
};

// Real property is split first; only then does the number decide. What is neither machinery nor a
// book ends in the last group, transport included. The statics let the function return references
// that outlive the call.
const Text& depreciationGroupOf(const Text& 編號) {
    static const Text improvements = "111", buildings = "2", machinery = "3", books = "4", others = "5";
    if (isRealProperty(編號)) return isBuilding(編號) ? buildings : improvements;
    if (編號.beginsWith(machinery)) return machinery;
    return isBook(編號) ? books : others;
}

// The amount goes into 減值, as on a decrease, but without a count. If the catalogue lacks the item,
// the name is just 折舊.
ListedChange depreciationRow(const Text& q, Decimal amount, std::span<const CatalogueItem> catalogue) {
    const DepreciationGroup& group = *std::ranges::find(depreciationGroups, q, &DepreciationGroup::q);
    ListedChange change;
    change.q = group.q;
    change.編號 = group.編號;
    const auto item = std::ranges::find_if(
        catalogue, [&](const CatalogueItem& entry) { return entry.編號.trimmedEquals(group.named); });
    change.品名 = (item == catalogue.end() ? Text() : item->品名.trimmed()) + "折舊";
    change.減值 = amount;
    return change;
}

/// Books on line 4, transport with the other equipment on line 5.
Text printedGroupOf(Text q) {
    // The order matters: 4 has to become 5 before 503 becomes 4, or books would be moved on to 5
    // as well. So 401 gives 5, 503 gives 4 and 504 gives 5.
    if (q.beginsWith("4")) q = "5";
    if (q.beginsWith("503")) q = "4";
    // 111 keeps its three digits and so stays apart from the rest of its class: 101 gives 1 and
    // 201 gives 2.
    return q == "111" ? q : q.left(1);
}

}  // namespace

MonthBalance monthBalance(DataRoot& root, const Rows& rows, Period period) {
    Balances balances = worksheet::clearedBalances(root);
    const worksheet::BalanceTable& lines = balanceLines();
    // Land dated on the first day of the period fails this test; only an earlier date passes.
    fillCategories(balances, lines, rows, [&](const Row& land) { return land.新日 < period.start; });
    worksheet::closeCategories(balances, lines);

    MonthBalance statement{worksheet::cellsOf(balances, lines), {}};
    // The balances and the cells made from them are replaced together, so the print record cannot
    // disagree with the table.
    Transaction transaction(root);
    worksheet::saveBalances(root, balances);
    worksheet::saveCells(root, statement.cells);
    transaction.commit();

    std::vector<CellLines> printed;
    for (const worksheet::BalanceLine& line : lines.lines) printed.push_back(line.cells);
    statement.sums = balanceSums(statement.cells, printed, PrintedLine());
    return statement;
}

worksheet::ChangeList monthChangeList(const Rows& rows, Period, std::span<const CatalogueItem> catalogue) {
    worksheet::ChangeList list;
    for (const Row& row : rows) {
        if (row.isIncrease() && isOwnMovement(row)) list.push_back(addition(row));
    }
    for (const Row& row : rows) {
        if (row.isDecrease() && isOwnMovement(row)) list.push_back(decrease(row));
    }

    // Done before the depreciation rows join the list, because their keys are already the printed
    // ones: the books' 4 would be turned into 5 here.
    for (ListedChange& change : list) change.q = printedGroupOf(change.q);

    // The depreciation of every source: what the carried rows lost in the period. Land is never depreciated,
    // so what the real property's first group lost is the land improvements'.
    std::map<Text, Decimal> lost;
    // A carried row that stood at 12000 and now stands at 11800 adds 200 to its group.
    for (const Row& row : rows) {
        if (row.isCarried()) lost[depreciationGroupOf(row.編號)] += row.上月 - row.本月;
    }
    // A group that lost nothing, or whose sum is negative, gets no row.
    for (const auto& [group, amount] : lost) {
        if (amount > 0) list.push_back(depreciationRow(group, amount, catalogue));
    }

    // The marker row stands in for a month without any change, so that the list is never empty.
    if (list.empty()) {
        ListedChange marker;
        marker.編號 = worksheet::Change::markerNumber;
        list.push_back(marker);
    }
    sortBy(list, &ListedChange::q, &ListedChange::編號);
    return list;
}

}  // namespace vurevidi::private_school
