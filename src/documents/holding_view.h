#pragma once

#include <optional>
#include <vector>

#include "register/movable/range_register.h"

/// The one view of the holdings that the lists, the labels and the screenings are made from.
namespace vurevidi::documents {

using movable::Movables;

/// Both ends count. An empty first day takes in every earlier date.
struct DateRange {
    Date first, last;

    bool contains(Date day) const { return day.isBetween(first, last); }
};

/// Without a range every date counts.
inline bool isWithin(Date day, const std::optional<DateRange>& range) {
    return !range || range->contains(day);
}

/// A holding with its batch and its catalogue row. It is good until the register next changes.
struct HoldingView {
    const Holding& holding;
    const Batch& batch;
    const CatalogueItem& item;
    /// The batch price plus the value changes that count.
    Decimal unitValue;
};

/// The holding at its current unit value; nothing when its batch or its catalogue row is missing.
std::optional<HoldingView> viewOf(const Movables& movables, const Holding& holding);

/// The holdings that are not reduced, in table order. With `entered`, only batches entered in that range, as
/// they stood on its last day: later reductions and later value changes do not count.
std::vector<HoldingView> heldProperty(const Movables& movables, const std::optional<DateRange>& entered = {});

/// The day on which the service life has run out.
Date scrappableDate(Date acquired, int years);

/// The rows without those that repeat an earlier one in every field. For the few rows of one item.
template <RowType Row>
std::vector<const Row*> withoutRepeats(const std::vector<const Row*>& rows) {
    std::vector<const Row*> kept;
    for (const Row* row : rows) {
        const auto isRepeated = [row](const Row* earlier) {
            for (std::size_t field = 0; field < fieldsOf<Row>().size(); ++field) {
                if (!layoutOf<Row>().same(earlier, row, field)) return false;
            }
            return true;
        };
        if (std::ranges::none_of(kept, isRepeated)) kept.push_back(row);
    }
    return kept;
}

/// The reductions that share a serial with the range, each once.
std::vector<const Reduction*> reductionsTouching(const Movables& movables, const Text& number,
                                                 SerialRange range);

}  // namespace vurevidi::documents
