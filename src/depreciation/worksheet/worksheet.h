#pragma once

#include <vector>

#include "depreciation/engine/indexed_register.h"
#include "depreciation/engine/period.h"
#include "depreciation/worksheet/row.h"

/// The per-item depreciation worksheet of one period, from which the statements are summed.
///
/// Every run takes the same three phases, each working on the rows that the earlier ones left: the movables
/// (movable_rows.h), the real property (real_rows.h), and the run's own list of closing steps.
namespace vurevidi::worksheet {

using depreciation::IndexedRegister;

struct Sheet;

/// One correction of the rows so far. Those that several runs share are in closing_steps.h.
using Step = void (*)(Sheet&);

/// What differs between the runs.
struct Rules {
    /// The carried movables that are never depreciated.
    bool (*isCarriedAtCost)(const Row&) = nullptr;
    /// How many bytes of its item's property source a carried ledger line keeps.
    int carriedSourceWidth = Row::sourceWidth;
    /// Later steps read what earlier ones wrote, so their order is part of the rule.
    std::vector<Step> closingSteps;

    /// For a run that differs from another in a few steps.
    void replaceStep(Step step, const std::vector<Step>& replacement);
};

/// A worksheet in the making.
struct Sheet {
    const IndexedRegister& assets;
    Period period;
    const Rules& rules;
    Rows rows;

    Date baseDate() const { return assets.policy().基準日; }
    Period previousMonth() const { return {period.start.plusMonths(-1), period.start.plusDays(-1)}; }
    /// A period shorter than a month has no depreciation.
    bool isShort() const { return period.end < period.monthEnd(1); }
};

/// What has no catalogue item is left out.
Rows worksheetOf(const IndexedRegister& assets, Period period, const Rules& rules);

}  // namespace vurevidi::worksheet
