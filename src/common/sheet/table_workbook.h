#pragma once

#include <string>

#include "common/table/row_set.h"

namespace vurevidi {

/// The rows as an Excel 5 .xls file in code page 950, below a row of their field names: numbers as numbers,
/// dates as dates, texts as texts of up to 255 bytes. A sheet holds 16,384 rows; further rows go on to
/// further sheets, each with the field names again.
/// The bytes are made in the memory of `room`, whatever it holds.
std::string tableWorkbookBytes(const RowSet& rows, std::string room = {});

}  // namespace vurevidi
