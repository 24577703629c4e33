#pragma once

#include <array>
#include <map>
#include <string>

#include "depreciation/government/statements.h"
#include "records/balances.h"

namespace vurevidi::government {

/// What 結存表 and 分類量值統計表 print. Most cells are the category balance table's, summed from the
/// worksheets; the book values of real property, the movables' additions, decreases and counts, and the
/// depreciation of land improvements and buildings are the engine's, from the snapshots and the register.
/// The two can disagree, and the statement shows each where it belongs.
struct BalanceStatement {
    /// The print record as it is saved.
    BalanceCells cells;
    /// The securities, the subtotals and the totals beside the cells.
    BalanceSums sums;
    /// The rights in the worksheet of the last window: their cost and units.
    Decimal 權利原值, 權利數量;

    /// Machinery, transport and miscellaneous equipment as the snapshots value them.
    struct SnapshotValue {
        Decimal opening, closing, depreciation;
    };
    std::array<SnapshotValue, 3> movables{};

    /// The sums, the rights and `report_機械_上期` ... `report_雜項_折舊`.
    std::map<std::string, Value> variables() const;
};

/// Fills the print record from what the run left, and saves it.
BalanceStatement balanceFigures(DataRoot& root, const Run& run);

}  // namespace vurevidi::government
