/*
 * Sets out the rules of a government month, with its closing steps in order.
 */
#include "depreciation/government/runs.h"

#include "depreciation/worksheet/closing_steps.h"

namespace vurevidi::government {

using namespace worksheet;

Rules monthlyRules() {
    // `raiseByResidual` comes before `countOpeningsBack`, which reads the raised `本月`: with 40
    // left, a residual of 100 and an instalment of 10, a carried structure closes at 140 and opens
    // at 150.
    return {.isReducedAtCost = [](const Row&) { return false; },
            .lineCutting = {.cutsDecreases = true},
            .limitsDeferredMonths = false,
            .closingSteps = {
                skipShortPeriod,
                uncountCarriedChanges,
                completeCustodialBaseValues,
                // What the statements take from each row.
                floorClosingValues,
                setSummaryCosts,
                clearRealSources,
                carryLandAtCost,
                uncountChangeLines,
                // The opening values.
                raiseByResidual,
                countOpeningsBack,
            }};
}

}  // namespace vurevidi::government
