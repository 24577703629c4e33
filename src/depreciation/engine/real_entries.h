#pragma once

#include <span>

#include "depreciation/engine/computation.h"
#include "depreciation/engine/entry.h"

namespace vurevidi::depreciation {

/// Appends an entry for each ledger line of the items that are still in the books. Returns the negative
/// entries of the buildings that left in the month, in the order of their "減損" lines.
AssetEntries addRealProperty(const Computation& run, std::span<const RealItem* const> items,
                             AssetEntries& entries);

}  // namespace vurevidi::depreciation
