/*
 * Decides from an item's ledger whether it is reported, and condenses that ledger into five
 * fields.
 */
#include "reports/periodic/exchange/ledger_fields.h"

#include <algorithm>

#include "common/value/queries.h"

namespace vurevidi::periodic::exchange {

bool isReported(const LedgerLines& ledger) {
    return !ledger.empty() &&
           std::ranges::none_of(ledger, [](const LedgerLine* line) { return removesItem(*line); });
}

Record ledgerFields(const LedgerLines& ledger, std::size_t amountWidth, int amountDecimals) {
    // Needs a ledger that isn't empty, which callers check with isReported; a single line gives
    // the same date twice.
    return {rocDate(ledger.front()->s1), number(ledger.front()->s4, amountWidth, amountDecimals),
            number(ledger.size(), 3), rocDate(ledger.back()->s1),
            number(sumOf(ledger, &LedgerLine::s4), amountWidth, amountDecimals)};
}

}  // namespace vurevidi::periodic::exchange
