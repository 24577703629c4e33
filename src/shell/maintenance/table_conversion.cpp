/*
 * Fills a work area's register from its combined table. The combined table is first prepared in
 * place: rows get batch keys and unit amounts, and those without a quantity go. What remains is
 * copied by field name into batches and holdings, and the rows with a reduction date or an
 * increase date also into reductions or value changes. Both the register and the source are
 * changed under transactions.
 */
#include "shell/maintenance/table_conversion.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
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

// Turns totals back into amounts per unit: 總價 3150 with 增值 150 and 數量 3 gives 單價 1000 and 增單 50.
// The subsidy is rounded to whole units, so 補額 100 over 3 gives 33. The quantity must be above
// zero, as it is the divisor.
void setUnitPrices(CombinedRow& row) {
    const auto perUnit = [&](Decimal total, int places) {
        return divide(total, row.數量, places, Rounding::HalfAwayFromZero);
    };
    row.單價 = perUnit(row.總價 - row.增值, unitPricePlaces);
    row.補單 = perUnit(row.補額, 0);
    row.增單 = perUnit(row.增值, unitPricePlaces);
}

/// Each row becomes a batch, whose key is its record number. The rows without a quantity go and leave gaps.
void prepareRows(DataRoot& source, std::string_view combined) {
    source.change(combined, addUnitPrices);
    Table<CombinedRow>& table = source.open<CombinedRow>(combined, Marked::Shown);
    for (RowId id = 0; id < table.size(); ++id) {
        table.update(id, [id](CombinedRow& row) {
            // Keys are given before any row is removed: if the second of three rows has no
            // quantity, the keys 1 and 3 remain.
            row.inx = static_cast<BatchKey>(id) + 1;
            if (hasQuantity(row)) setUnitPrices(row);
        });
    }
    table.removeIf(std::not_fn(hasQuantity));
}

}  // namespace

bool hasRowToConvert(DataRoot& root, std::string_view combined) {
    return std::ranges::any_of(rowsOf<CombinedRow>(root.read(combined)), hasQuantity);
}

void convertCombinedTable(DataRoot& root, WorkArea area, DataRoot& source, std::string_view combined) {
    Transaction transaction(root);
    Transaction sourceTransaction(source);
    // The register's fields must have their full widths before they receive the values.
    upgradeMovableTables(root, area);
    prepareRows(source, combined);

    std::vector<CombinedRow> rows = source.open<CombinedRow>(combined, Marked::Shown).rows();
    // If the combined table has no field for the service life, each row takes that of its
    // catalogue item.
    if (!source.read(combined).has("年限")) {
        const CatalogueIndex catalogue(catalogueTable(root, area));
        for (CombinedRow& row : rows) row.年限 = catalogue[row.編號].年限;
    }
    // A reduction carries the unit value at which the items left.
    std::vector<CombinedRow> reduced =
        where(rows, [](const CombinedRow& row) { return !row.減日.isEmpty(); });
    // Only the copies in `reduced` change. With 單價 1000 and 增單 50 the reduction gets 1050, while
    // the batch keeps 1000.
    for (CombinedRow& row : reduced) row.單價 += row.增單;

    const auto refill = [&](const auto& table, const std::vector<CombinedRow>& from) {
        root.change(table.path(area), [&](Dbf& target) {
            target.clear();
            target.appendByName(RowSet::over(from));
        });
    };
    // Batches and holdings are filled from the same rows, so each holding finds its batch by the
    // shared `inx`.
    refill(batchTable, rows);
    refill(holdingTable, rows);
    refill(reductionTable, reduced);
    refill(valueChangeTable, where(rows, [](const CombinedRow& row) { return !row.增日.isEmpty(); }));
    sourceTransaction.commit();
    transaction.commit();
}

void convertCombinedTables(DataRoot& root) {
    Transaction transaction(root);
    for (const WorkArea area : workAreas) {
        const std::string combined = combinedTable.path(area);
        // An area without a row to convert must be skipped, because the conversion would clear its
        // register tables and put nothing back.
        if (hasRowToConvert(root, combined)) convertCombinedTable(root, area, root, combined);
    }
    transaction.commit();
}

}  // namespace vurevidi::shell
