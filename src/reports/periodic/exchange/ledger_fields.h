#pragma once

#include "reports/periodic/exchange/record.h"
#include "reports/periodic/look_ups.h"

namespace vurevidi::periodic::exchange {

/// An item is reported when it has a ledger and no line of it removes the item, whatever the line's date.
bool isReported(const LedgerLines& ledger);

/// Date and amount of the first line, the number of lines, the date of the last, and the sum of the amounts.
Record ledgerFields(const LedgerLines& ledger, std::size_t amountWidth, int amountDecimals);

}  // namespace vurevidi::periodic::exchange
