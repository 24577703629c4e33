/*
 * Looks the item's code up in an index built for the call, then replaces that row or appends a new
 * one.
 */
#include "shell/maintenance/catalogue_entry.h"

namespace vurevidi::shell {

void saveCatalogueItem(Table<CatalogueItem>& catalogue, const CatalogueItem& item) {
    if (const auto id = CatalogueIndex(catalogue).idOf(item.編號)) {
        catalogue.replace(*id, item);
    } else {
        catalogue.append(item);
    }
}

}  // namespace vurevidi::shell
