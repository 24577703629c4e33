#pragma once

#include <optional>
#include <vector>

#include "reports/periodic/balance_table.h"

/// Copying the category balances into the cells that a balance statement prints.
namespace vurevidi::periodic {

/// Where a statement prints one category.
struct CategoryLines {
    Category category;
    CellLines lines;
    bool closingOnly = false;
    std::optional<WorkArea> onlyIn = {};
};

/// A category that a fill does not list is not printed.
using CellFill = std::vector<CategoryLines>;

/// One value each for the buildings, the transport and the miscellaneous equipment.
extern const CellFill g57;
/// The same, with areas for land alone, and machinery and motor vehicles undivided.
extern const CellFill landAreaOnly;
/// The same, but offices and dormitories share their lines, and the other buildings have their own value.
extern const CellFill g57WithDormitoriesAsOffices;
/// Every category on lines of its own.
extern const CellFill g6;
/// Machinery undivided, and subtotals of the buildings, the transport and the miscellaneous equipment.
extern const CellFill g8;
/// A private school's accounts: books on line 4, transport with the miscellaneous equipment on line 5.
extern const CellFill g12;

/// The fill without the lines of some categories.
CellFill without(CellFill fill, Categories left);

void fillCells(BalanceCells& cells, const BalanceTable& balances, const CellFill& fill, WorkArea area);

/// The lines on which the fill prints its categories, in its order.
std::vector<CellLines> linesOf(const CellFill& fill);

/// Whether line 6 holds the rights, and not the non-consumables.
bool showsRights(const CellFill& fill, WorkArea area);

/// A print record that holds the unit's name and nothing else.
BalanceCells blankCells(DataRoot& root);

}  // namespace vurevidi::periodic
