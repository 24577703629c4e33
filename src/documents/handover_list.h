#pragma once

#include "common/report/report.h"
#include "documents/holding_view.h"

namespace vurevidi::documents {

/// What a head of the unit took over, gained, lost and hands on, by property number, real property included.
/// Saves sql\移交清冊.
Report handoverList(const Movables& movables, Period term);

}  // namespace vurevidi::documents
