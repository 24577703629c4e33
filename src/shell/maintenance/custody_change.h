#pragma once

#include <set>
#include <vector>

#include "records/movable.h"

/// Replaces one using unit, custodian or location by another in all holdings of a work area, or one custodian
/// or person using by another in the software items of the old intangible scheme. It is no transfer: nothing
/// else is written and no voucher follows.
namespace vurevidi::shell {

template <class Row>
struct CustodyChangeOf {
    Text Row::*field = nullptr;
    Text oldValue, newValue;
    /// Unless `narrowedTo` is blank, only the rows that have it in this second field are changed.
    Text Row::*narrowedBy = nullptr;
    Text narrowedTo;

    bool hasOldValue(const Row& row) const { return (row.*field).trimmedEquals(oldValue); }
    bool matches(const Row& row) const {
        return hasOldValue(row) && (narrowedTo.isBlank() || (row.*narrowedBy).trimmedEquals(narrowedTo));
    }
};

/// `&Holding::使用`, `&Holding::保管` or `&Holding::地點`.
using CustodyField = Text Holding::*;
using CustodyChange = CustodyChangeOf<Holding>;

/// The field's values in ascending order. They are also kept as the work table that `exportValueList` writes.
std::vector<Text> buildValueList(DataRoot& root, WorkArea area, CustodyField field);

/// Writes the list that was last built as 一覽.xls in the data root.
void exportValueList(DataRoot& root);

/// What the rows with the old value have in the second field, a blank included, in ascending order.
template <class Row>
std::vector<Text> narrowingValues(const Table<Row>& rows, const CustodyChangeOf<Row>& change) {
    std::set<Text> values;
    for (const Row& row : rows) {
        if (change.hasOldValue(row)) values.insert(row.*change.narrowedBy);
    }
    return {values.begin(), values.end()};
}

/// Reduced holdings and disposed items are changed too.
template <class Row>
void changeCustody(Table<Row>& rows, const CustodyChangeOf<Row>& change) {
    rows.updateIf([&](const Row& row) { return change.matches(row); },
                  [&](Row& row) { row.*change.field = change.newValue; });
}

}  // namespace vurevidi::shell
