#pragma once

#include <compare>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/sheet/cell_range.h"
#include "common/value/value.h"

namespace vurevidi {

/// `General` puts texts on the left and figures on the right.
enum class CellAlign { General, Left, Centre, Right };
enum class CellLine { None, Thin, Medium };

/// How cells look: `{.size = 10, .align = CellAlign::Centre}`. What a style leaves out stays as it was.
/// All cells are set in `Workbook::fontName` and centred vertically.
struct CellStyle {
    /// In points; a cell that is given none has `Workbook::defaultSize`.
    int size = 0;
    bool bold = false;
    CellAlign align = CellAlign::General;
    bool wrap = false;
    /// A number format such as "#,##0.00". A date that has none gets `Workbook::dateFormat`.
    std::string format;
    /// What is too wide for the cell is set smaller, unless it wraps. Figures always shrink.
    bool shrink = false;

    /// The size in force.
    int points() const;
    /// This style with whatever `other` names laid over it.
    CellStyle with(const CellStyle& other) const;
    auto operator<=>(const CellStyle&) const = default;
};

/// The lines around and inside a block. `None` takes a line away.
struct CellFrame {
    CellLine left{}, top{}, bottom{}, right{}, betweenColumns{}, betweenRows{};

    static constexpr CellFrame of(CellLine outer, CellLine inner) {
        return {outer, outer, outer, outer, inner, inner};
    }
};

/// The usual frame of a table: medium lines around it, thin ones inside.
inline constexpr CellFrame 框_外2內1 = CellFrame::of(CellLine::Medium, CellLine::Thin);

/// All that one cell has besides its value.
struct CellLook {
    CellStyle style;
    CellLine left{}, top{}, bottom{}, right{};

    auto operator<=>(const CellLook&) const = default;
};

/// A sheet prints on A4, which holds 784 points of rows upright and 537 in landscape.
struct SheetSetup {
    bool landscape = false;
    /// Of the window, in percent.
    int zoom = 100;
    /// A wide sheet shrinks to the paper's width. For pages that are too tall, the largest scale in percent.
    int printScale = 0;
};

/// A workbook of one sheet, built cell by cell.
///
///     Workbook book;
///     book.setWidths({14, 25, 9});
///     book.put("A1:C1", unitName, {.size = 16, .align = CellAlign::Centre});
///     book.putRow({row, 1}, {item.編號, item.品名, item.總價}, {.size = 10});
///     book.style({2, 3, row, 3}, {.format = "#,##0"});
///     book.frame({2, 1, row, 3}, 框_外2內1);
///
/// A value keeps its type: a text stays a text, whether it holds digits or begins with "=".
class Workbook {
public:
    static constexpr const char* fontName = "新細明體";
    static constexpr const char* dateFormat = "yyyy/mm/dd";
    static constexpr int defaultSize = 12;
    static constexpr double defaultWidth = 8.38;
    static constexpr double defaultHeight = 16.5;

    /// A block of several cells is merged. An empty text or date leaves the cell without a value.
    void put(CellRange cells, Value value, const CellStyle& style = {});
    /// One value a cell, from `first` to the right.
    void putRow(CellRange first, std::vector<Value> values, const CellStyle& style = {});
    /// Throws `Error` when the block overlaps another merged one.
    void merge(CellRange cells);
    void style(CellRange cells, const CellStyle& style);
    /// A line is shared by the cells on both its sides, so the frame drawn last decides it.
    void frame(CellRange cells, const CellFrame& frame);

    /// From column 1 on, in digits of the default font.
    void setWidths(std::vector<double> widths) { widths_ = std::move(widths); }
    /// In points. Other rows get the height that the spreadsheet program chooses.
    void setHeights(int firstRow, int lastRow, double points);
    /// Gives a finished row the height that its fonts and wrapped texts need and returns it in points, for
    /// lists that cut their pages by height. An empty row has `defaultHeight`.
    double fitRow(int row);
    void breakPageAbove(int row) { pageBreaks_.insert(row); }

    /// The value of the block's first cell; an empty text where there is none.
    const Value& at(CellRange cell) const;
    const CellLook& lookAt(CellRange cell) const;
    /// The last row that has a value, a style or a line; 0 on an empty sheet.
    int lastRow() const { return int(rows_.size()); }
    /// The last column that has a cell, or that a text runs over into. Trailing blanks do not count.
    int lastColumnReached() const;
    const std::vector<CellRange>& merges() const { return merges_; }
    const std::vector<double>& widths() const { return widths_; }
    const std::map<int, double>& heights() const { return heights_; }
    /// The rows that begin a page.
    const std::set<int>& pageBreaks() const { return pageBreaks_; }

    /// For the writers: every cell that has a value or a look, row by row, with its position in `looks`.
    void forEachCell(
        const std::function<void(int row, int column, const Value&, std::size_t look)>& visit) const;
    /// The first is that of an untouched cell.
    const std::vector<CellLook>& looks() const { return looks_; }

    SheetSetup setup;

private:
    struct Cell {
        Value value;
        std::size_t look = 0;
        /// The position in `merges_` of the block that the cell lies in, or -1.
        int merge = -1;
    };

    Cell& cell(int row, int column);
    const Cell& peek(int row, int column) const;
    void changeLooks(CellRange cells, const std::function<void(CellLook&)>& change);
    void redrawFacingLines(CellRange cells, const CellFrame& frame);
    double heightNeeded(int row, int column) const;
    double widthOf(int column) const;

    /// The cells that were touched, by column. A sheet read from outside may hold one far to the right.
    using Row = std::vector<std::pair<int, Cell>>;

    std::vector<Row> rows_;
    /// Each look is kept once, however many cells have it.
    std::vector<CellLook> looks_{CellLook{}};
    std::map<CellLook, std::size_t> lookPositions_{{CellLook{}, 0}};
    std::vector<CellRange> merges_;
    std::vector<double> widths_;
    std::map<int, double> heights_;
    std::set<int> pageBreaks_;
};

/// The workbook as an .xlsx file.
std::string xlsxBytes(const Workbook& book);

/// An Excel 5 sheet holds 16,384 rows and texts of 255 bytes in code page 950, and shrinks nothing. An Excel
/// 97 sheet holds 65,536 rows and texts of 255 characters.
enum class XlsFormat { Excel5, Excel97 };

/// The workbook as an .xls file: values, styles, lines and widths, but no merges, heights or page setup. Rows
/// beyond a sheet's go on to further sheets, and longer texts are cut.
std::string xlsBytes(const Workbook& book, XlsFormat format = XlsFormat::Excel5);

}  // namespace vurevidi
