#pragma once

#include "common/value/date.h"
#include "common/value/decimal.h"

/// Spreadsheet files hold every figure and date in binary floating point. This is the only place where exact
/// values cross over; nothing is ever computed on the other side.
namespace vurevidi {

/// The nearest number that a cell can hold, which shows the same up to 15 digits.
double cellNumber(Decimal number);

/// The day number of a date that is not empty.
int cellNumber(Date date);

/// What a cell shows of its number: 15 digits. Throws `Error` on one that no `Decimal` holds.
Decimal exactNumber(double cell);

}  // namespace vurevidi
