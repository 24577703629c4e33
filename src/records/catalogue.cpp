/*
 * Collects the rows under a number prefix by walking the sorted index from the first possible key
 * until the prefix ends.
 */
#include "records/catalogue.h"

namespace vurevidi {

std::vector<RowId> CatalogueIndex::idsUnder(const Text& start) const {
    std::vector<RowId> ids;
    const auto& groups = byNumber_.groups();
    for (auto group = groups.lower_bound(start); group != groups.end() && group->first.beginsWith(start);
         ++group) {
        ids.push_back(group->second.front());
    }
    return ids;
}

}  // namespace vurevidi
