#pragma once

#include "common/report/report.h"
#include "documents/lists/list_request.h"
#include "register/movable/labels.h"

/// One printed record for each single item of the selected rows. A short property number keeps the blanks of
/// its field before the serial.
namespace vurevidi::documents {

/// The row at its unit value, without its subsidy.
movable::LabelSource labelSourceOf(const DetailRow& row);

/// The property labels, by location. Saves sql\標籤.
Report 標籤(const Movables& movables, DetailRows rows, const ListRequest& request);

/// The subsidy labels, by funding source, those of subsidised software included. Saves sql\標補.
Report 標籤_補(const Movables& movables, DetailRows rows, const ListRequest& request);

/// The inventory count list, which never has books. Saves sql\標.
Report 標籤_盤(const Movables& movables, DetailRows rows, const ListRequest& request);

}  // namespace vurevidi::documents
