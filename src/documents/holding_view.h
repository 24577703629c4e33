#pragma once

#include <optional>
#include <string>
#include <vector>

#include "register/movable/range_register.h"

/// The one view of the holdings that the lists, the labels and the screenings are made from.
namespace vurevidi::documents {

using movable::Movables;

/// Without a range every date counts.
inline bool isWithin(Date day, const std::optional<Period>& range) {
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
std::vector<HoldingView> heldProperty(const Movables& movables, const std::optional<Period>& entered = {});

}  // namespace vurevidi::documents
