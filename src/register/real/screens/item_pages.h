#pragma once

#include "register/real/screens/item_page.h"

namespace vurevidi::real {

/// Each page lives as long as `screen`.
ItemPage& makeLandPage(Panel& screen, const RealTables& tables, ItemHeader& header);
ItemPage& makeImprovementPage(Panel& screen, const RealTables& tables, ItemHeader& header);
ItemPage& makeBuildingPage(Panel& screen, const RealTables& tables, ItemHeader& header);

}  // namespace vurevidi::real
