#pragma once

#include <optional>
#include <vector>

#include "records/catalogue.h"

namespace vurevidi::shell {

/// The rows of a catalogue table that the clerk supplies. Nothing unless it has exactly the catalogue's four
/// fields, in any order.
std::optional<std::vector<CatalogueItem>> readSuppliedCatalogue(Files& files, const Path& file);

/// Gives the supplied names to the catalogues and to the land and buildings of those numbers; lives and units
/// stay. Every catalogue gains the numbers that it lacks and ends in ascending order. A supplied row without
/// a number or a name is passed over.
void updateCatalogueNames(DataRoot& root, const std::vector<CatalogueItem>& supplied);

}  // namespace vurevidi::shell
