#include "shell/maintenance/custody_change.h"

#include <set>

#include "common/sheet/table_workbook.h"
#include "common/value/queries.h"

namespace vurevidi::shell {
namespace {

constexpr auto valueListTable = "sql/x1";

bool hasOldValue(const Holding& holding, const CustodyChange& change) {
    return (holding.*change.field).trimmedEquals(change.oldValue);
}

}  // namespace

std::vector<Text> buildValueList(DataRoot& root, WorkArea area, CustodyField field) {
    const std::vector<Text> values = distinctTexts(holdingTable(root, area), field);
    const Holding sample;
    root.saveWorkTable(valueListTable,
                       RowSet({layoutOf<Holding>().specOf(&sample, &(sample.*field))}, values.size(),
                              [&](std::size_t row, std::size_t) { return values[row]; }));
    return values;
}

void exportValueList(DataRoot& root) {
    root.replaceFile("一覽.xls", tableWorkbookBytes(root.read(valueListTable).rows()));
}

std::vector<Text> narrowingValues(const Table<Holding>& holdings, const CustodyChange& change) {
    std::set<Text> values;
    for (const Holding& holding : holdings) {
        if (hasOldValue(holding, change)) values.insert(holding.*change.narrowedBy);
    }
    return {values.rbegin(), values.rend()};
}

void changeCustody(Table<Holding>& holdings, const CustodyChange& change) {
    const auto matches = [&](const Holding& holding) {
        return hasOldValue(holding, change) &&
               (change.narrowedTo.isBlank() || (holding.*change.narrowedBy).trimmedEquals(change.narrowedTo));
    };
    holdings.updateIf(matches, [&](Holding& holding) { holding.*change.field = change.newValue; });
}

}  // namespace vurevidi::shell
