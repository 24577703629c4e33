#pragma once

#include "common/report/report.h"
#include "common/table/data_root.h"

/// The annual change plan (異動計畫).
namespace vurevidi::periodic {

/// The typed ROC year in Chinese numerals: "112" gives 一百一十二, and "105" 一百○五. Numerals stay as they
/// are; any other text, and a number outside 0 to 999, gives ○.
Text yearInNumerals(const Text& typed);

Report changePlanReport(DataRoot& root, const Text& year);

}  // namespace vurevidi::periodic
