#pragma once

#include <optional>
#include <vector>

#include "documents/holding_view.h"

/// What a ledger can be chosen for: the numbers that have an acquisition batch. Each list is by number.
namespace vurevidi::documents {

using CatalogueItems = std::vector<CatalogueItem>;

CatalogueItems acquiredClasses(const Movables& movables, int category);
CatalogueItems acquiredItemsUnder(const Movables& movables, const Text& code);
/// Those whose name holds the keyword, whatever its letter case.
CatalogueItems acquiredItemsNamed(const Movables& movables, const Text& keyword);

/// The entry that a typed code selects; nothing when no acquired number begins with it. A code that the
/// catalogue lacks is its own name, and still selects the numbers under it.
std::optional<CatalogueItem> acquiredEntry(const Movables& movables, const Text& code);

}  // namespace vurevidi::documents
