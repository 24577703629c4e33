#pragma once

#include "common/value/value.h"

namespace vurevidi::real {

/// A text for a workbook cell that is not marked as text: digits alone become a number, unless they are more
/// than a spreadsheet keeps. Any other text stays as it is, and so is never a formula or a date.
Value digitsAsNumber(const Text& text);

}  // namespace vurevidi::real
