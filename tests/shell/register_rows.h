#pragma once

#include "records/movable.h"
#include "records/property_number.h"

namespace vurevidi::test {

/// A holding, a reduction, a value change or a combined row with its key and serials filled in.
template <class Row>
Row onRange(BatchKey batch, const Text& number, SerialRange range, Row row = {}) {
    row.inx = batch;
    row.編號 = number;
    setRange(row, range);
    return row;
}

/// The named fields of every row of a table, each row as one text with `|` between its fields.
inline std::vector<std::string> linesOf(DataRoot& root, std::string_view table,
                                        const std::vector<std::string>& fields) {
    const RowSet rows = root.read(table).rows(Marked::Shown).select(fields);
    std::vector<std::string> lines(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t field = 0; field < fields.size(); ++field)
            lines[row] += (field > 0 ? "|" : "") + rows.at(row, field).text().utf8();
    }
    return lines;
}

}  // namespace vurevidi::test
