#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "depreciation/worksheet/worksheet.h"

namespace vurevidi::worksheet {

/// The first phase: the carried groups and value changes with their depreciation, and then the period's
/// additions, value changes and reductions.
void addMovables(Sheet& sheet);

/// A holding with its batch and its catalogue item.
struct Held {
    const Holding* holding;
    const Batch* batch;
    const CatalogueItem* item;

    /// At the batch's price, in whole 元.
    Decimal cost() const { return (batch->單價 * holding->數量).rounded(); }
};

/// The holdings that are not reduced before `since`, of the batches entered in `entered`; in table order.
std::vector<Held> holdingsInForce(const IndexedRegister& assets, Date since, Period entered);

/// Finds the holdings that a value change applies to, however its range was split since. It points into
/// the holdings.
class ChangedHoldings {
public:
    explicit ChangedHoldings(const std::vector<Held>& holdings);

    /// Those of its batch whose first serial lies in its range, by serial.
    std::span<const Held* const> of(const ValueChange& change) const;
    std::int64_t unitsOf(const ValueChange& change) const;

private:
    using Place = std::pair<BatchKey, std::int64_t>;

    /// Ascending, and side by side.
    std::vector<Place> places_;
    std::vector<const Held*> holdings_;
};

/// The holding that a reduction or a value change begins with; nothing when one of the three is missing.
template <class Posting>
std::optional<Held> heldAt(const IndexedRegister& assets, const Posting& posting) {
    const Held held{assets.holdingAt(posting), assets.findBatch(posting.inx), assets.findItem(posting.編號)};
    return held.holding && held.batch && held.item ? std::optional(held) : std::nullopt;
}

/// The columns that all rows of a holding share: its batch, names, life, using unit and source.
Row describedRow(const Held& held);

/// Those and the batch's price, dates and voucher, as a row of that kind without a quantity or a cost.
Row carriedRow(const Held& held, const Text& kind);

/// Gives a carried group or value change its residual, months and book values, as the period finds it.
void depreciateCarried(Row& row, const Sheet& sheet);

/// Appends a carried row for each batch and property source, by property number, with its quantity and cost
/// but no depreciation yet. It shows the greatest of its using units.
void addGroups(std::vector<Held> holdings, Rows& rows);

}  // namespace vurevidi::worksheet
