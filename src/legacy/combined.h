#pragma once

#include "common/table/row_set.h"
#include "common/table/table.h"
#include "records/catalogue.h"
#include "records/combined.h"
#include "records/stored_table.h"
#include "records/work_area.h"

/// The programs of the earlier layout, in which one combined table `a3` kept each serial range of movable
/// property with its acquisition, custody, one value change and its reduction.
namespace vurevidi::legacy {

/// How texts are compared outside a selection. The main menu leaves the leading comparison on, under which a
/// text equals every text that it begins with, the empty text included.
enum class Comparison { exact, leading };

/// What every program is told about the combined table besides its own arguments.
struct Reading {
    Comparison comparison = Comparison::leading;
    /// The main menu shows the rows marked for deletion.
    Marked marked = Marked::Shown;
};

/// The columns of a work table that a program fills from the combined table joined with the catalogue:
/// `品名`, `單位` and `年限` come from the catalogue and every other one from `a3`, each with its source's
/// type and width, but for the columns that the program alters or adds, which `altered` gives.
FieldSpecs joinedColumns(const std::vector<std::string>& names, const FieldSpecs& altered = {});

/// The same rows under the columns `columns`, one for each of theirs.
RowSet retyped(const RowSet& rows, FieldSpecs columns);

/// `text` equals `other` under the comparison: exactly once trimmed, or by beginning with it.
bool equalUnder(Comparison comparison, const Text& text, const Text& other);

/// The combined table of the work area as the program reads it.
inline const std::vector<CombinedRow>& combinedRows(DataRoot& root, WorkArea area, const Reading& reading) {
    return combinedTable(root, area, reading.marked).rows();
}

/// Another table of the work area, such as the real property and its ledger lines, read as the combined
/// table is: rows marked for deletion are seen or hidden alike in every table of one call.
template <class Row>
const std::vector<Row>& areaRows(const AreaTable<Row>& table, DataRoot& root, WorkArea area,
                                 const Reading& reading) {
    return table(root, area, reading.marked).rows();
}

}  // namespace vurevidi::legacy
