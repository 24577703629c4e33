#pragma once

#include "common/report/report.h"
#include "documents/holding_view.h"

/// The queue on paper. Both save sql\報廢單.
namespace vurevidi::documents {

struct SheetOptions {
    bool byCustodian = false, hasFourthCopy = false, withoutAccountingSeal = false;
};

/// The rows without the print mark. The copy loop adds the caption GG.
Report approvalSheets(const Movables& movables, const SheetOptions& options);

/// The rows with the print mark.
Report residualDisposalList(const Movables& movables, bool withoutAccountingSeal);

}  // namespace vurevidi::documents
