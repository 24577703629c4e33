#pragma once

#include "depreciation/worksheet/category_fill.h"

namespace vurevidi::private_school {

/// The six lines of a private school's balance statement: all buildings on one line, books on their own,
/// and transport with the other equipment. What each line's values lose beyond its additions is its
/// decrease; no depreciation is kept apart.
const worksheet::BalanceTable& balanceLines();

}  // namespace vurevidi::private_school
