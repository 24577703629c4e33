#pragma once

#include "records/real.h"

/// The corrections that the registration screen makes to the data whenever it is opened and left.
namespace vurevidi::real {

/// Upgrades the tables, renames outdated zones and counties, and gives a building's registration its area.
void tidyOnOpening(const RealTables& tables);

/// Corrects the town code of 新竹市, and removes the ledger lines that change nothing.
void tidyOnLeaving(const RealTables& tables);

}  // namespace vurevidi::real
