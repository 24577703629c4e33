#pragma once

#include <cstdint>
#include <vector>

#include "common/value/date.h"
#include "common/value/decimal.h"
#include "common/value/text.h"

/// What the lines of an exchange file are made of: fields of fixed width, joined by "|" into segments. All
/// widths count bytes.
namespace vurevidi::periodic::exchange {

using Record = std::vector<Text>;
/// The segments of one line. The file fills each with blanks to its width, and adds those that are missing.
using Line = std::vector<Text>;
using Lines = std::vector<Line>;

/// Cut between characters, or filled with blanks. A line break or "|" would break the record, and becomes a
/// blank.
Text text(const Text& source, std::size_t width);
Text blank(std::size_t width);
/// Right-aligned. A number that does not fit is an `Error`, as it is for `zeroLed`.
Text number(Decimal figure, std::size_t width, int decimals = 0);
Text zeroLed(std::int64_t figure, std::size_t width);
/// "1141231", or seven blanks.
Text rocDate(Date date);
/// The position of an item in its file, from 1.
Text itemNumber(std::size_t position);

Record operator+(Record fields, const Record& more);

/// A segment with "|" between its fields.
Text separated(const Record& fields);
/// A segment with "|" after each field.
Text terminated(const Record& fields);

Line itemEnd(const Text& item);

}  // namespace vurevidi::periodic::exchange
