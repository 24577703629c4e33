#pragma once

#include <string>
#include <vector>

#include "documents/lists/list_request.h"

namespace vurevidi::documents {

using DetailColumns = std::vector<DetailColumn>;

/// How a list is ordered and broken into pages.
struct Paging {
    PagingBasis basis, subOrder;
    std::string layout;
    /// The columns that the layout breaks its pages on. 不分頁 blanks them.
    std::vector<std::string> pageColumns;
    DetailColumns order;
    /// The order once the non-consumables are merged in.
    DetailColumns mergedOrder;
};

Paging pagingOf(const ListRequest& request);

/// A stable sort by one column after the other.
void sortByColumns(DetailRows& rows, const DetailColumns& columns);

/// What the clerk can choose from, in ascending order: the values that held property has in the paging
/// column, or the listed funding sources. That list first gets a blank entry, which chooses property without
/// a source.
std::vector<Text> pagingValues(const Movables& movables, PagingBasis basis);

/// The values, of reduced holdings too, that begin with the text or that the text begins with.
std::vector<Text> searchPagingValues(const Movables& movables, PagingBasis basis, const Text& typed);

/// Takes the blank funding sources and the blank seal names out of their lists again.
void removeBlankListEntries(DataRoot& root);

}  // namespace vurevidi::documents
