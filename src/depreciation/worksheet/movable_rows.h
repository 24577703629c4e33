#pragma once

#include <optional>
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

/// The holding that a reduction or a value change begins with; nothing when one of the three is missing.
template <class Posting>
std::optional<Held> heldAt(const IndexedRegister& assets, const Posting& posting) {
    const Held held{assets.holdingAt(posting), assets.findBatch(posting.inx), assets.findItem(posting.編號)};
    return held.holding && held.batch && held.item ? std::optional(held) : std::nullopt;
}

/// The columns that all rows of a holding share: its batch, names, life, using unit and source.
Row describedRow(const Held& held);

/// Appends a carried row for each batch and property source, by property number, with its quantity and cost
/// but no depreciation yet. It shows the greatest of its using units.
void addGroups(std::vector<Held> holdings, Rows& rows);

}  // namespace vurevidi::worksheet
