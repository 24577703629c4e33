#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "depreciation/schoolfund/funds.h"
#include "depreciation/worksheet/change_row.h"
#include "records/catalogue.h"

/// 增減表: a period's increases and decreases one by one, and its depreciation by category.
namespace vurevidi::schoolfund {

using worksheet::Change;
using worksheet::ChangeList;
using worksheet::changeListTable;
using worksheet::ListedChange;

/// `rows` are the fund's. The list is never empty, and is in the order of the upload file: by category,
/// number and serial, or, in the month of the base date, what is taken over and then the period's rows as
/// they came.
ChangeList changeListOf(const worksheet::Rows& rows, Fund fund, bool isBaseMonth,
                        std::span<const CatalogueItem> catalogue);

/// By category alone.
void sortForPrinting(ChangeList& list);

}  // namespace vurevidi::schoolfund
