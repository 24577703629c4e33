/*
 * Answers questions about single holdings and ledger lines by way of the register's indexes,
 * without changing the register. Dates and values are worked out anew at each call.
 */
#include "reports/periodic/look_ups.h"

#include "depreciation/engine/entry.h"
#include "records/property_number.h"

namespace vurevidi::periodic {

std::vector<DescribedHolding> describedHoldings(const IndexedRegister& assets) {
    std::vector<DescribedHolding> described;
    described.reserve(assets.rows().holdings.size());
    for (const Holding& holding : assets.rows().holdings) {
        const Batch* batch = assets.findBatch(holding.inx);
        const CatalogueItem* item = assets.findItem(holding.編號);
        // A holding without a batch or a catalogue item is left out silently. The entries are
        // references into the register, which has to outlive the result.
        if (batch && item) described.push_back({holding, *batch, *item});
    }
    return described;
}

std::optional<Date> reductionDateOf(const IndexedRegister& assets, const Holding& holding) {
    std::optional<Date> earliest;
    for (const Reduction* reduction : assets.reductionsAt(holding)) {
        // Both ends of the serials have to agree, so a reduction that took only part of the
        // holding does not date it.
        if (!reduction->序2.trimmedEquals(holding.序2)) continue;
        if (!earliest || reduction->減日 < *earliest) earliest = reduction->減日;
    }
    return earliest;
}

Decimal latestUnitValue(const IndexedRegister& assets, const DescribedHolding& held) {
    const SerialRange serials = rangeOf(held.holding);
    Decimal value = held.batch.單價;
    for (const ValueChange* change : assets.valueChangesOf(held.batch)) {
        // A change has to cover the whole holding. For serials 1 to 5 at a price of 100, a change
        // of 20 over 1 to 10 counts and one of 5 over 1 to 3 does not, which gives 120.
        if (rangeOf(*change).covers(serials)) value += change->增單;
    }
    return value;
}

bool registersItem(const LedgerLine& line) {
    return line.s6.trimmedEquals(depreciation::entry_kind::acquisition);
}

bool removesItem(const LedgerLine& line) {
    return line.s6.trimmedEquals(depreciation::entry_kind::decrease);
}

}  // namespace vurevidi::periodic
