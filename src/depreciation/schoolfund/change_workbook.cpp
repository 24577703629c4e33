/*
 * Prints a change list as one sheet divided into pages, with a subtotal after each run of equal
 * class codes and a grand total at the end. ListWriter keeps the position on the sheet: write
 * opens a page when none is open, puts the change and any sums due, and closes the page once its
 * table is high enough. The list must come with equal class codes together and with at least one
 * entry, as an empty one would produce no page.
 */
#include "depreciation/schoolfund/workbook_parts.h"

namespace vurevidi::schoolfund {
namespace {

using namespace sheet;

/// A page ends with the row that takes its table beyond this many points.
constexpr int pageHeight = 340;
/// The rows of a page's head, and of the titles above its column heads.
constexpr int headRows = 6, titleRows = 4;

/// For a head of two lines without a line between them.
constexpr CellFrame 框_消內線{CellLine::Thin, CellLine::Medium, CellLine::Thin, CellLine::Thin};

// Kept once for the current class and once for the whole list. The first two are printed under the
// increase, the others under the decrease.
struct Sums {
    Decimal 數量, 總價, 減數, 減值;

    void add(const Change& change) {
        數量 += change.數量;
        總價 += change.總價;
        減數 += change.減數;
        減值 += change.減值;
    }
};

// Serials 0001 and 0003 print as "-0001~0003" after the number. A second serial that is blank or
// equal to the first is left out.
Text numberOf(const Change& change) {
    if (change.isMarker()) return {};
    const bool isRange = !change.序2.isBlank() && change.序2 != change.序1;
    return change.編號.trimmed() + "-" + change.序1 + (isRange ? "~" + change.序2 : Text());
}

// The brackets appear only if there is a make or a model to put in them.
Text descriptionOf(const Change& change) {
    const Text make = change.廠牌.trimmed() + change.型式.trimmed();
    return change.品名.trimmed() + (make.isBlank() ? Text() : "(" + make + ")");
}

class ListWriter {
public:
    ListWriter(const Settings& settings, const Heading& heading) : settings_(settings), heading_(heading) {}

    // Hands its book away at the end, so a writer serves for one list and is called as a
    // temporary.
    Workbook write(const ChangeList& list) && {
        Sums category, all;
        for (std::size_t at = 0; at < list.size(); ++at) {
            const ListedChange& change = list[at];
            const bool isLast = at + 1 == list.size();
            // The two rows are equal only while no page is open: at the start and after endPage.
            if (row_ == top_) beginPage();
            putChange(change);
            category.add(change);
            all.add(change);
            // The test for the last entry comes first, so that the entry after it is never read.
            if (isLast || list[at + 1].q != change.q) {
                const bool isMarker = change.isMarker();
                putSums(isMarker ? "" : "分類合計",
                        isMarker ? Text("本月無增減") : worksheet::classNameOf(change.q), category);
                category = {};
            }
            if (isLast) putSums("總    計", "", all);
            // Tested once the sums are written, so a class's subtotal stays on the page of its
            // last change, and the table may run past the limit. At exactly 340 points the page
            // goes on.
            if (isLast || height_ > pageHeight) endPage();
        }
        return std::move(book_);
    }

private:
    void beginPage() {
        putTitles(book_, top_, settings_, heading_.頭 ? "國有財產增減月報表" : "財產增減月報表", heading_);
        // For a page that starts at row 1, the date line is row 4, the column heads are rows 5 and
        // 6, and the first change goes in row 7.
        const int dated = top_ + titleRows - 1, upper = dated + 1, lower = upper + 1;
        book_.put({dated, A, dated, B}, madeOn(heading_), small);
        book_.put({dated, C, dated, H}, indentedPeriod(heading_, 18), small.with(centred));
        book_.put({dated, K, dated, L}, " 第 " + Text::zeroLed(++page_, 3) + " 頁", small.with(right));

        book_.put({upper, A, lower, A}, "財產編號");
        // The heads of B and L are two separate cells, one above the other, and endPage gives them
        // a frame of their own.
        book_.put({upper, B}, "財 產 名 稱");
        book_.put({lower, B}, "(品質及規格)");
        book_.put({upper, C, lower, C}, "單位");
        book_.put({upper, D, lower, D}, "單 價");
        book_.put({upper, E, upper, F}, "本期增加");
        book_.putRow({lower, E}, {"數量", "金 額"});
        book_.put({upper, G, lower, G}, "使用年限", {.wrap = true});
        book_.put({upper, H, lower, H}, "取得日期");
        book_.put({upper, I, upper, K}, "本 期 減 少 ");
        book_.putRow({lower, I}, {"數量", "金 額", "報損原因", "備 註"});
        book_.put({upper, L}, "核定機開名稱及文號");
        book_.style({upper, A, lower, L}, small.with(centred));
        row_ = top_ + headRows;
        // Titles and column heads do not count towards the page's height.
        height_ = 0;
    }

    void putChange(const Change& change) {
        // Twelve values for columns A to L, so their order must follow the heads.
        book_.putRow({row_, A}, {numberOf(change), descriptionOf(change), change.單位, change.單價,
                                 change.數量, change.總價, change.年限, change.新日, change.減數, change.減值,
                                 change.減損, change.減核.trimmed()});
        book_.style({row_, D}, wholeFigure);
        for (const Column column : {A, L}) book_.style({row_, column}, {.shrink = true});
        for (const Column column : {B, K}) book_.style({row_, column}, {.wrap = true});
        finishRow();
    }

    void putSums(const Text& caption, const Text& name, const Sums& sums) {
        book_.put({row_, A}, caption, centred);
        book_.put({row_, B}, name, {.shrink = true});
        // The columns between the sums stay empty, as unit prices, service lives and dates have no
        // total.
        book_.putRow({row_, E}, {sums.數量, sums.總價});
        book_.putRow({row_, I}, {sums.減數, sums.減值});
        book_.style({row_, A, row_, J}, {.bold = true});
        finishRow();
    }

    // Must come last for a row: it fits the height to what the row holds by then, adds that to the
    // page and moves on to the next row.
    void finishRow() {
        for (const Column column : {E, F, I, J}) book_.style({row_, column}, wholeFigure);
        for (const Column column : {A, D, E, F, I, J, L}) book_.style({row_, column}, fitting);
        book_.style({row_, A, row_, L}, small);
        height_ += book_.fitRow(row_++);
    }

    void endPage() {
        // If the table ends in row 30, row 31 stays empty, the seals go in 32 and the next page
        // starts at 33. The space is kept even when no seals are printed.
        const int upper = top_ + titleRows, sealRow = row_ + 1;
        book_.frame({upper, A, row_ - 1, L}, 框_外2內1);
        // Follows the frame of the whole table, which would otherwise draw a line between the two
        // head cells again.
        for (const Column column : {B, L}) book_.frame({upper, column, upper + 1, column}, 框_消內線);
        if (heading_.印) {
            putSeals(book_, sealRow, {A, B, E, I, L}, settings_);
            book_.style({sealRow, B}, right);
        }
        // Setting both rows alike is what tells write to begin a new page.
        top_ = row_ = sealRow + 1;
        book_.breakPageAbove(top_);
    }

    const Settings& settings_;
    const Heading& heading_;
    Workbook book_ = landscapeBook({14, 25, 4, 7, 6, 9, 4, 8, 6, 9, 9, 17});
    /// The first row of the page, and the next to be written.
    int top_ = 1, row_ = 1;
    int page_ = 0;
    /// Of the page's table so far, in points.
    double height_ = 0;
};

}  // namespace

Workbook excel_校務基金_增減表(const ChangeList& list, const Settings& settings, const Heading& heading) {
    return ListWriter(settings, heading).write(list);
}

}  // namespace vurevidi::schoolfund
