#pragma once

#include "depreciation/worksheet/row.h"

namespace vurevidi::schoolfund {

/// Whose assets a statement is about. The public-budget assets are part of the custodial ones.
enum class Fund { SchoolFund, Custodial, PublicBudget, Deferred, OtherPublic };

bool belongsTo(const worksheet::Row& row, Fund fund);

/// The rows that the fund's monthly statements are made from. The public budget's leave out the property
/// sources that 代管其他 begins with.
worksheet::Rows monthlyRowsOf(const worksheet::Rows& rows, Fund fund, Date periodStart);

}  // namespace vurevidi::schoolfund
