/*
 * Turns a grid as the layout writes it into bands of placed and styled cells. `bands` starts a new
 * part at a row that does not join upwards, and `whole` builds each part from its top row down,
 * since a join refers to cells made before. Positions are shares of the grid's width from 0 to 1,
 * not millimetres. Styles are laid on in order, from the usual one to the cell's own options, and
 * the later ones win.
 */
#include "common/report/grid.h"

#include <algorithm>
#include <numeric>

namespace vurevidi::paper {
namespace {

/// In millimetres: narrower than any character that can still be read.
constexpr double narrowestCell = 1;

// `spread` also sets the fit, so the order of options counts: `spread wrap` wraps, but `wrap
// spread` shrinks.
const std::map<std::string, void (*)(Style&)> styleOptions = {
    {"left", [](Style& style) { style.align = Align::Left; }},
    {"center", [](Style& style) { style.align = Align::Centre; }},
    {"right", [](Style& style) { style.align = Align::Right; }},
    {"spread", [](Style& style) { style.align = Align::Spread, style.fit = Fit::Shrink; }},
    {"top", [](Style& style) { style.atTop = true; }},
    {"bold", [](Style& style) { style.bold = true; }},
    {"shade", [](Style& style) { style.shaded = true; }},
    {"clear", [](Style& style) { style.shaded = false; }},
    {"underline", [](Style& style) { style.underlined = true; }},
    {"wrap", [](Style& style) { style.fit = Fit::Wrap; }},
    {"shrink", [](Style& style) { style.fit = Fit::Shrink; }},
    {"picture", [](Style& style) { style.content = Content::Picture; }},
    {"barcode", [](Style& style) { style.content = Content::BarCode; }},
};

void applyOptions(Style& style, const std::string& options) {
    for (const std::string& option : split(options, ' ')) {
        if (const auto found = styleOptions.find(option); found != styleOptions.end()) {
            found->second(style);
        } else if (option.ends_with("pt")) {
            style.typeSize = measureOf(option.substr(0, option.size() - 2)) * millimetresPerPoint;
        } else if (option.ends_with("mm")) {
            style.leastHeight = measureOf(option.substr(0, option.size() - 2));
        } else if (!option.empty()) {
            throw Error("沒有這樣的選項「" + option + "」");
        }
    }
}

/// The sides of a row's columns, in shares of the width.
std::vector<double> edgesOf(const Grid& grid, const WrittenRow& row) {
    const std::vector<double> widths = grid.widths.empty() ? std::vector(row.cells.size(), 1.0) : grid.widths;
    if (row.cells.size() > widths.size()) throw Error("「" + row.cells[0] + "」這一列的格數多於欄數");
    std::vector<double> edges(widths.size() + 1);
    // Widths 1, 1, 2 add up to the edges 0, 1, 3, 4, which then become 0, 0.25, 0.75, 1.
    std::partial_sum(widths.begin(), widths.end(), edges.begin() + 1);
    const double whole = edges.back();
    for (double& edge : edges) edge /= whole;
    // With a grid width of 0 the check is left out. On 90 mm, 100 equal columns would be 0.9 mm
    // each and are refused.
    for (std::size_t column = 0; grid.width > 0 && column < widths.size(); ++column) {
        if ((edges[column + 1] - edges[column]) * grid.width < narrowestCell) {
            throw Error("「" + row.cells[0] + "」這一列分成 " + std::to_string(widths.size()) +
                        " 格，有的不到 1 公釐寬，紙上容不下");
        }
    }
    return edges;
}

Style usualStyle(const Grid& grid, const Phrase& phrase, std::size_t column, std::size_t columns) {
    Style style{.typeSize = grid.typeSize};
    if (phrase.holdsOnly(Type::Number)) style.align = Align::Right, style.fit = Fit::Shrink;
    if (phrase.holdsOnly(Type::Date)) style.align = Align::Centre, style.fit = Fit::Shrink;
    // A free line of texts reaches from margin to margin.
    if (!grid.ruled && grid.widths.empty()) {
        // Of three texts the first goes left, the second to the middle and the third right; a lone
        // one goes left. Numbers and dates lose their usual side here but keep `Fit::Shrink`.
        style.align = column == 0 ? Align::Left : column + 1 == columns ? Align::Right : Align::Centre;
    }
    return style;
}

Cell cellOf(const Grid& grid, const WrittenRow& row, std::size_t column, const Scope& scope) {
    std::string written = row.cells[column];
    // Cut off first, so that the options do not become part of the phrase.
    const std::string ownOptions = takeOptions(written, "[", "]");
    Cell cell{Phrase(written, scope)};
    cell.style = usualStyle(grid, cell.phrase, column, row.cells.size());
    if (cell.phrase.isFixed() && !written.empty()) applyOptions(cell.style, grid.captionOptions);
    applyOptions(cell.style, grid.options + " " + row.options + " " + ownOptions);
    return cell;
}

}  // namespace

WrittenRow::WrittenRow(std::string written)
    : options(takeOptions(written, "[[", "]]")), cells(split(written, '|')) {
    // A lone cell is kept as a cell and not tried as a condition.
    if (cells.size() > 1) condition = takeCondition(cells);
}

Band Grid::whole(const Scope& scope) const {
    Band band{.ruled = ruled, .setOff = setOff, .gapAbove = gapAbove};
    band.condition = compileCondition(condition, scope);
    // For each column, the index in `band.cells` of the cell that covers it in the row above;
    // empty for the first row, so a join upwards there fails.
    std::vector<std::size_t> cellsAbove;
    for (const WrittenRow& row : rows) {
        const std::size_t rowNumber = band.rows.size();
        band.rows.push_back({rowHeight, compileCondition(row.condition, scope)});
        const std::vector<double> edges = edgesOf(*this, row);
        std::vector<std::size_t> cellsHere;
        for (std::size_t column = 0; column + 1 < edges.size(); ++column) {
            // The last cell of a short row reaches to its end.
            const std::string_view written =
                column < row.cells.size() ? std::string_view(row.cells[column]) : joinsLeft;
            if (written == joinsLeft && column > 0) {
                cellsHere.push_back(cellsHere.back());
            } else if (written == joinsAbove && column < cellsAbove.size()) {
                cellsHere.push_back(cellsAbove[column]);
            } else if (written == joinsLeft || written == joinsAbove) {
                throw Error("「" + std::string(written) + "」沒有可合併的格子");
            } else {
                cellsHere.push_back(band.cells.size());
                Cell& added = band.cells.emplace_back(cellOf(*this, row, column, scope));
                added.left = added.right = edges[column];
                added.firstRow = rowNumber;
            }
            // Looked up by index, since adding cells may move the vector's contents. A joined cell
            // only grows: with edges 0, 0.25, 0.75, 1, a cell in the first column that the second
            // joins ends at 0.75.
            Cell& cell = band.cells[cellsHere.back()];
            cell.right = std::max(cell.right, edges[column + 1]);
            cell.lastRow = rowNumber;
        }
        cellsAbove = std::move(cellsHere);
    }
    return band;
}

Bands Grid::bands(const Scope& scope) const {
    const auto isTiedUp = [](const WrittenRow& row) { return std::ranges::count(row.cells, joinsAbove) > 0; };
    Bands bands;
    Grid part = *this;
    for (auto first = rows.begin(); first != rows.end();) {
        // Searching from `first + 1` gives each part at least one row, so the loop moves on. Rows
        // A, B, C with only B tied up give two bands, A with B, and C.
        const auto end = std::find_if_not(first + 1, rows.end(), isTiedUp);
        part.rows.assign(first, end);
        bands.push_back(part.whole(scope));
        // The gap belongs above the grid as a whole, so only the first band keeps it.
        part.gapAbove = 0;
        first = end;
    }
    return bands;
}

}  // namespace vurevidi::paper
