#pragma once

#include "depreciation/worksheet/worksheet.h"

/// The rules by which a school fund's worksheets are made (`worksheet::worksheetOf`).
namespace vurevidi::schoolfund {

worksheet::Rules monthlyRules();

/// For the days from the first of a month to a handover. What the school only keeps for others is handed
/// over at cost.
worksheet::Rules handoverRules();

}  // namespace vurevidi::schoolfund
