#pragma once

#include "common/table/data_root.h"
#include "records/work_area.h"

/// Sets up a new installation and brings an earlier one up to date. Each step is one transaction, finds what
/// is lacking by field name, and writes nothing to a table that is current.
namespace vurevidi {

/// At every start. A folder without any of the tables gets a working installation; in any other, the
/// settings are upgraded.
void prepareInstallation(DataRoot& root);

/// After an accepted password: the registers of all work areas and the reference lists. Throws an `Error`
/// that names the missing tables among those it changes, if there are any, before it changes anything.
void upgradeAfterLogin(DataRoot& root);

/// After every password entry, accepted or not: the two balance tables and the software tables.
void upgradeAfterEveryEntry(DataRoot& root);

/// When the registration screen or the change screen opens.
void upgradeMovableTables(DataRoot& root, WorkArea area);

/// When the real-property screen opens.
void upgradeRealTables(DataRoot& root, WorkArea area);

/// When the software register of the old intangible scheme opens.
void upgradeOldSchemeItems(DataRoot& root);

/// When the scrapping approval screen opens.
void upgradeScrappingQueue(DataRoot& root, WorkArea area);

}  // namespace vurevidi
