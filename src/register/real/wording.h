#pragma once

#include "common/value/value.h"

/// How texts and figures are put together for work tables and workbook cells.
namespace vurevidi::real {

/// A text for a workbook cell that is not marked as text: digits alone become a number, unless they are more
/// than a spreadsheet keeps. Any other text stays as it is, and so is never a formula or a date.
Value digitsAsNumber(const Text& text);

/// The part between two words; nothing at all for a blank part.
Text worded(const Text& before, const Text& part, const Text& after);

Text withoutBlanks(const Text& text);

}  // namespace vurevidi::real
