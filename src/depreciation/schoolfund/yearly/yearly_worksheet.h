#pragma once

#include <set>

#include "depreciation/engine/indexed_register.h"
#include "depreciation/engine/period.h"
#include "depreciation/worksheet/row.h"

namespace vurevidi::schoolfund {

/// The worksheet of a calendar year. All that is in the books is a carried row, valued at 31 December in
/// `本月` and a month earlier in `上月`. The year's increases and decreases are rows that only count.
worksheet::Rows yearlyWorksheet(const depreciation::IndexedRegister& assets, Period year);

/// The real items that are custodial as a whole, because the funding text of one of their ledger lines up to
/// the day holds 代管.
std::set<depreciation::RowKey> itemsFundedInCustody(const depreciation::IndexedRegister& assets, Date day);

}  // namespace vurevidi::schoolfund
