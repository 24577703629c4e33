/*
 * Keeps one sheet in memory as sparse rows of cells, each with a value, a position in a shared
 * list of looks and a position in the list of merged blocks. Writing goes through `cell`, which
 * makes what it does not find, and reading through `peek`, which changes nothing. Styles and
 * frames both go through `changeLooks`, which never alters a stored look but finds or adds the
 * changed one. Heights and reached columns are worked out from the values, looks and widths stored
 * so far, so those have to be in place first.
 */
#include "common/sheet/workbook.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "common/value/code_page.h"

namespace vurevidi {
namespace {

constexpr double lineHeightPerPoint = Workbook::defaultHeight / Workbook::defaultSize;
constexpr double tallestRow = 409;

bool hasValue(const Value& value) {
    return value != Value();
}

/// The lines that a text takes in a cell that holds `room` bytes a line. A Chinese character is as wide as
/// two digits, so bytes measure it.
int wrappedLines(std::string_view text, std::size_t room) {
    int lines = 0;
    for (const auto paragraph : std::views::split(text, '\n')) {
        std::string_view rest(paragraph.begin(), paragraph.end());
        do {
            // At least two bytes of room let one character through however narrow the cell is;
            // with less, a double-byte character would never be taken and the loop would not end.
            rest.remove_prefix(cp950::cut(rest, std::max<std::size_t>(room, 2)).size());
            ++lines;
        } while (!rest.empty());
    }
    return std::max(lines, 1);
}

}  // namespace

int CellStyle::points() const {
    return size != 0 ? size : Workbook::defaultSize;
}

// Size 0, `General` and an empty format count as not named. The flags are joined by "or", so a
// later style can set bold, wrap or shrink but cannot take them away.
CellStyle CellStyle::with(const CellStyle& other) const {
    return {other.size != 0 ? other.size : size,
            bold || other.bold,
            other.align != CellAlign::General ? other.align : align,
            wrap || other.wrap,
            other.format.empty() ? format : other.format,
            shrink || other.shrink};
}

void Workbook::put(CellRange cells, Value value, const CellStyle& style) {
    if (value.isDate() && value.isBlank()) value = Value();
    CellStyle needed;
    if (value.isDate() && lookAt(cells).style.format.empty()) needed.format = dateFormat;
    // A line feed shows only in a cell that wraps.
    needed.wrap = value.isText() && value.text().bytes().find('\n') != Text::npos;
    // A figure that is too wide would show as ###.
    needed.shrink = !value.isText();
    // The merge comes before the style and the value because it may throw, and then neither of
    // them has been set.
    merge(cells);
    this->style(cells, needed.with(style));
    cell(cells.top, cells.left).value = std::move(value);
}

void Workbook::putRow(CellRange first, std::vector<Value> values, const CellStyle& style) {
    int column = first.left;
    for (Value& value : values) put({first.top, column++}, std::move(value), style);
}

void Workbook::merge(CellRange cells) {
    const int known = peek(cells.top, cells.left).merge;
    if (cells.isSingle() || (known >= 0 && merges_[known] == cells)) return;
    for (int row = cells.top; row <= cells.bottom; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) {
            // The number is the one that the block gets when it is added below. The loop meets no
            // cell twice, so a cell that already has a number belongs to another block.
            if (std::exchange(cell(row, column).merge, int(merges_.size())) >= 0) {
                throw Error("合併的儲存格「" + cells.reference() + "」與其他合併範圍重疊。");
            }
        }
    }
    merges_.push_back(cells);
}

void Workbook::style(CellRange cells, const CellStyle& style) {
    changeLooks(cells, [&](CellLook& look) { look.style = look.style.with(style); });
}

void Workbook::frame(CellRange cells, const CellFrame& frame) {
    const auto [top, left, bottom, right] = cells;
    // The inner lines go on all four sides first, and the edges then overwrite their own. In a
    // block one column wide both sides are edges, so `betweenColumns` does not show.
    changeLooks(cells, [&](CellLook& look) {
        look.left = look.right = frame.betweenColumns;
        look.top = look.bottom = frame.betweenRows;
    });
    changeLooks({top, left, bottom, left}, [&](CellLook& look) { look.left = frame.left; });
    changeLooks({top, right, bottom, right}, [&](CellLook& look) { look.right = frame.right; });
    changeLooks({top, left, top, right}, [&](CellLook& look) { look.top = frame.top; });
    changeLooks({bottom, left, bottom, right}, [&](CellLook& look) { look.bottom = frame.bottom; });
    redrawFacingLines(cells, frame);
}

void Workbook::redrawFacingLines(CellRange cells, const CellFrame& frame) {
    const auto redraw = [&](int row, int column, CellLine CellLook::*side, CellLine line) {
        // A neighbour without a line on that side is left alone. This also keeps row 0 and column
        // 0 from being created: `peek` gives an untouched cell there, whose lines are `None`.
        if (looks_[peek(row, column).look].*side == CellLine::None) return;
        changeLooks({row, column}, [&](CellLook& look) { look.*side = line; });
    };
    for (int row = cells.top; row <= cells.bottom; ++row) {
        redraw(row, cells.left - 1, &CellLook::right, frame.left);
        redraw(row, cells.right + 1, &CellLook::left, frame.right);
    }
    for (int column = cells.left; column <= cells.right; ++column) {
        redraw(cells.top - 1, column, &CellLook::bottom, frame.top);
        redraw(cells.bottom + 1, column, &CellLook::top, frame.bottom);
    }
}

void Workbook::changeLooks(CellRange cells, const std::function<void(CellLook&)>& change) {
    // Leads from the old position of a look to the new one, so `change` runs once for each
    // distinct look in the block and not once a cell.
    std::map<std::size_t, std::size_t> changed;
    for (int row = cells.top; row <= cells.bottom; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) {
            std::size_t& position = cell(row, column).look;
            const auto [outcome, isFirst] = changed.try_emplace(position);
            if (isFirst) {
                // This is a copy, since cells outside the block may share the stored look, and
                // `looks_` may move when it grows.
                CellLook look = looks_[position];
                change(look);
                const auto [kept, isNew] = lookPositions_.try_emplace(look, looks_.size());
                if (isNew) looks_.push_back(std::move(look));
                outcome->second = kept->second;
            }
            position = outcome->second;
        }
    }
}

void Workbook::setHeights(int firstRow, int lastRow, double points) {
    for (int row = firstRow; row <= lastRow; ++row) heights_[row] = points;
}

double Workbook::fitRow(int row) {
    double height = 0;
    if (row >= 1 && row <= lastRow()) {
        for (const auto& [column, cell] : rows_[row - 1])
            height = std::max(height, heightNeeded(row, column));
    }
    return heights_[row] = height > 0 ? std::min(height, tallestRow) : defaultHeight;
}

/// A block merged over several rows asks its first row for one line only.
double Workbook::heightNeeded(int row, int column) const {
    const Cell& cell = peek(row, column);
    const CellStyle& style = looks_[cell.look].style;
    if (!hasValue(cell.value) && style.size == 0) return 0;
    const int size = style.points();
    const CellRange block = cell.merge >= 0 ? merges_[cell.merge] : CellRange(row, column);
    if (!style.wrap || !cell.value.isText() || block.top != block.bottom) return size * lineHeightPerPoint;

    double width = 0;
    for (int spanned = block.left; spanned <= block.right; ++spanned) width += widthOf(spanned);
    // Widths count digits at the default size, so larger type leaves less room: 20 digits of width
    // at 24 points hold 20 * 12 / 24 = 10 bytes.
    const auto room = static_cast<std::size_t>(width * defaultSize / size);
    return wrappedLines(cell.value.text().rightTrimmed().bytes(), room) * size * lineHeightPerPoint;
}

double Workbook::widthOf(int column) const {
    return column <= std::ssize(widths_) ? widths_[column - 1] : defaultWidth;
}

int Workbook::lastColumnReached() const {
    int last = 0;
    forEachCell([&](int row, int column, const Value& value, std::size_t look) {
        const CellStyle& style = looks_[look].style;
        const bool startsLeft = style.align == CellAlign::General || style.align == CellAlign::Left;
        if (value.isText() && startsLeft && !style.wrap && !style.shrink && peek(row, column).merge < 0) {
            double width = double(value.text().rightTrimmed().size()) * style.points() / defaultSize;
            // With columns 8.38 wide, a text of 20 bytes at 12 points goes on with 11.62 into the
            // second and with 3.24 into the third, where it ends. A neighbour that has a value
            // stops it earlier.
            while (width > widthOf(column) && !hasValue(peek(row, column + 1).value))
                width -= widthOf(column++);
        }
        last = std::max(last, column);
    });
    return last;
}

const Value& Workbook::at(CellRange cell) const {
    return peek(cell.top, cell.left).value;
}

const CellLook& Workbook::lookAt(CellRange cell) const {
    return looks_[peek(cell.top, cell.left).look];
}

void Workbook::forEachCell(const std::function<void(int, int, const Value&, std::size_t)>& visit) const {
    for (int row = 1; row <= lastRow(); ++row) {
        for (const auto& [column, cell] : rows_[row - 1]) {
            if (cell.look != 0 || hasValue(cell.value)) visit(row, column, cell.value, cell.look);
        }
    }
}

// Each row keeps its cells sorted by column, which the searches here and in `peek` rely on. The
// reference holds only until another cell is made, as the vectors may then move.
Workbook::Cell& Workbook::cell(int row, int column) {
    if (row > lastRow()) rows_.resize(row);
    Row& cells = rows_[row - 1];
    // Cells are mostly put from left to right.
    if (cells.empty() || cells.back().first < column) return cells.emplace_back(column, Cell()).second;
    // The last cell is at this column or beyond it, so the search cannot come out at the end of
    // the row.
    const auto at = std::ranges::lower_bound(cells, column, {}, &Row::value_type::first);
    if (at->first == column) return at->second;
    return cells.emplace(at, column, Cell())->second;
}

const Workbook::Cell& Workbook::peek(int row, int column) const {
    static const Cell untouched;
    if (row < 1 || row > lastRow()) return untouched;
    const Row& cells = rows_[row - 1];
    const auto at = std::ranges::lower_bound(cells, column, {}, &Row::value_type::first);
    return at != cells.end() && at->first == column ? at->second : untouched;
}

}  // namespace vurevidi
