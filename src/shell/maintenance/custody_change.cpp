/*
 * Gathers the distinct values of one holding field and keeps them as a work table, from which the
 * workbook is written. That table is the only link between the two steps, so the list must be
 * built before it is exported.
 */
#include "shell/maintenance/custody_change.h"

#include "common/sheet/table_workbook.h"
#include "common/value/queries.h"

namespace vurevidi::shell {
namespace {

constexpr auto valueListTable = "sql/x1";

}  // namespace

std::vector<Text> buildValueList(DataRoot& root, WorkArea area, CustodyField field) {
    const std::vector<Text> values = distinctTexts(holdingTable(root, area), field);
    const Holding sample;
    // The single column takes its specification from the chosen field of `Holding`, found by its
    // address within the sample.
    root.saveWorkTable(valueListTable,
                       RowSet({layoutOf<Holding>().specOf(&sample, &(sample.*field))}, values.size(),
                              [&](std::size_t row, std::size_t) { return values[row]; }));
    return values;
}

void exportValueList(DataRoot& root) {
    root.replaceFile("一覽.xls", tableWorkbookBytes(root.read(valueListTable).rows()));
}

}  // namespace vurevidi::shell
