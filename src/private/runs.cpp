#include "private/runs.h"

#include "depreciation/engine/fund_kinds.h"
#include "depreciation/worksheet/closing_steps.h"
#include "records/property_number.h"

namespace vurevidi::private_school {

using namespace worksheet;

namespace {

/// A value change in the ledger is never one more asset, not even a deferred one.
void uncountEveryChangeLine(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.isChangeLine()) row.數量 = 0;
    }
}

}  // namespace

Rules monthlyRules() {
    return {.isCarriedAtCost =
                [](const Row& row) {
                    return isBook(row.編號) || row.來源.trimmedEquals(depreciation::fund_kind::custodial);
                },
            .closingSteps = {
                // The values at the base date.
                valueAtBaseDate,
                valueCustodialReductions,
                markDeferredImprovements,
                dropEmptyRows,
                valueLateCustodialAtCost,
                fillBlankSources,
                // Custodial and deferred property, and the months that follow from it.
                markCustodialByAcquisitionLine,
                limitDeferredMonths,
                reduceCustodialAtCost,
                carryLiaisonOfficeAtCost,
                skipShortPeriod,
                uncountCarriedChanges,
                markOwners,
                floorBookValues,
                markCustodialByFunding,
                uncountCustodialChanges,
                completeCustodialBaseValues,
                respreadCustodialChanges,
                floorClosingValues,
                setSummaryCosts,
                // The final adjustments.
                reduceBooksAtCost,
                nameCustodialSources,
                amortiseDeferredLines,
                returnDeferredLand,
                restWornOutAtResidual,
                carryLandAtCost,
                uncountEveryChangeLine,
            }};
}

}  // namespace vurevidi::private_school
