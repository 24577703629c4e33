/*
 * Sums quantities and values by property number for a term and reports them as a handover list.
 * `sumsByNumber` gathers signed movements from the ledger, the holdings, the reductions and the
 * value changes. `rowOf` then works back from the closing balance to the opening one. The same
 * table is saved as a work table and given to the report.
 */
#include "documents/handover_list.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "depreciation/engine/entry.h"
#include "records/real.h"
#include "records/settings.h"

namespace vurevidi::documents {
namespace {

/// One property number (work table sql\移交清冊).
struct HandoverRow {
    Text 編號, 品名, 單位;
    /// Carried in, increased, decreased and held at the end: quantities, and values in whole 元.
    std::int64_t 上數 = 0, 增數 = 0, 減數 = 0, 本數 = 0;
    Decimal 上值, 增值, 減值, 本值;

    Fields fields() const {
        return {FIELD(編號, 11), FIELD(品名, 30), FIELD(單位, 10), FIELD(上數, 8),
                FIELD(增數, 8),  FIELD(減數, 8),  FIELD(本數, 8),  FIELD(上值, 12),
                FIELD(增值, 12), FIELD(減值, 12), FIELD(本值, 12)};
    }
};

// Both parts are signed: what leaves is added as a negative amount.
struct Amount {
    std::int64_t units = 0;
    Decimal value;

    void operator+=(const Amount& more) {
        units += more.units;
        value += more.value;
    }
};

struct Sums {
    Amount held, increased, decreased;
};

// A ledger line stands for one piece of property, so an acquisition adds one and a decrease takes
// one away. Other lines change the value alone and count 0.
int unitsOf(const LedgerLine& line) {
    if (line.s6.trimmedEquals(depreciation::entry_kind::acquisition)) return 1;
    return line.s6.trimmedEquals(depreciation::entry_kind::decrease) ? -1 : 0;
}

std::map<Text, Sums> sumsByNumber(const Movables& movables, Period term) {
    std::map<Text, Sums> all;
    // It is the sign of the value that makes a movement an increase or a decrease.
    const auto add = [&](const Text& number, Date day, const Amount& amount) {
        if (day > term.end) return;
        Sums& sums = all[number.trimmed()];
        // `held` takes in everything up to the end of the term, movements before its start
        // included, and so ends as the closing balance.
        sums.held += amount;
        // A movement without value changes the balance but neither the increases nor the
        // decreases, so `rowOf` counts its units among those carried in.
        if (day < term.start || amount.value.isZero()) return;
        (amount.value > 0 ? sums.increased : sums.decreased) += amount;
    };
    for (const LedgerLine& line : ledgerTable(movables.root, movables.area)) {
        // A line without a date enters no sum.
        if (!line.s1.isEmpty()) add(line.編號, line.s1, {unitsOf(line), line.s4});
    }
    // Holdings enter at their full quantity, whether or not they were reduced since; the
    // reductions below take those units off at their own date. A holding without its batch has no
    // date or price and is passed over.
    for (const Holding& holding : movables.holdings) {
        if (const Batch* batch = movables.batchOf(holding.inx))
            add(holding.編號, batch->新日, {holding.數量, batch->單價 * holding.數量});
    }
    for (const Reduction& reduction : movables.reductions)
        add(reduction.編號, reduction.減日, {-reduction.數量, -reduction.單價 * reduction.數量});
    // A value change moves no units, so its quantity only multiplies the change per unit.
    for (const ValueChange& change : movables.valueChanges)
        add(change.編號, change.增日, {0, change.增單 * change.數量});
    return all;
}

HandoverRow rowOf(const CatalogueItem& item, const Sums& sums) {
    HandoverRow row{.編號 = item.編號.trimmed(),
                    .品名 = item.品名,
                    .單位 = item.單位,
                    .增數 = sums.increased.units,
                    .減數 = std::abs(sums.decreased.units),
                    .本數 = sums.held.units,
                    .增值 = sums.increased.value.rounded(),
                    .減值 = sums.decreased.value.abs().rounded(),
                    .本值 = sums.held.value.rounded()};
    // With 5 held at the end, 2 lost and 3 gained, 5 + 2 - 3 = 4 were carried in.
    row.上數 = row.本數 + row.減數 - row.增數;
    // Taken from the rounded figures, so that the printed line adds up exactly; rounding an
    // opening value of its own could leave it one off.
    row.上值 = row.本值 + row.減值 - row.增值;
    return row;
}

}  // namespace

Report handoverList(const Movables& movables, Period term) {
    std::vector<HandoverRow> rows;
    for (const auto& [number, sums] : sumsByNumber(movables, term)) {
        const CatalogueItem* item = movables.itemOf(number);
        if (!item) continue;
        const HandoverRow row = rowOf(*item, sums);
        // A number carried in with 4 units and wholly given up has 4 + 0 + 4 + 0 = 8 and stays.
        // One with no quantities is left out, even if it has a value.
        if (row.上數 + row.增數 + row.減數 + row.本數 != 0) rows.push_back(row);
    }
    const RowSet table = std::move(rows);
    movables.root.saveWorkTable("sql/移交清冊", table);
    return reportOf(movables.root, "目錄_移交", table,
                    {{"年", term.heading()}, {"D1", term.start}, {"D2", term.end}});
}

}  // namespace vurevidi::documents
