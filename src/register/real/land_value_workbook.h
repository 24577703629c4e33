#pragma once

#include <vector>

#include "common/sheet/workbook.h"
#include "records/real.h"
#include "register/real/land_value_file.h"

namespace vurevidi::real {

enum class LandValueSheet {
    /// Saved by every import. It lists the parcels that are held; one that no line named shows no change.
    Record,
    /// Shown on request. It lists reduced parcels too; one that no line named shows no earlier figures.
    Review,
};

/// Every parcel with its value before and after the import that `log` records.
Workbook landValueWorkbook(const RealTables& tables, const std::vector<LandValueLine>& log,
                           LandValueSheet sheet);

}  // namespace vurevidi::real
