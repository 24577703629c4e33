#pragma once

#include "common/sheet/workbook.h"
#include "common/table/row_set.h"
#include "records/settings.h"
#include "register/real/kind.h"

namespace vurevidi::real {

/// What every page of a list workbook says besides the items.
struct ListPageTexts {
    Settings settings;
    bool withSeals = false;
    Date today;
};

/// The detail list of a kind as a workbook. Each page has a heading block, as many items as its height takes,
/// and a seal row; the totals follow the last item.
Workbook listWorkbook(Kind kind, const RowSet& items, const ListPageTexts& texts);

}  // namespace vurevidi::real
