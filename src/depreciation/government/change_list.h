#pragma once

#include <vector>

#include "common/table/data_root.h"
#include "depreciation/engine/indexed_register.h"
#include "depreciation/engine/period.h"
#include "depreciation/worksheet/change_row.h"

/// 增減表 of a government unit: every addition, value change and decrease of the period item by item, by
/// category, with a row for the depreciation of each depreciable category.
namespace vurevidi::government {

/// The rows of the work table, in the order in which they print: land, the land improvements' depreciation
/// and their lines, the buildings' depreciation and their lines, then machinery, transport and
/// miscellaneous equipment, each with its depreciation first, and the securities. Reads the register and
/// the snapshots of the period, which the run of the same period must have written.
worksheet::ChangeList changeListOf(DataRoot& root, const depreciation::IndexedRegister& assets, Period period,
                                   depreciation::PeriodMode mode);

/// A printed line: a row of the list, or a total of it.
struct ChangeLine : worksheet::ListedChange {
    /// Blank on a row of the list; "小計" after each category and "合計" at the end.
    Text 行;

    Fields fields() const;
};

/// The list with the subtotal of each category after its rows and the total of all at the end. A subtotal
/// counts the depreciation of its category among the decreases.
std::vector<ChangeLine> withTotals(const worksheet::ChangeList& list);

}  // namespace vurevidi::government
