/*
 * Supplies the two rule sets for school fund worksheets: what is carried at cost, and which
 * closing steps follow in which order. The handover set starts as a copy of the monthly one and
 * exchanges single steps, so a change to the monthly list reaches both.
 */
#include "depreciation/schoolfund/runs.h"

#include "depreciation/engine/fund_kinds.h"
#include "depreciation/worksheet/closing_steps.h"
#include "depreciation/worksheet/real_rows.h"
#include "records/property_number.h"

namespace vurevidi::schoolfund {

using namespace worksheet;

// The three steps that handoverRules replaces are looked up in this list, where each stands once.
// Whoever removes or exchanges one of them here must adapt the handover as well.
Rules monthlyRules() {
    return {.isCarriedAtCost = [](const Row& row) { return isBook(row.編號); },
            .closingSteps = {
                // The values at the base date.
                valueAtBaseDate,
                valueCustodialReductions,
                markDeferredImprovements,
                dropEmptyRows,
                valueLateCustodialAtCost,
                fillBlankSources,
                // The fund kinds, and the months that follow from them.
                markCustodialByAcquisitionLine,
                limitDeferredMonths,
                markCustodialBySource,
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
                reduceBooksAtCost,
                // The final adjustments.
                nameCustodialSources,
                amortiseDeferredLines,
                returnDeferredLand,
                fillBlankSources,
                uncountLandChanges,
                alignCustodialDecreases,
                settleDeferredValues,
                restWornOutAtResidual,
                floorWornOutItems,
                reduceEachFund,
                carryLandAtCost,
                uncountChangeLines,
                classifyByArea,
            }};
}

Rules handoverRules() {
    Rules rules = monthlyRules();
    // Widens the monthly test, which covers books alone, to rows whose source is 代管資產. The
    // comparison ignores surrounding blanks.
    rules.isCarriedAtCost = [](const Row& row) {
        return isBook(row.編號) || row.來源.trimmedEquals(depreciation::fund_kind::custodial);
    };
    rules.carriedSourceWidth = shortSourceWidth;
    // Two steps take the place of one, between limitDeferredMonths and skipShortPeriod.
    rules.replaceStep(markCustodialBySource, {reduceCustodialAtCost, carryLiaisonOfficeAtCost});
    // An empty list takes the step out without a substitute.
    rules.replaceStep(uncountChangeLines, {});
    rules.replaceStep(classifyByArea, {carryMinistryAtCost});
    return rules;
}

}  // namespace vurevidi::schoolfund
