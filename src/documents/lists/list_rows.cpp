/*
 * Gathers the detail rows behind the lists and labels from three sources: held movable property,
 * the old software tables and the ledger. Movable rows pass through holdingsOf, which applies the
 * row restriction and the price bounds, while software and ledger rows pass through isWanted,
 * which knows no price bounds. selectHoldings is the one entry that also sorts and numbers its
 * rows; the others return them in the order of their table.
 */
#include "documents/lists/list_rows.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "documents/lists/paging.h"
#include "records/old_software.h"
#include "records/real.h"

namespace vurevidi::documents {
namespace {

// A bound of zero or less is open, and a set bound includes its own value: with a lowest price of
// 10000 and no highest, 10000 passes and 9999 does not.
bool isWithinPrices(Decimal unitValue, const ListRequest& request) {
    return (request.highestPrice <= 0 || unitValue <= request.highestPrice) &&
           (request.lowestPrice <= 0 || unitValue >= request.lowestPrice);
}

DetailRows holdingsOf(const Movables& movables, const ListRequest& request) {
    const std::vector<HoldingView> held = heldProperty(movables, request.days);
    DetailRows rows;
    rows.reserve(held.size());
    for (const HoldingView& view : held) {
        DetailRow row = detailOf(view);
        if (request.passes(row) && isWithinPrices(row.單價, request)) rows.push_back(std::move(row));
    }
    return rows;
}

// Opens a second register over the same data root. The numbers are set here because the merged
// rows no longer tell which area they came from.
DetailRows nonConsumablesOf(DataRoot& root, const ListRequest& request) {
    DetailRows rows = holdingsOf(Movables(root, WorkArea::NonConsumables), request);
    for (DetailRow& row : rows) row.來源 = {};
    setPrintedNumbers(rows, WorkArea::NonConsumables);
    return rows;
}

// The unit values are derived from the totals, so they need not multiply back: 3 copies for 10000
// show 3333 each, while 總價 stays 10000.
DetailRow detailOf(const SoftwareItem& copies, const SoftwareTitle& title) {
    return {.購日 = copies.購置,
            .編號 = "無形" + title.編號.trimmed(),
            .序1 = copies.序,
            .數量 = copies.數量,
            .單價 = perUnit(copies.總價, copies.數量),
            .保管 = copies.使用人,
            .使用 = copies.使用單位,
            .補助 = copies.補助,
            .補單 = perUnit(copies.補金, copies.數量),
            .型式 = title.名稱,
            .品名 = "電腦軟體",
            .年限 = copies.攤,
            .總價 = copies.總價};
}

/// For the rows that come from outside the movable register.
bool isWanted(const DetailRow& row, const ListRequest& request) {
    // The test for a positive total also drops ledger lines that lower a value or leave it
    // unchanged.
    return row.總價 > 0 && isWithin(row.購日, request.days) && request.passes(row);
}

}  // namespace

DetailRows selectHoldings(const Movables& movables, const ListRequest& request) {
    // Merging is limited to the general area, so a list of the non-consumables does not get its
    // own rows twice.
    const bool merges = request.withNonConsumables && movables.area == WorkArea::General;
    DetailRows rows = holdingsOf(movables, request);
    if (merges) appendRows(rows, nonConsumablesOf(movables.root, request));
    const Paging paging = pagingOf(request);
    sortByColumns(rows, merges ? paging.mergedOrder : paging.order);
    setPrintedNumbers(rows, movables.area);
    return rows;
}

DetailRows softwareRows(DataRoot& root, const ListRequest& request) {
    // Keyed by the trimmed number, since the two tables may pad it differently. Copies without a
    // title are skipped below.
    const Index<SoftwareTitle, Text> titles{softwareTitles(root),
                                            [](const SoftwareTitle& title) { return title.編號.trimmed(); }};
    DetailRows rows;
    for (const SoftwareItem& copies : softwareItems(root)) {
        const SoftwareTitle* title = titles.first(copies.編號.trimmed());
        if (!title) continue;
        if (DetailRow row = detailOf(copies, *title); isWanted(row, request)) rows.push_back(std::move(row));
    }
    return rows;
}

DetailRows subsidisedSoftwareRows(DataRoot& root, const ListRequest& request) {
    DetailRows rows = softwareRows(root, request);
    std::erase_if(rows, [](const DetailRow& row) { return row.補助.isBlank(); });
    return rows;
}

DetailRows realPropertyRows(const Movables& movables, const ListRequest& request) {
    DetailRows rows;
    for (const LedgerLine& line : ledgerTable(movables.root, movables.area)) {
        const CatalogueItem* item = movables.itemOf(line.編號);
        // 使用, 保管 and 地點 are not filled, so paging by one of them with allValues set drops the row
        // in passes.
        DetailRow row{.購日 = line.s1,
                      .編號 = line.編號.trimmed(),
                      .序1 = line.序,
                      .補助 = line.s5,
                      .型式 = line.s2,
                      .品名 = item ? item->品名 : Text(),
                      .總價 = line.s4};
        if (isWanted(row, request)) rows.push_back(std::move(row));
    }
    return rows;
}

// Taking the second list by value lets its rows be moved out without touching the caller's copy.
void appendRows(DetailRows& rows, DetailRows more) {
    std::ranges::move(more, std::back_inserter(rows));
}

// Halves go away from zero: 10 over 4 units gives 3, and -10 gives -3. The test for zero has to
// come before the division.
Decimal perUnit(Decimal amount, std::int64_t units) {
    return units == 0 ? Decimal() : divide(amount, units, 0, Rounding::HalfAwayFromZero);
}

}  // namespace vurevidi::documents
