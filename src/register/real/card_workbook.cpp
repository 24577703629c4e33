#include "register/real/card_workbook.h"

#include <algorithm>
#include <map>
#include <span>

#include "register/real/card_cells.h"

namespace vurevidi::real {
namespace {

struct BlockShape {
    std::vector<double> widths;
    std::size_t mostLines;
    /// Rows from the top of the block to its closing section, unless the lines reach further.
    int closingOffset;
    double rowHeight;
};

const std::vector<double> sevenColumns{17, 12.25, 10, 8.13, 11.13, 10, 14.25};
const BlockShape excel_財產卡_土地{
    .widths = sevenColumns, .mostLines = 3, .closingOffset = 44, .rowHeight = 15.6};
const BlockShape excel_財產卡_土改{.widths = {8.8, 12.25, 10, 3.75, 5.63, 1, 11, 15, 13.38},
                                   .mostLines = 5,
                                   .closingOffset = 42,
                                   .rowHeight = 16};
const BlockShape excel_財產卡_建物 = excel_財產卡_土地;

const BlockShape& shapeOf(Kind kind) {
    if (kind == Kind::Land) return excel_財產卡_土地;
    return kind == Kind::Improvement ? excel_財產卡_土改 : excel_財產卡_建物;
}

/// The two title rows get the height that their type needs.
constexpr int titleRows = 2;
/// In percent. The tallest block then fits on its page.
constexpr int printScale = 90;

/// The lines of each block: a run of one item's lines, as many as a block holds.
std::vector<std::span<const CardLine>> blocksOf(std::span<const CardLine> lines, std::size_t mostLines) {
    std::vector<std::span<const CardLine>> blocks;
    while (!lines.empty()) {
        std::size_t count = 1;
        while (count < std::min(mostLines, lines.size()) && keyOf(lines[count]) == keyOf(lines.front()))
            ++count;
        blocks.push_back(lines.first(count));
        lines = lines.subspan(count);
    }
    return blocks;
}

/// Returns the first row below those written.
int write(Workbook& book, int row, const CardRows& rows) {
    for (const CardRow& runs : rows) {
        for (const CardCells& cells : runs) {
            for (const CardCell& cell : cells)
                book.put({row, cell.column, row, std::max(cell.column, cell.lastColumn)}, cell.value,
                         cell.style);
        }
        ++row;
    }
    return row;
}

template <class Card>
Workbook build(const std::vector<Card>& items, Kind kind, std::span<const CardLine> lines,
               const Settings& settings) {
    std::map<ItemKey, const Card*> byKey;
    for (const Card& item : items) byKey.try_emplace(keyOf(item), &item);
    const BlockShape& shape = shapeOf(kind);
    const auto blocks = blocksOf(lines, shape.mostLines);

    Workbook book;
    book.setWidths(shape.widths);
    book.setup.printScale = printScale;
    CardHeading heading{settings, 0, static_cast<int>(blocks.size())};
    int row = 1;
    for (const std::span<const CardLine> block : blocks) {
        const Card& item = *byKey.at(keyOf(block.front()));
        const int top = row;
        ++heading.page;
        row = write(book, top, headerRows(item, heading));
        for (const CardLine& line : block) row = write(book, row, lineRows(line, kind));
        row = write(book, std::max(row, top + shape.closingOffset), closingRows(item));
        for (int title = top; title < top + titleRows; ++title) book.fitRow(title);
        book.setHeights(top + titleRows, row - 1, shape.rowHeight);
        book.breakPageAbove(row);
    }
    return book;
}

}  // namespace

Workbook cardWorkbook(const Cards& cards, const Settings& settings) {
    return std::visit([&](const auto& items) { return build(items, cards.kind(), cards.lines, settings); },
                      cards.items);
}

}  // namespace vurevidi::real
