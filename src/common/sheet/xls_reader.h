#pragma once

#include "common/sheet/workbook.h"
#include "common/table/files.h"

namespace vurevidi {

/// The values on the first sheet of an .xls file (Excel 5 to 2003); read them with `at` up to `lastRow`.
/// A formula gives its last result, a date its day number, a logical or error value the text "#", and a
/// character that code page 950 lacks a "?".
/// Throws an `Error` that names the file when it is no such workbook or is damaged.
Workbook readFirstSheet(Files& files, const Path& file);

}  // namespace vurevidi
