/*
 * Lays one fund's balance out on a landscape sheet: opening, increase, decrease and closing, each
 * as a count beside a value, with depreciation between the last two. Body works down the block
 * table one row per count line and adds most of what it writes to the total of the column, so the
 * blocks and the securities must be written before the totals. The captions stand at fixed places
 * and are not derived from the blocks, so both tables have to agree row by row. Styles are laid on
 * once the figures are in.
 */
#include <array>
#include <string_view>

#include "depreciation/schoolfund/workbook_parts.h"

namespace vurevidi::schoolfund {
namespace {

using namespace sheet;

// The blocks have 2 + 1 + 6 + 1 + 4 + 2 = 16 lines and so fill rows 8 to 23, right above the
// securities. A line added to a block moves all rows below it, and then these numbers and the
// captions must move too.
constexpr int firstBodyRow = 8, securitiesRow = 24, totalRow = 27, sealRow = 29;

/// The count columns of the opening, increased, decreased and closing figures. Each has its value beside it.
constexpr std::array countColumns{D, F, H, K};

struct CountLine {
    const char* unit;
    std::string_view code;
    // An area is printed but kept out of the column's total, which adds up pieces.
    bool isArea = false;
};

/// A class, with a row for each count or area and its values once.
struct Block {
    std::vector<CountLine> lines;
    // One code for the whole block, as its lines share a single value.
    std::string_view value;
    // Null marks the land block, which gets no figure in column J and has its increase and
    // decrease placed differently.
    Decimal BalanceCells::*depreciation = nullptr;
    // An amount from the settings that is added to the opening and the closing value alone, so it
    // does not change the difference between them.
    Decimal Settings::*adjustment = nullptr;
};

// The order here is the order on the sheet. The six building lines, for instance, fill rows 11 to
// 16, beside three captions of two rows each.
const std::vector<Block> blocks{
    {{{"筆", "11"}, {"頃", "12a", true}}, "1"},
    {{{"個", "111"}}, "111", &BalanceCells::J1},
    {{{"棟", "211"},
      {"平方米", "212", true},
      {"棟", "221"},
      {"平方米", "222", true},
      {"棟", "231"},
      {"平方米", "232", true}},
     "2",
     &BalanceCells::J2},
    {{{"件", "3"}}, "3", &BalanceCells::J3, &Settings::折_機},
    {{{"艘", "41"}, {"架", "42"}, {"輛", "43"}, {"件", "44"}}, "4", &BalanceCells::J4, &Settings::折_交},
    {{{"冊", "51"}, {"件", "52"}}, "5", &BalanceCells::J5, &Settings::折_雜},
};

// A stage's caption spans two columns in row 6 and leaves row 7 to the heads for count and value.
// Depreciation has a value only, so its caption takes both rows.
constexpr std::pair<const char*, const char*> captions[] = {
    {"A6:B7", "分類項目"},
    {"C6:C7", "單位"},
    {"D6:E6", "上期結存"},
    {"F6:G6", "本期增加"},
    {"H6:I6", "本期減少"},
    {"J6:J7", "本期折舊"},
    {"K6:L6", "本期結存"},
    {"A8:B9", "土　(  公  頃  )　地"},
    {"A10:B10", "土　地　改　良　物"},
    {"A11:A16", "房屋建築及設備"},
    {"B11:B12", "辦公房屋"},
    {"B13:B14", "宿　　舍"},
    {"B15:B16", "其　　他"},
    {"A17:B17", "機　械　及　設　備"},
    {"A18:A21", "交通及運輸設備"},
    {"B18", "船"},
    {"B19", "飛　　機"},
    {"B20", "汽(機)車"},
    {"B21", "其　　他"},
    {"A22:A23", "雜項設備"},
    {"B22", "圖　　書"},
    {"B23", "其　　他"},
    {"A24:B24", "有　價　證　券"},
    {"C24", "股"},
    {"A25:B25", "權　　　　　利"},
    {"A26:B26", ""},
    {"A27:B27", "總　　　值"},
};

/// Writes the figures, and keeps the total of each column.
class Body {
public:
    explicit Body(Workbook& book) : book_(book) {}

    // The block's first and last row are fixed before the counts are written, because putCounts
    // moves row_ on.
    void putBlock(const Block& block, const BalanceCells& cells, const Settings& settings) {
        const int top = row_, bottom = top + int(block.lines.size()) - 1;
        for (const CountLine& line : block.lines) putCounts(line, cells);
        for (std::size_t stage = 0; stage < countColumns.size(); ++stage) {
            // Stages 0 and 3 are the balances; 1 and 2 are the increase and the decrease.
            const bool isStock = stage == 0 || stage + 1 == countColumns.size();
            Decimal value = cells.cell(BalanceCells::valueColumns[stage], block.value);
            if (isStock && block.adjustment) value += settings.*block.adjustment;
            // The increase and the decrease of land stand in its upper row.
            const bool isLand = block.depreciation == nullptr;
            // For land the opening value spans rows 8 to 9 while the increase is put in row 8
            // alone. The value column is the one after the count, so D is followed by E.
            put(top, isLand && !isStock ? top : bottom, countColumns[stage] + 1, value);
        }
        if (block.depreciation) put(top, bottom, J, cells.*block.depreciation);
    }

    // Writes to its fixed row without moving row_, but through put, so that the securities enter
    // the totals.
    void putSecurities(const Settings& held) {
        const PrintedLine securities = securitiesLine(held);
        for (std::size_t stage = 0; stage < countColumns.size(); ++stage) {
            put(securitiesRow, securitiesRow, countColumns[stage], securities.counts[stage]);
            put(securitiesRow, securitiesRow, countColumns[stage] + 1, securities.values[stage]);
        }
    }

    // Goes straight to the book, since put would add the totals to themselves. D to L has no gap,
    // so depreciation in J is totalled as well.
    void putTotals() {
        for (int column = D; column <= L; ++column) book_.put({totalRow, column}, totals_[column]);
    }

private:
    void putCounts(const CountLine& line, const BalanceCells& cells) {
        book_.put({row_, C}, line.unit);
        for (std::size_t stage = 0; stage < countColumns.size(); ++stage) {
            const Decimal figure = cells.cell(BalanceCells::countColumns[stage], line.code);
            if (line.isArea) {
                book_.put({row_, countColumns[stage]}, figure);
            } else {
                put(row_, row_, countColumns[stage], figure);
            }
        }
        ++row_;
    }

    // A figure that spans several rows is added to its column once.
    void put(int top, int bottom, int column, Decimal figure) {
        book_.put({top, column, bottom, column}, figure);
        totals_[column] += figure;
    }

    Workbook& book_;
    int row_ = firstBodyRow;
    // Indexed by the column itself, hence L + 1 elements; those before D stay zero and are not
    // printed.
    std::array<Decimal, L + 1> totals_{};
};

void styleTable(Workbook& book) {
    book.style("A6:L28", small);
    book.style("A6:L7", centred);
    book.style("A8:C26", centred);
    book.style("D8:L32", wholeFigure);
    book.style("D8:L27", fitting);
    // The second line of each pair of building lines holds the floor area. Its format with two
    // decimals comes after wholeFigure, which covers the same cells.
    for (const int floorAreaRow : {12, 14, 16}) {
        for (const Column column : countColumns)
            book.style({floorAreaRow, column}, {.format = "##,###,###,##0.00"});
    }
    // These two captions are wider than their column.
    book.style("A11:A16", {.wrap = true});
    book.style("A18:A21", {.wrap = true});
    book.frame("A6:L27", 框_外2內1);
}

}  // namespace

Workbook excel_校務基金_結存表(const BalanceCells& cells, const Settings& settings, const Heading& heading) {
    Workbook book = landscapeBook({10, 10, 6, 7, 12, 7, 12, 7, 12, 12, 7, 12});
    putTitles(book, 2, settings, "國有財產增減結存表", heading);
    book.put("B5:J5", indentedPeriod(heading, 20), small.with(centred));
    book.put("K5:L5", madeOn(heading), small.with(right));
    for (const auto& [place, caption] : captions) book.put(place, caption);
    // These heads go in row 7, straight above the body.
    for (const Column column : countColumns) book.putRow({firstBodyRow - 1, column}, {"數量", "價值"});

    Body body(book);
    for (const Block& block : blocks) body.putBlock(block, cells, settings);
    body.putSecurities(settings);
    body.putTotals();
    styleTable(book);

    if (heading.印) putSeals(book, sealRow, {A, C, E, H, K}, settings);
    // Without a telephone number the caption is left out too.
    book.put("A31:F32", settings.電話.isBlank() ? Text() : "聯絡電話：" + settings.電話);
    return book;
}

}  // namespace vurevidi::schoolfund
