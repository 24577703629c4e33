#pragma once

#include "depreciation/engine/indexed_register.h"
#include "depreciation/worksheet/row.h"

namespace vurevidi::schoolfund {

/// What the school held before the base date, with the book value at which depreciation takes it over in
/// `上月`: a row for each batch, each value change and each ledger line. Empty without a base date.
worksheet::Rows openingWorksheet(const depreciation::IndexedRegister& assets);

}  // namespace vurevidi::schoolfund
