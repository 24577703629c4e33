#pragma once

#include "reports/periodic/balance_table.h"
#include "reports/periodic/exchange/record.h"

/// The category totals of a quarter (PA) and the category balances of a year (PB).
namespace vurevidi::periodic::exchange {

struct CategoryFile {
    /// "PA01" or "PB01".
    Text recordType;
    int rocYear = 0;
    Text month;
    /// The opening figures, increases and decreases stand before the closing figures.
    bool withFlows = true;
};

/// The authority reads the value of all buildings, of all transport and of all miscellaneous equipment on the
/// group's first line. Counts and areas stay on their own lines.
void gatherGroupValues(BalanceTable& balances);

/// A line for each category that has a line code, in the table's order; the totals; and the item end.
Lines categoryLines(const BalanceTable& balances, const CategoryFile& file);

/// The segment of the file's end line: count, area and value of all rows, also of those without a line.
Text closingTotals(const BalanceTable& balances);

}  // namespace vurevidi::periodic::exchange
