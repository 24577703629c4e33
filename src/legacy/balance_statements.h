#pragma once

#include <optional>

#include "common/report/report.h"
#include "legacy/combined.h"
#include "reports/periodic/balance_table.h"

/// The category balance statements of the earlier layout: real property from its ledger lines, movables from
/// the combined table, and the account-only balances of the settings.
namespace vurevidi::legacy {

enum class BalanceStatementKind {
    /// One value each for the buildings, transport and miscellaneous equipment; `g` picks the layout.
    general,
    /// Books on line 4, and transport together with the other equipment on line 5, as a private school's
    /// accounts class them. `g` is not read.
    privateSchool,
    /// The general statement with class 504 on a line of its own.
    precious,
    /// Every building with its own value and area, computer equipment apart from machinery and motorcycles
    /// apart from motor vehicles; `g` picks the title only.
    subRows,
    /// The same figures in the form of the government's regulation, titled by the period alone.
    subRowsByRegulation,
};

struct BalanceStatementRequest {
    Date dd1, dd2;
    /// The form number, which only the layout reads.
    Text dd3;
    /// 1 preview, 0 printer; any other value fills the tables and prints nothing.
    int y = 1;
    /// 1 month, 2 quarter, 3 half year, 4 year, any other value a free period.
    int z = 1;
    /// The period as the heading prints it.
    Text 年;
    /// The print kind: 2 the balance statement, 3 the classification statement, 4 the one without quantities.
    int g = 2;
    Reading reading;
};

struct BalanceStatement {
    periodic::BalanceTable balances;
    /// What the statement printed; the stored print record holds the same cells.
    BalanceCells cells;
    /// Empty where the print kind gives none.
    std::optional<Text> title;
    std::optional<Report> report;
    bool preview = false;
};

/// Fills the category balance table and the print record of the current work area for the period, both in
/// one transaction, and hands the statement to its layout. The general statements start the print record
/// afresh; the two with sub-rows set their own cells in it and leave every other cell as it was.
BalanceStatement balanceStatement(DataRoot& root, BalanceStatementKind kind,
                                  const BalanceStatementRequest& request);

}  // namespace vurevidi::legacy
