#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/table/row_set.h"

/// Text files for other systems. All are in code page 950, and every line ends in CR LF. A line break inside
/// a value is written as blanks, so that one row is always one line.
namespace vurevidi {

/// A line of the field names, then a line a row. Texts stand in double quotes, without trailing blanks and
/// without double quotes of their own; numbers are plain digits; dates read yyyy/mm/dd.
std::string csvBytes(const RowSet& rows);

/// A line a row, its fields joined at their full widths: texts cut or filled with blanks on the right,
/// numbers right-aligned with their field's decimals, dates as yyyymmdd. A number that does not fit is an
/// `Error`.
std::string fixedWidthBytes(const RowSet& rows);

/// Lines that the caller has composed, as they are.
std::string textFileBytes(const std::vector<Text>& lines);

/// The lines of a file, whether they end in CR LF, LF or CR, up to an end-of-file mark if there is one.
/// `Text::mid` takes the fields out of a fixed-width line.
std::vector<Text> textFileLines(std::string_view bytes);

}  // namespace vurevidi
