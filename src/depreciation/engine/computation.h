#pragma once

#include "depreciation/engine/form.h"
#include "depreciation/engine/indexed_register.h"

namespace vurevidi::depreciation {

/// What all steps of one builder's run share.
struct Computation {
    const IndexedRegister& assets;
    /// Never empty.
    Date date;
    Form form;
    Date monthStart = Month(date).firstDay();

    const Policy& policy() const { return assets.policy(); }
    /// The computation month counts only up to the computation date.
    bool isInMonth(Date day) const { return day.isBetween(monthStart, date); }
};

}  // namespace vurevidi::depreciation
