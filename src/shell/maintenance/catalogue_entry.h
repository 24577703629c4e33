#pragma once

#include "records/catalogue.h"

namespace vurevidi::shell {

/// Overwrites the row of the item's code, or adds one. Any code and any life is taken; an item saved without
/// a name is removed by the clean-up.
void saveCatalogueItem(Table<CatalogueItem>& catalogue, const CatalogueItem& item);

}  // namespace vurevidi::shell
