#pragma once

#include "common/sheet/workbook.h"
#include "records/settings.h"
#include "register/real/cards.h"

namespace vurevidi::real {

/// The cards as a workbook, in the order of their lines. Each page is a block of rows: the item's data, a few
/// of its ledger lines, and a closing section. An item with more lines takes further blocks, and one without
/// lines takes none.
Workbook cardWorkbook(const Cards& cards, const Settings& settings);

}  // namespace vurevidi::real
