/*
 * Looks for rows whose parent is missing by indexing the parent tables on a shared key and probing
 * them with each child row. The findings come grouped by check, in the order in which the checks
 * run, and one row can appear under more than one of them.
 */
#include "shell/checks/consistency.h"

#include <algorithm>
#include <string>
#include <utility>

#include "records/movable.h"
#include "records/property_number.h"
#include "records/real.h"

namespace vurevidi::shell {
namespace {

constexpr WorkArea checkedArea = WorkArea::General;

// The number is trimmed on both sides of a comparison, so that padding does not make a parent look
// missing.
constexpr auto batchOf = [](const auto& row) { return std::pair(row.編號.trimmed(), row.inx); };
constexpr auto itemOf = [](const auto& row) { return std::pair(row.編號.trimmed(), row.序.trimmed()); };

template <RowType Row>
using ByBatch = Index<Row, std::pair<Text, BatchKey>>;

/// "a9.dbf中 編號:314010103"
template <RowType Row>
Text placeOf(const AreaTable<Row>& table, const Row& row) {
    return Text(std::string(table.name) + ".dbf中 編號:") + row.編號.trimmed();
}

template <RowType Row>
Text placeWithBatch(const AreaTable<Row>& table, const Row& row) {
    return placeOf(table, row) + " inx:" + std::to_string(row.inx);
}

template <RowType Row>
Text notFoundIn(const AreaTable<Row>& table) {
    return " 於" + std::string(table.name) + ".dbf未發現";
}

}  // namespace

std::vector<Text> consistencyFindings(DataRoot& root) {
    const MovableTables tables(root, checkedArea, Marked::Shown);
    const ByBatch<Batch> batches(tables.batches, batchOf);
    const ByBatch<Holding> holdings(tables.holdings, batchOf);
    const Index<Land, std::pair<Text, Text>> parcels(landTable(root, checkedArea, Marked::Hidden), itemOf);

    std::vector<Text> findings;
    // Serves the relations in which parent and child share number and inx; land is matched by
    // number and 序 instead.
    const auto listOrphans = [&](const auto& table, const auto& parentTable, const auto& parents) {
        for (const auto& row : table(root, checkedArea, Marked::Shown)) {
            if (!parents.contains(batchOf(row)))
                findings.push_back(placeWithBatch(table, row) + notFoundIn(parentTable));
        }
    };

    listOrphans(valueChangeTable, batchTable, batches);
    for (const LedgerLine& line : ledgerTable(root, checkedArea, Marked::Shown)) {
        // Ledger lines for anything but land are not checked here.
        if (isLand(line.編號) && !parcels.contains(itemOf(line)))
            findings.push_back(placeOf(ledgerTable, line) + " 序:" + line.序.trimmed() +
                               notFoundIn(landTable));
    }
    listOrphans(reductionTable, holdingTable, holdings);
    listOrphans(holdingTable, batchTable, batches);
    for (const ValueChange& change : tables.valueChanges) {
        const auto holdsIt = [&](const Holding& holding) {
            return holding.序1 <= change.序1 && holding.序2 >= change.序2;
        };
        // One holding must cover the whole range. With holdings 11 to 15 and 16 to 20, a change
        // for 14 to 17 is reported although each serial is held. A change without any holding of
        // its batch is reported too.
        if (std::ranges::none_of(holdings.rows(batchOf(change)), holdsIt)) {
            findings.push_back(placeWithBatch(valueChangeTable, change) + " 序1:" + change.序1 +
                               " 序2:" + change.序2 + "不在a7.dbf包含內");
        }
    }
    return findings;
}

}  // namespace vurevidi::shell
