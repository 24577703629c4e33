/*
 * Translates between references such as "AB7" and row and column numbers. Parsing reports no
 * failure of its own: what it cannot read becomes a number out of range, which the constructor
 * with four numbers refuses.
 */
#include "common/sheet/cell_range.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "common/value/error.h"

namespace vurevidi {
namespace {

constexpr int lastRow = 1'048'576;
constexpr int lastColumn = 16'384;
constexpr int letters = 26;

CellRange cellOf(std::string_view reference) {
    // Three letters already reach past the last column and cannot overflow. A fourth is left to
    // the row, which then does not parse.
    const std::size_t digits =
        std::min(reference.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::size_t{3});
    const std::string_view columnName = reference.substr(0, digits);
    const char* end = reference.data() + reference.size();
    int row = 0, column = 0;
    for (const char letter : columnName) column = column * letters + letter - 'A' + 1;
    // Digits too many for an int leave the row at 0 as well.
    if (std::from_chars(reference.data() + columnName.size(), end, row).ptr != end) row = 0;
    return {row, column};
}

CellRange blockOf(std::string_view reference) {
    const std::size_t colon = reference.find(':');
    const CellRange first = cellOf(reference.substr(0, colon));
    const CellRange last = colon == reference.npos ? first : cellOf(reference.substr(colon + 1));
    return {first.top, first.left, last.top, last.left};
}

std::string nameOf(int row, int column) {
    std::string name;
    // No letter stands for zero, hence the 1 taken off: 28 gives B, then 27 / 26 = 1 gives A, so
    // "AB".
    for (; column > 0; column = (column - 1) / letters) name.insert(0, 1, char('A' + (column - 1) % letters));
    return name + std::to_string(row);
}

}  // namespace

CellRange::CellRange(int top, int left, int bottom, int right)
    : top(top), left(left), bottom(bottom), right(right) {
    if (top < 1 || left < 1 || bottom < top || right < left || bottom > lastRow || right > lastColumn) {
        throw Error("儲存格「" + reference() + "」不在工作表的範圍內。");
    }
}

CellRange::CellRange(const std::string& reference) : CellRange(blockOf(reference)) {}

std::string CellRange::reference() const {
    return isSingle() ? nameOf(top, left) : nameOf(top, left) + ":" + nameOf(bottom, right);
}

}  // namespace vurevidi
