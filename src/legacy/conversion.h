#pragma once

#include <string>

#include "legacy/combined.h"

namespace vurevidi::legacy {

/// Where the earlier product line kept its data, on the current drive, and its combined table there.
inline constexpr const char* earlierFolder = "/prev";
inline constexpr const char* earlierCombinedTable = "d1/a3";

/// Converts the earlier product line's combined table into the batches, holdings, reductions and value
/// changes of general property, which it replaces. The combined table gets its unit prices and loses its
/// rows without a quantity. A missing table, one that lacks a field that the register needs, or one
/// without a row with a quantity changes nothing. Returns the message for the clerk.
std::string convertEarlierTable(DataRoot& root, DataRoot& earlier);

/// Lays the ranges of each property number end to end from 00001, in table order. Throws `Error`, with
/// nothing changed, when a quantity is negative or a number runs past the last serial.
void renumberRanges(DataRoot& root, WorkArea area, Marked marked = Marked::Shown);

}  // namespace vurevidi::legacy
