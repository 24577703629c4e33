#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sheet/workbook.h"
#include "common/table/row_set.h"
#include "register/real/kind.h"

/// The columns and the totals row of the three list workbooks.
namespace vurevidi::real {

/// One row of a detail list, read by field name.
struct ListedRow {
    const RowSet& rows;
    std::size_t position;

    Value operator[](std::string_view field) const { return rows.at(position, field); }
    Text text(std::string_view field) const { return (*this)[field].text().trimmed(); }
};

using ListCell = std::function<Value(const ListedRow&)>;

struct ListColumn {
    double width;
    const char* heading;
    /// One for each of the item's rows. A single one reaches over all of them.
    std::vector<ListCell> cells;
    /// A column that has one stays on one line, and shrinks where it must. The others wrap.
    std::string format = {};
};

/// A heading over several columns, whose own headings stand below it.
struct ListBand {
    const char* heading = nullptr;
    int firstColumn = 0, lastColumn = 0;
    int subHeadingSize = 0;

    bool covers(int column) const { return firstColumn <= column && column <= lastColumn; }
};

struct ListTotals {
    std::int64_t count = 0;
    Decimal area, amount;
};

/// A figure takes the number format of its column.
struct TotalCell {
    int column;
    Value value;
    CellAlign align = CellAlign::General;
};

struct ListSheet {
    const char* name;
    /// The blanks that bring the title to the middle of the page.
    std::size_t titleIndent;
    /// Where the date and the page number begin; they reach to the last column.
    int dateColumn;
    CellAlign dateAlign;
    int rowsPerItem;
    std::vector<ListColumn> columns;
    ListBand band;
    /// The field that holds an item's area.
    const char* areaField;
    std::function<std::vector<TotalCell>(const ListTotals&)> totals;
    /// 0 for the sheet's default.
    int totalsSize;
};

ListSheet listSheetOf(Kind kind);

}  // namespace vurevidi::real
