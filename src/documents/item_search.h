#pragma once

#include <vector>

#include "documents/holding_view.h"

/// What the screens offer to pick from: catalogue rows in the order of their numbers.
namespace vurevidi::documents {

using CatalogueItems = std::vector<CatalogueItem>;

/// The classes of a category in which something was ever registered.
CatalogueItems registeredClasses(const Movables& movables, int category);
/// The items under a code that were ever registered.
CatalogueItems registeredItems(const Movables& movables, const Text& code);
/// The registered items whose name holds the keyword, in either letter case.
CatalogueItems registeredItemsNamed(const Movables& movables, const Text& keyword);
/// Likewise, of the items of which something is still held.
CatalogueItems heldItemsNamed(const Movables& movables, const Text& keyword);

/// Whether any batch's number begins with the code.
bool isRegisteredUnder(const Movables& movables, const Text& code);

/// The name of the number, or else of the first catalogue row that begins with it; blank when there is none.
Text nameUnder(const Movables& movables, const Text& code);

}  // namespace vurevidi::documents
