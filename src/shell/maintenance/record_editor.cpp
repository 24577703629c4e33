/*
 * Searches the holdings, gathers the rows tied to one of them and deletes it together with its
 * reductions and value changes. The batch is tied by `inx`, the other two by equal property
 * number, start serial and end serial.
 */
#include "shell/maintenance/record_editor.h"

#include <algorithm>
#include <tuple>

namespace vurevidi::shell {
namespace {

// Scans the whole table and compares the serials as trimmed text, not as numbers.
template <RowType Row>
std::vector<RowId> rowsOnRangeOf(const Holding& holding, const Table<Row>& table) {
    std::vector<RowId> ids;
    for (RowId id = 0; id < table.size(); ++id) {
        const Row& row = table[id];
        if (row.編號.trimmedEquals(holding.編號) && row.序1.trimmedEquals(holding.序1) &&
            row.序2.trimmedEquals(holding.序2)) {
            ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace

std::vector<RowId> findHoldings(const Table<Holding>& holdings, SearchBy by, const Text& sought) {
    const std::vector<Holding>& rows = holdings.rows();
    const Text start = sought.trimmed();
    const Decimal key = sought.number();
    std::vector<RowId> ids;
    for (RowId id = 0; id < rows.size(); ++id) {
        const bool matches = by == SearchBy::BatchKey ? rows[id].inx == key : rows[id].編號.beginsWith(start);
        if (matches && !rows[id].編號.isBlank()) ids.push_back(id);
    }
    // Sorts row ids, not rows, so the result still addresses the table. Holdings with equal number
    // and start serial keep their table order.
    std::ranges::stable_sort(ids, {}, [&](RowId id) { return std::tie(rows[id].編號, rows[id].序1); });
    return ids;
}

HoldingRecords recordsOf(const MovableTables& tables, RowId id) {
    const Holding& holding = tables.holdings[id];
    // If several reductions lie on the range, the first in table order is reported, while
    // `deleteHolding` removes them all.
    const std::vector<RowId> reductions = rowsOnRangeOf(holding, tables.reductions);
    return {
        .batch = tables.batches.find([&](const Batch& batch) { return batch.inx == holding.inx; }),
        .reduction = reductions.empty() ? std::nullopt : std::optional(reductions.front()),
        .valueChanges = rowsOnRangeOf(holding, tables.valueChanges),
        .itemName = CatalogueIndex(tables.catalogue)[holding.編號].品名,
    };
}

void deleteHolding(const MovableTables& tables, RowId id) {
    Transaction transaction(tables.root);
    // The holding must go last, since both removals before it read its number and serials from the
    // table.
    tables.reductions.remove(rowsOnRangeOf(tables.holdings[id], tables.reductions));
    tables.valueChanges.remove(rowsOnRangeOf(tables.holdings[id], tables.valueChanges));
    tables.holdings.remove(id);
    transaction.commit();
}

}  // namespace vurevidi::shell
