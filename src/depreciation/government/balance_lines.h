#pragma once

#include "depreciation/worksheet/category_fill.h"

namespace vurevidi::government {

/// The twelve lines of a government unit's balance statement. Land, office buildings and dormitories
/// decrease at cost, the rest at the book value that leaves; transport is valued as one line, counted on
/// four, and leaves out what is held for others or deferred.
const worksheet::BalanceTable& balanceLines();

}  // namespace vurevidi::government
