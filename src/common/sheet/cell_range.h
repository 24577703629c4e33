#pragma once

#include <string>

namespace vurevidi {

/// One cell or a block of cells: "B4", "A2:L3", `{row, column}` or `{top, left, bottom, right}`. Rows and
/// columns count from 1, and both ends belong to the block. Anything that is not on a sheet throws `Error`.
struct CellRange {
    CellRange(int row, int column) : CellRange(row, column, row, column) {}
    CellRange(int top, int left, int bottom, int right);
    CellRange(const char* reference) : CellRange(std::string(reference)) {}
    CellRange(const std::string& reference);

    /// The same block further down, for a page whose cells are written as if it began in row 1.
    CellRange down(int rows) const { return {top + rows, left, bottom + rows, right}; }
    bool isSingle() const { return top == bottom && left == right; }
    /// "B4" or "A2:L3".
    std::string reference() const;

    bool operator==(const CellRange&) const = default;

    int top = 0, left = 0, bottom = 0, right = 0;
};

}  // namespace vurevidi
