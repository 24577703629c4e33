/*
 * Lists the reductions of a period, either as a printed report or as a workbook with category
 * subtotals. Both start from scrappedRows, which joins each reduction with its catalogue item,
 * batch and holding and sorts the result. scrappedList may sort again by custodian, then saves the
 * rows as a work table and reports on that same table. excel_已 keeps the first order, because it
 * needs each category as one unbroken run of rows.
 */
#include "documents/scrapping/scrapped_list.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/value/queries.h"
#include "depreciation/engine/kernels.h"
#include "records/settings.h"

namespace vurevidi::documents {
namespace {

struct ScrappedRow {
    /// The first character of the stored number.
    Text 類;
    Text 編號, 品名, 序1, 序2, 型式;
    std::int64_t 數量 = 0;
    // The reduction's own unit value times its quantity; the holding's present value plays no
    // part.
    Decimal 總價;
    Date 購日;
    int 年限 = 0;
    Text 單位;
    Date 減日;
    Text 使用, 保管;

    Fields fields() const {
        return {FIELD(類, 1),     FIELD(編號, 11), FIELD(品名, 30),    FIELD(序1, 5),  FIELD(序2, 5),
                FIELD(型式, 100), FIELD(數量, 6),  FIELD(總價, 18, 5), FIELD(購日),    FIELD(年限, 2),
                FIELD(單位, 10),  FIELD(減日),     FIELD(使用, 16),    FIELD(保管, 16)};
    }
};

/// By category, day and number.
std::vector<ScrappedRow> scrappedRows(const Movables& movables, Period days) {
    static const Text transferOut = "撥出";
    std::vector<ScrappedRow> rows;
    for (const Reduction& reduction : movables.reductions) {
        if (!days.contains(reduction.減日) || reduction.減因.trimmedEquals(transferOut)) continue;
        const CatalogueItem* item = movables.itemOf(reduction.編號);
        const Batch* batch = movables.batchOf(reduction.inx);
        const auto holding = movables.holdingAt(reduction.編號, reduction.序1.toInt());
        // A reduction whose item, batch or holding is not found is left out without a message, so
        // the totals cover only the rows that could be joined.
        if (!item || !batch || !holding) continue;
        rows.push_back({.類 = reduction.編號.trimmed().left(1),
                        .編號 = reduction.編號.trimmed(),
                        .品名 = item->品名,
                        .序1 = reduction.序1,
                        .序2 = reduction.序2,
                        .型式 = movable::brandAndModel(*batch),
                        .數量 = reduction.數量,
                        .總價 = reduction.單價 * reduction.數量,
                        .購日 = batch->購日,
                        .年限 = batch->年限,
                        .單位 = item->單位,
                        .減日 = reduction.減日,
                        .使用 = movables.holdings[*holding].使用,
                        .保管 = movables.holdings[*holding].保管});
    }
    // The category leads because excel_已 looks for the end of each category with a binary search;
    // another first key would break its subtotals.
    sortBy(rows, &ScrappedRow::類, &ScrappedRow::減日, &ScrappedRow::編號);
    return rows;
}

/// "5年3月", counted by the months alone.
std::string timeInUse(const ScrappedRow& row) {
    // No purchase date leaves the cell blank. Otherwise the day of the month does not count:
    // bought on 31 January 2015 and reduced on 1 April 2020 makes 63 months, which is 5 years and
    // 3 months.
    if (row.購日.isEmpty()) return {};
    const int months = Month(row.減日) - Month(row.購日);
    return std::to_string(months / monthsPerYear) + "年" + std::to_string(months % monthsPerYear) + "月";
}

// Columns count from 1 and must agree with the widths and headings in putHead and with the cells
// in putReduction, which follow the same order.
constexpr int headRow = 3, nameColumn = 4, unitColumn = 5, quantityColumn = 6, valueColumn = 7,
              userColumn = 11, lastColumn = 12;
constexpr int bodySize = 10;

void putHead(Workbook& book, const Movables& movables) {
    constexpr int unitSize = 16, titleSize = 12;
    const Text property = movables.area == WorkArea::General    ? "財產"
                          : movables.area == WorkArea::Precious ? "珍貴財產、不動產"
                                                                : "非消耗品";
    book.setWidths({7.75, 10, 10, 26, 5.5, 5.5, 10, 7.75, 10.88, 6, 12, 12});
    book.put({1, 1, 1, lastColumn}, settings(movables.root).校名.trimmed(),
             {.size = unitSize, .align = CellAlign::Centre});
    book.put({2, 1, 2, lastColumn}, property + "已報廢清冊", {.size = titleSize, .align = CellAlign::Centre});
    book.putRow({headRow, 1},
                {"報廢日期", "編號", "序號", "名稱(型式)", "單位", "數量", "總價", "取得日期", "已使用年月數",
                 "年限", "使用單位", "保管人"},
                {.size = bodySize, .align = CellAlign::Centre});
}

void putReduction(Workbook& book, int line, const ScrappedRow& row, WorkArea area) {
    book.putRow({line, 1},
                {row.減日.rocText(), printedNumber(row.編號, area), row.序1 + " - " + row.序2,
                 row.品名.trimmed() + "(" + row.型式 + ")", row.單位, row.數量, row.總價, row.購日.rocText(),
                 timeInUse(row), row.年限, row.使用, row.保管},
                {.size = bodySize, .shrink = true});
    // Names wrap; dates, numbers and figures stay on one line.
    book.style({line, nameColumn, line, unitColumn}, {.wrap = true});
    book.style({line, userColumn, line, lastColumn}, {.wrap = true});
    book.fitRow(line);
}

// The two sums are written as one run from the quantity column on, so the value column has to stay
// right beside it.
void putTotal(Workbook& book, int line, const Text& caption, std::span<const ScrappedRow> rows) {
    book.put({line, nameColumn}, caption);
    book.putRow({line, quantityColumn}, {sumOf(rows, &ScrappedRow::數量), sumOf(rows, &ScrappedRow::總價)});
    book.style({line, 1, line, lastColumn}, {.size = bodySize});
}

}  // namespace

Report scrappedList(const Movables& movables, Period days, bool byCustodian) {
    std::vector<ScrappedRow> rows = scrappedRows(movables, days);
    if (byCustodian) sortBy(rows, &ScrappedRow::保管);
    // The rows are moved away here, so any sorting has to come before this line.
    const RowSet table = std::move(rows);
    movables.root.saveWorkTable("sql/可報廢", table);
    const std::string period =
        days.start.isEmpty() ? "中華民國 " + days.end.rocText() + " 止" : days.heading();
    return reportOf(movables.root, byCustodian ? "目錄_已報廢人" : "目錄_已報廢", table, {{"年", period}});
}

Workbook excel_已(const Movables& movables, Period days) {
    const std::vector<ScrappedRow> rows = scrappedRows(movables, days);
    Workbook book;
    book.setup = {.landscape = true, .zoom = 80};
    putHead(book, movables);
    int line = headRow;
    for (auto first = rows.begin(); first != rows.end();) {
        const auto last = std::ranges::upper_bound(first, rows.end(), first->類, {}, &ScrappedRow::類);
        for (auto row = first; row != last; ++row) putReduction(book, ++line, *row, movables.area);
        putTotal(book, ++line, "第 " + first->類 + " 類合計：", {first, last});
        first = last;
    }
    // Drawn before the line number moves on to the grand total, which therefore stays outside the
    // frame. Without rows it encloses the headings alone.
    book.frame({headRow, 1, line, lastColumn}, 框_外2內1);

    putTotal(book, ++line, "總    計", rows);
    book.style({line, nameColumn}, {.align = CellAlign::Right, .wrap = true});
    book.style({headRow + 1, quantityColumn, line, valueColumn}, {.format = "##,###,###,##0"});
    return book;
}

}  // namespace vurevidi::documents
