#pragma once

#include "depreciation/worksheet/worksheet.h"

/// The rules by which a private school's month is computed (`worksheet::worksheetOf`). The school keeps the
/// residual of its own option, carries books and what it keeps for others at cost, and keeps the property
/// sources of its real property, by which the statements group.
namespace vurevidi::private_school {

worksheet::Rules monthlyRules();

}  // namespace vurevidi::private_school
