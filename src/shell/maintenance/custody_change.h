#pragma once

#include <vector>

#include "records/movable.h"

/// Replaces one using unit, custodian or location by another in all holdings of a work area. It is no
/// transfer: nothing else is written and no voucher follows.
namespace vurevidi::shell {

/// `&Holding::使用`, `&Holding::保管` or `&Holding::地點`.
using CustodyField = Text Holding::*;

struct CustodyChange {
    CustodyField field = nullptr;
    Text oldValue, newValue;
    /// Unless `narrowedTo` is blank, only the holdings that have it in this second field are changed.
    CustodyField narrowedBy = nullptr;
    Text narrowedTo;
};

/// The field's values in ascending order. They are also kept as the work table that `exportValueList` writes.
std::vector<Text> buildValueList(DataRoot& root, WorkArea area, CustodyField field);

/// Writes the list that was last built as 一覽.xls in the data root.
void exportValueList(DataRoot& root);

/// What the holdings with the old value have in the second field, a blank included, in descending order.
std::vector<Text> narrowingValues(const Table<Holding>& holdings, const CustodyChange& change);

/// Reduced holdings are changed too.
void changeCustody(Table<Holding>& holdings, const CustodyChange& change);

}  // namespace vurevidi::shell
