/*
 * Draws a detail list on a sheet, page by page, from the column description of its kind. A running
 * row number and a running height lead the way: an item's cells are put, its rows are finished,
 * and the height then decides whether the page is full. The totals are summed up meanwhile and
 * written right after the last item. A page ends with its frame and the seals; a last page with
 * room left is first filled up with empty rows.
 */
#include "register/real/documents/list_workbook.h"

#include <string>
#include <utility>

#include "register/real/documents/list_sheets.h"
#include "register/real/wording.h"

namespace vurevidi::real {
namespace {

using enum CellLine;

constexpr CellFrame 框_消內線{Medium, Thin, Medium, Medium, None, None};
constexpr CellFrame 框_明細清冊_建物_內容{Medium, Thin, Thin, Medium, Thin, None};
constexpr CellFrame 框_明細清冊_建物_內容1{Medium, Thin, Medium, Medium, Thin, None};
constexpr CellFrame 框_明細清冊_建物_尾 = 框_消內線;

/// In points. A page is full once the rows below its heading block are taller than this.
constexpr double pageHeight = 340;
/// The two rows of column headings together take three lines of text.
constexpr double columnHeadingHeight = 21;
constexpr int itemSize = 8, headingSize = 10, titleSize = 12, unitSize = 16;

// Empty unless seals are wanted and 主會 is 1 or 2; that number chooses the title of the fourth
// signer.
Text sealText(const ListPageTexts& texts) {
    const int accounting = texts.settings.主會;
    if (!texts.withSeals || (accounting != 1 && accounting != 2)) return {};
    const Text gap = "　　　　　　　";
    return "製表" + gap + "覆核" + gap + "主辦財管人員" + gap +
           (accounting == 1 ? "主辦主計人員" : "主辦會計人員") + gap + "　機關首長";
}

/// Writes the list from the top down.
class ListWriter {
public:
    // Keeps only a reference to the texts, which have to outlive the writer.
    ListWriter(Kind kind, const ListPageTexts& texts)
        : sheet_(listSheetOf(kind)), texts_(texts), framesEachItem_(kind == Kind::Building) {
        std::vector<double> widths;
        for (const ListColumn& column : sheet_.columns) widths.push_back(column.width);
        book_.setWidths(std::move(widths));
        book_.setup.landscape = true;
    }

    // Gives the workbook away at the end, so a writer serves for one list. Without items no page
    // is opened, and the workbook has only its widths and page setup.
    Workbook write(const RowSet& items) && {
        bool pageIsOpen = false;
        for (std::size_t position = 0; position < items.size(); ++position) {
            // Opened only when an item is waiting, so a full last page is not followed by an empty
            // one.
            if (!pageIsOpen) openPage();
            writeItem({items, position});
            // Comes before the height is tested, so the totals share the page with the last item
            // even if that takes it past the limit.
            if (position + 1 == items.size()) writeTotals();
            // Tested after the item: at a height of 340 the page takes one more, at 341 it is
            // closed. A page may thus run over by an item and the totals.
            pageIsOpen = height_ <= pageHeight;
            if (!pageIsOpen) closeFullPage();
        }
        if (pageIsOpen) fillLastPage();
        return std::move(book_);
    }

private:
    int lastColumn() const { return int(sheet_.columns.size()); }
    CellRange rows(int first, int last) const { return {first, 1, last, lastColumn()}; }
    void finishRow() { height_ += book_.fitRow(row_++); }

    // For precious property the longer prefix takes the place of the blanks.
    Text title() const {
        if (areaOf(texts_.settings) == WorkArea::Precious) return Text("珍貴財產、不動產") + sheet_.name;
        return std::string(sheet_.titleIndent, ' ') + sheet_.name;
    }

    void openPage() {
        const auto putAtRight = [&](const Text& text) {
            book_.put({row_, sheet_.dateColumn, row_, lastColumn()}, text,
                      {.size = headingSize, .align = sheet_.dateAlign});
        };
        book_.put(rows(row_, row_), texts_.settings.校名.trimmed(),
                  {.size = unitSize, .align = CellAlign::Centre});
        finishRow();
        book_.put({row_, 1, row_, sheet_.dateColumn - 1}, title(),
                  {.size = titleSize, .align = CellAlign::Centre});
        putAtRight("製表日期：" + texts_.today.rocText());
        finishRow();
        const Text& nature = texts_.settings.用;
        book_.put({row_, 1, row_, 3}, nature.isBlank() ? Text() : "財產區分：" + nature, {.size = titleSize});
        putAtRight("頁　　次：第 " + Text::rightAligned(++page_, 3) + " 頁");
        finishRow();
        writeColumnHeadings();
        // Takes back what `finishRow` added for the heading rows.
        height_ = 0;
    }

    void writeColumnHeadings() {
        const CellStyle style{.size = headingSize, .align = CellAlign::Centre, .wrap = true};
        const ListBand& band = sheet_.band;
        const int upper = row_, lower = row_ + 1;
        if (band.heading) book_.put({upper, band.firstColumn, upper, band.lastColumn}, band.heading, style);
        for (int column = 1; column <= lastColumn(); ++column) {
            const char* heading = sheet_.columns[column - 1].heading;
            // Under the band only the lower row is free; elsewhere the heading takes both rows.
            if (band.covers(column)) {
                book_.put({lower, column}, heading, style.with({.size = band.subHeadingSize}));
            } else {
                book_.put({upper, column, lower, column}, heading, style);
            }
        }
        book_.setHeights(upper, lower, columnHeadingHeight);
        if (framesEachItem_) book_.frame(rows(upper, lower), 框_外2內1);
        tableTop_ = upper;
        // Set by hand, since these two rows have a fixed height and do not go through `finishRow`.
        row_ = lower + 1;
    }

    void writeItem(const ListedRow& item) {
        const int first = row_, last = row_ + sheet_.rowsPerItem - 1;
        for (int column = 1; column <= lastColumn(); ++column) {
            const ListColumn& shape = sheet_.columns[column - 1];
            const bool wraps = shape.format.empty();
            const CellStyle style{.size = itemSize, .wrap = wraps, .format = shape.format, .shrink = !wraps};
            for (int row = first; const ListCell& cell : shape.cells) {
                // With two rows from 20 on, a lone cell fills 20 to 21, while two cells take one
                // each.
                book_.put({row, column, shape.cells.size() == 1 ? last : row, column}, cell(item), style);
                ++row;
            }
        }
        if (framesEachItem_) book_.frame(rows(first, last), 框_明細清冊_建物_內容);
        while (row_ <= last) finishRow();
        ++totals_.count;
        totals_.area += item[sheet_.areaField].number();
        totals_.amount += item["s4"].number();
    }

    void writeTotals() {
        for (const TotalCell& cell : sheet_.totals(totals_)) {
            const std::string format = cell.value.isNumber() ? sheet_.columns[cell.column - 1].format : "";
            book_.put({row_, cell.column}, cell.value,
                      {.size = sheet_.totalsSize, .align = cell.align, .format = format, .shrink = true});
        }
        finishRow();
    }

    void closeFullPage() {
        const int last = row_ - 1;
        if (framesEachItem_) {
            book_.frame(rows(last - 1, last), 框_明細清冊_建物_內容1);
        } else {
            // Drawn only now, because the last row of the page was not known before.
            book_.frame(rows(tableTop_, last), 框_外2內1);
        }
        writeSealsBelow(last);
        book_.breakPageAbove(row_);
    }

    /// One empty box reaches from the totals down to where a full page ends.
    void fillLastPage() {
        // A page is still open at the end only after the totals were written, so they stand in the
        // row above.
        const int totalsRow = row_ - 1;
        // This row is not added to the height. With the totals in row 30 and four more rows to
        // fill, `row_` ends at 36, and the table at 35 for buildings and at 34 otherwise.
        book_.fitRow(row_++);
        while (height_ <= pageHeight) finishRow();
        const int last = framesEachItem_ ? row_ - 1 : row_ - 2;
        if (framesEachItem_) {
            book_.frame(rows(totalsRow, last), 框_明細清冊_建物_尾);
        } else {
            book_.frame(rows(tableTop_, last), 框_外2內1);
            // Comes after the page's frame, since these rows lie within that one and are to lose
            // its inner lines.
            book_.frame(rows(totalsRow + 1, last), 框_消內線);
        }
        writeSealsBelow(last);
    }

    /// An empty row lies between the table and the seals.
    void writeSealsBelow(int lastTableRow) {
        // With a table that ends in row 40 the seals stand in row 42, and a next page begins at
        // 43.
        row_ = lastTableRow + 2;
        book_.put({row_++, 1}, sealText(texts_));
    }

    const ListSheet sheet_;
    const ListPageTexts& texts_;
    /// Otherwise one frame is drawn over the whole page.
    const bool framesEachItem_;
    Workbook book_;
    ListTotals totals_;
    /// The next row to write, and the page's first row of column headings.
    int row_ = 1, tableTop_ = 0;
    int page_ = 0;
    double height_ = 0;
};

}  // namespace

Workbook listWorkbook(Kind kind, const RowSet& items, const ListPageTexts& texts) {
    return ListWriter(kind, texts).write(items);
}

}  // namespace vurevidi::real
