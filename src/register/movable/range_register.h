#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ranges>
#include <set>
#include <vector>

#include "common/table/index.h"
#include "records/movable.h"
#include "records/property_number.h"
#include "records/software.h"
#include "register/movable/range_index.h"

namespace vurevidi::movable {

/// Unit prices and subsidies per unit keep this many decimals.
inline constexpr int pricePlaces = 5;

/// A register of serial ranges: its tables, their indexes, and what follows from the rows. `Tables` is
/// `MovableTables` or `SoftwareTables`. Keep one for as long as a screen is open: each index is built when it
/// is first needed and then follows every change.
template <class Tables>
class RangeRegister : public Tables {
public:
    using BatchRow = std::ranges::range_value_t<decltype(Tables::batches)>;
    using HoldingRow = std::ranges::range_value_t<decltype(Tables::holdings)>;
    using ReductionRow = std::ranges::range_value_t<decltype(Tables::reductions)>;
    using ChangeRow = std::ranges::range_value_t<decltype(Tables::valueChanges)>;
    using ItemRow = std::ranges::range_value_t<decltype(Tables::catalogue)>;
    using TablesType = Tables;

    using Tables::Tables;

    /// Null when the batch is missing.
    const BatchRow* batchOf(BatchKey key) const { return batchesByKey.first(key); }
    /// Null when the catalogue lacks the number.
    const ItemRow* itemOf(const Text& number) const { return itemsByNumber.first(number.trimmed()); }

    std::optional<RowId> holdingAt(const Text& number, std::int64_t start) const {
        const auto ids = holdingRanges.startingAt(number, start);
        return ids.empty() ? std::nullopt : std::optional(ids.front());
    }

    /// Null while the holding exists.
    const ReductionRow* reductionOf(const HoldingRow& holding) const {
        const SerialRange range = rangeOf(holding);
        for (const RowId id : reductionRanges.startingAt(holding.編號, range.first)) {
            if (rangeOf(this->reductions[id]) == range) return &this->reductions[id];
        }
        return nullptr;
    }
    bool exists(const HoldingRow& holding) const { return !reductionOf(holding); }

    /// Those of the holdings that are not reduced.
    std::vector<RowId> existing(std::vector<RowId> ids) const {
        std::erase_if(ids, [this](RowId id) { return !exists(this->holdings[id]); });
        return ids;
    }

    /// Reduced holdings count, so a serial is never given out twice.
    std::int64_t nextSerial(const Text& number) const { return holdingRanges.highestSerial(number) + 1; }

    /// All four tables count, so a batch that was left without holdings is never taken over.
    BatchKey nextBatchKey() const {
        return 1 + std::max({batchesByKey.highestKey(), holdingsByKey.highestKey(),
                             reductionsByKey.highestKey(), changesByKey.highestKey()});
    }

    /// The batch price plus every value change that covers the whole holding, whatever its date and batch.
    Decimal currentUnitValue(const HoldingRow& holding) const {
        return unitValueCounting(holding, [](BatchKey) { return true; });
    }

    /// The same, counting only the changes of `batches`: a list of chosen holdings values each of them by
    /// the changes of the chosen batches, so that a change of another batch of the number changes nothing.
    Decimal currentUnitValueWithin(const HoldingRow& holding, const std::set<BatchKey>& batches) const {
        return unitValueCounting(holding, [&](BatchKey key) { return batches.contains(key); });
    }

    /// The batches of the holdings.
    std::set<BatchKey> batchesOf(const std::vector<RowId>& holdings) const {
        std::set<BatchKey> keys;
        for (const RowId id : holdings) keys.insert(this->holdings[id].inx);
        return keys;
    }

    /// What the serials of a holding or a value change were worth together before the changes of `day`.
    template <class Row>
    Decimal valueBefore(const Row& row, Date day) const {
        const BatchRow* batch = batchOf(row.inx);
        Decimal value = batch ? batch->單價 * row.數量 : Decimal();
        for (const ChangeRow& change : changesByKey.rows(row.inx)) {
            if (change.增日 < day) value += change.增單 * rangeOf(change).sharedCount(rangeOf(row));
        }
        return value;
    }

private:
    template <class Counts>
    Decimal unitValueCounting(const HoldingRow& holding, Counts counts) const {
        const BatchRow* batch = batchOf(holding.inx);
        Decimal value = batch ? batch->單價 : Decimal();
        for (const RowId id : changeRanges.covering(holding.編號, rangeOf(holding))) {
            if (counts(this->valueChanges[id].inx)) value += this->valueChanges[id].增單;
        }
        return value.rounded(pricePlaces);
    }

public:
    const RangeIndex<HoldingRow> holdingRanges{this->holdings};
    const RangeIndex<ReductionRow> reductionRanges{this->reductions};
    const RangeIndex<ChangeRow> changeRanges{this->valueChanges};

    const Index<BatchRow, BatchKey> batchesByKey{this->batches, &BatchRow::inx};
    const Index<HoldingRow, BatchKey> holdingsByKey{this->holdings, &HoldingRow::inx};
    const Index<ReductionRow, BatchKey> reductionsByKey{this->reductions, &ReductionRow::inx};
    const Index<ChangeRow, BatchKey> changesByKey{this->valueChanges, &ChangeRow::inx};

    const Index<ItemRow, Text> itemsByNumber{this->catalogue,
                                             [](const ItemRow& item) { return item.編號.trimmed(); }};
};

/// The movable property of one work area: `Movables movables(root, area)`.
using Movables = RangeRegister<MovableTables>;
/// The software of the new intangible scheme: `Software software(root)`.
using Software = RangeRegister<SoftwareTables>;

inline Text brandAndModel(const Batch& batch) {
    return batch.廠牌.trimmed() + batch.型式.trimmed();
}

/// "00004-00006", also for a single serial.
inline Text rangeText(SerialRange range) {
    return serialText(range.first) + "-" + serialText(range.last);
}

/// "00004-00006", but "00004" for a single unit.
template <class HoldingRow>
Text shortRangeText(const HoldingRow& holding) {
    return holding.數量 > 1 ? holding.序1 + "-" + holding.序2 : holding.序1;
}

}  // namespace vurevidi::movable
