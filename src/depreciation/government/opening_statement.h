#pragma once

#include <vector>

#include "depreciation/engine/entry.h"
#include "depreciation/government/statements.h"
#include "depreciation/worksheet/opening_lines.h"

namespace vurevidi::government {

/// The eight lines of the opening amortisation statement, from land to rights. The worksheet's carried rows
/// give each line's cost and its book value before the base date opened it at cost; the structures,
/// machinery, transport and miscellaneous equipment then take their cost from the book values of the opening
/// snapshot, and the three movable ones their accumulated depreciation from the closing snapshot, without the
/// period's own.
std::vector<worksheet::OpeningLine> openingAmortisationLines(const Run& run,
                                                             const depreciation::AssetEntries& opening,
                                                             const depreciation::AssetEntries& closing);

}  // namespace vurevidi::government
