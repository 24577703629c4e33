#pragma once

#include <string>
#include <vector>

#include "documents/scrapping/queue.h"

namespace vurevidi::documents {

/// The kind and the reason of the reductions that scrapping writes.
inline const Text scrapping = "報廢";

struct Approval {
    Date day;
    Text depositPlace, number;
};

/// Enters queue rows as reductions and takes them out of the queue, in one transaction. A row that cannot be
/// entered stays; the result names each such row, with the reason.
std::vector<std::string> enterIntoReductions(Movables& movables, ScrappingQueue& queue,
                                             const std::vector<RowId>& approved, const Approval& approval);

}  // namespace vurevidi::documents
