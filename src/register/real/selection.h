#pragma once

#include <optional>
#include <string>
#include <vector>

#include "register/real/kind.h"

/// Choosing a property number from the catalogue, or typing one.
namespace vurevidi::real {

/// Nothing when the catalogue lacks the number or its row was removed.
std::optional<CatalogueItem> findCatalogueEntry(const Table<CatalogueItem>& catalogue, const Text& number);

/// Both in ascending number.
std::vector<CatalogueItem> subclassesOf(const Table<CatalogueItem>& catalogue, Kind kind);
std::vector<CatalogueItem> itemsOfSubclass(const Table<CatalogueItem>& catalogue, const Text& subclass);

/// The message that refuses a typed number; nothing when it names a real-property item of the catalogue.
std::optional<std::string> whyRefused(const Table<CatalogueItem>& catalogue, const Text& number);

}  // namespace vurevidi::real
