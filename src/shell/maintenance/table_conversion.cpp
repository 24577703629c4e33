#include "shell/maintenance/table_conversion.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "common/value/queries.h"
#include "records/combined.h"
#include "records/installation.h"

namespace vurevidi::shell {
namespace {

constexpr int unitPricePlaces = 5;

bool hasQuantity(const CombinedRow& row) {
    return row.數量 > 0;
}

void setUnitPrices(CombinedRow& row) {
    const auto perUnit = [&](Decimal total, int places) {
        return divide(total, row.數量, places, Rounding::HalfAwayFromZero);
    };
    row.單價 = perUnit(row.總價 - row.增值, unitPricePlaces);
    row.補單 = perUnit(row.補額, 0);
    row.增單 = perUnit(row.增值, unitPricePlaces);
}

/// Each row becomes a batch, whose key is its record number. The rows without a quantity go and leave gaps.
void prepareRows(DataRoot& root, WorkArea area) {
    root.change(combinedTable.path(area), addUnitPrices);
    Table<CombinedRow>& table = combinedTable(root, area, Marked::Shown);
    for (RowId id = 0; id < table.size(); ++id) {
        table.update(id, [id](CombinedRow& row) {
            row.inx = static_cast<BatchKey>(id) + 1;
            if (hasQuantity(row)) setUnitPrices(row);
        });
    }
    table.removeIf(std::not_fn(hasQuantity));
}

void convert(DataRoot& root, WorkArea area) {
    // The register's fields must have their full widths before they receive the values.
    upgradeMovableTables(root, area);
    prepareRows(root, area);

    std::vector<CombinedRow> rows = combinedTable(root, area, Marked::Shown).rows();
    if (!root.read(combinedTable.path(area)).has("年限")) {
        const CatalogueIndex catalogue(catalogueTable(root, area));
        for (CombinedRow& row : rows) row.年限 = catalogue[row.編號].年限;
    }
    // A reduction carries the unit value at which the items left.
    std::vector<CombinedRow> reduced =
        where(rows, [](const CombinedRow& row) { return !row.減日.isEmpty(); });
    for (CombinedRow& row : reduced) row.單價 += row.增單;

    const auto refill = [&](const auto& table, const std::vector<CombinedRow>& from) {
        root.change(table.path(area), [&](Dbf& target) {
            target.clear();
            target.appendByName(RowSet::over(from));
        });
    };
    refill(batchTable, rows);
    refill(holdingTable, rows);
    refill(reductionTable, reduced);
    refill(valueChangeTable, where(rows, [](const CombinedRow& row) { return !row.增日.isEmpty(); }));
}

}  // namespace

void convertCombinedTables(DataRoot& root) {
    Transaction transaction(root);
    for (const WorkArea area : workAreas) {
        if (std::ranges::any_of(rowsOf<CombinedRow>(root.read(combinedTable.path(area))), hasQuantity))
            convert(root, area);
    }
    transaction.commit();
}

}  // namespace vurevidi::shell
