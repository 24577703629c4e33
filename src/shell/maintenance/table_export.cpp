/*
 * Reads the work area's tables as row sets, reshapes them and writes each to a workbook in the
 * folder. Dates are turned into text columns first; the combined table then gains the item names
 * from the catalogue, which itself is written as it stands. The real-property tables are included
 * only for areas that hold real property.
 */
#include "shell/maintenance/table_export.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/sheet/table_workbook.h"
#include "common/table/rows_at.h"
#include "records/combined.h"
#include "records/real.h"

namespace vurevidi::shell {
namespace {

constexpr int dateTextWidth = 10;

// Puts the other fields first and then one text column for each date, in the order of `dates`, so
// that 新日 becomes 新日a at the end. The names in `dates` must be in folded form, since the folded
// field names are compared with them.
RowSet withDatesAsText(const RowSet& rows, const std::vector<std::string>& dates) {
    std::vector<std::string> others;
    for (const FieldSpec& field : rows.fields()) {
        if (std::ranges::find(dates, folded(field.name)) == dates.end()) others.push_back(field.name);
    }
    RowSet result = rows.select(others);
    for (const std::string& date : dates) {
        // The date is selected from `rows`, because `result` no longer has that column. The lambda
        // holds its own selection, which it reads for each row.
        result =
            result.with(FieldSpec::text(date + "a", dateTextWidth),
                        [column = rows.select({date})](std::size_t row) { return column.at(row, 0).text(); });
    }
    return result;
}

/// Rows whose number is not in the catalogue are left out.
RowSet withItemNames(const RowSet& rows, const CatalogueIndex& catalogue) {
    const RowSet numbers = rows.select({"編號"});
    std::vector<std::size_t> known;
    std::vector<Text> names;
    // `known` and `names` grow together, so entry i of both describes row i of the result. If the
    // second of three rows has an unknown number, `known` is {0, 2} and the result's row 1 is the
    // old row 2.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (const CatalogueItem* item = catalogue.find(numbers.at(row, 0).text())) {
            known.push_back(row);
            names.push_back(item->品名);
        }
    }
    return rowsAt(rows, std::move(known))
        .with(namedFields<CatalogueItem>({"品名"}).front(),
              [names = std::move(names)](std::size_t row) { return names[row]; });
}

}  // namespace

void exportTables(DataRoot& root, WorkArea area, const Path& folder) {
    const auto rowsIn = [&](const auto& table) { return root.read(table.path(area)).rows(); };
    const auto write = [&](const auto& table, const RowSet& rows) {
        root.files().replace(root.files().resolve(folder, std::string(table.name) + ".xls"),
                             tableWorkbookBytes(rows));
    };
    const auto writeDated = [&](const auto& table, const std::vector<std::string>& dates) {
        write(table, withDatesAsText(rowsIn(table), dates));
    };

    if (holdsRealProperty(area)) {
        writeDated(landTable, {"a10", "a12日", "b01日", "b071", "b072", "e01"});
        writeDated(improvementTable, {"日期", "廢日"});
        writeDated(buildingTable, {"f05", "f06", "g012", "g071", "g072", "廢日"});
        writeDated(ledgerTable, {"s1"});
    }
    // The names are added after the dates are converted, which makes 品名 the last column.
    const RowSet combined = withDatesAsText(rowsIn(combinedTable), {"新日", "購日", "減日", "移日", "增日"});
    write(combinedTable, withItemNames(combined, CatalogueIndex(catalogueTable(root, area))));
    write(catalogueTable, rowsIn(catalogueTable));
}

}  // namespace vurevidi::shell
