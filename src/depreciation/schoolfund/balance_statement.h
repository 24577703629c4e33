#pragma once

#include "depreciation/engine/period.h"
#include "depreciation/schoolfund/funds.h"
#include "records/balances.h"

namespace vurevidi::schoolfund {

/// 結存表: what one fund held before and after a period, and what happened between.
struct BalanceStatement {
    BalanceCells cells;
    /// The securities line, the subtotals and the totals that the statement prints beside the cells.
    BalanceSums sums;
    /// The miscellaneous equipment as the snapshots have it; 0 for deferred and other-public assets.
    struct {
        Decimal opening, closing, depreciation;
    } miscellaneous;
};

/// `rows` are the fund's. Fills the category balance table, the print record and the securities figures of
/// the settings. The custodial funds take their land and buildings partly from the snapshots. The deferred
/// assets have neither land nor securities on their statement, and its total leaves them out.
BalanceStatement balanceStatement(DataRoot& root, const worksheet::Rows& rows, Fund fund, Period period);

}  // namespace vurevidi::schoolfund
