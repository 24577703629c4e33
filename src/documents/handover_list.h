#pragma once

#include <string>

#include "common/report/report.h"
#include "documents/holding_view.h"

namespace vurevidi::documents {

/// "中華民國 0114/01/01 起至 0114/12/31 止"
std::string periodHeadingOf(DateRange days);

/// What a head of the unit took over, gained, lost and hands on, by property number, real property included.
/// Saves sql\移交清冊.
Report handoverList(const Movables& movables, DateRange term);

}  // namespace vurevidi::documents
