#pragma once

#include "depreciation/worksheet/worksheet.h"

namespace vurevidi::worksheet {

/// Appends a decrease for each holding reduced in the period, at the book value with which it opened and
/// what it has gained since. Those units are not depreciated in the month in which they leave.
void addMovableReductions(Sheet& sheet);

}  // namespace vurevidi::worksheet
