/*
 * Lays out the land table as a sheet with one row per parcel, joining each to its ledger balance
 * and to the import line that adjusted it, if there is one. A single column list supplies
 * headings, widths, formats and values, so headings and cells cannot drift apart. The record sheet
 * and the other kind share this layout but differ in which parcels appear and in what an
 * unadjusted parcel shows as its earlier values.
 */
#include "register/real/land_value_workbook.h"

#include <map>

#include "common/value/queries.h"
#include "register/real/ledger.h"
#include "register/real/wording.h"

namespace vurevidi::real {
namespace {

// One column as seen from one parcel: the value changes from row to row, while the rest describes
// the column.
struct Column {
    const char* heading;
    double width;
    Value value;
    const char* format = "";
    /// A note wraps, where other texts shrink.
    bool isNote = false;
};

constexpr CellFrame 框 = CellFrame::of(CellLine::Thin, CellLine::Thin);
constexpr const char *asText = "@", *asArea = "#,###,##0.00", *asAmount = "#,###,##0";

/// `books` is null for a parcel without ledger lines, and `line` for one that the import did not adjust.
std::vector<Column> columnsOf(const Land& land, const Balance* books, const LandValueLine* line,
                              LandValueSheet sheet) {
    const bool isRecord = sheet == LandValueSheet::Record;
    // On the record sheet, a parcel that was not adjusted repeats its present value and amount as
    // the earlier ones, with a change of 0. On the other sheet these three cells stay blank.
    const auto unadjusted = [&](const Value& value) { return isRecord ? value : Value(); };
    // A parcel without ledger lines gets a blank cell, not a zero.
    const Value amount = books ? Value(books->amount) : Value();
    // The order of this list is the order of the columns, so inserting an entry moves all that
    // follow. The remark near the end marks parcels without an import line on both sheets.
    return {
        {"財產分類編號", 13.56, land.編號, asText},
        {"序號", 6.13, land.序, asText},
        {"財產名稱", 20.5, land.品名, asText},
        {"登記日期", 9.13, land.a10.rocText(), asText},
        {"段別代號", 9, isRecord ? land.a04a : digitsAsNumber(land.a04a), asText},
        {"段別", 7, land.a04段, asText},
        {"小段", 6.88, land.a04小段, asText},
        {"母地號", 6.88, land.a05本, asText},
        {"子地號", 6.88, land.a05子},
        {"整筆面積", 10, land.a08, asArea},
        {"分子", 5, land.a09子, asText},
        {"分母", 5, land.a09母, asText},
        {"持分後面積", 10, books ? Value(books->area) : Value(), asArea},
        {"公告地價", 8.38, land.a12單, asAmount},
        {"金額", 10.75, amount, asAmount},
        {"前次公告地價", 11.63, line ? line->前次單價 : unadjusted(land.a12單), asAmount},
        {"前次金額", 10.75, line ? line->前次金額 : unadjusted(amount), asAmount},
        {"增減金額", 8, line ? line->計算值 : unadjusted(0), asAmount},
        {"財產別名", 31.38, land.b08},
        {"使用分區", 13, land.a11使},
        {"編定使用種類", 12.75, land.a11編},
        {"權屬", 18, land.a09},
        {"使用單位", 16.63, land.b04},
        {"其他事項", 16, land.mm2.rightTrimmed(), "", true},
        {"地目", 5.38, land.a06},
        {"等則", 5.38, land.a07},
        {"來源", 8, land.b01種},
        {"權狀字號", 26.5, land.a13},
        {"公用區分", 7, land.b02},
        {"其他", 28, land.mm, "", true},
        {"備註", 14, line ? "" : "無此筆匯入資料"},
    };
}

}  // namespace

Workbook landValueWorkbook(const RealTables& tables, const std::vector<LandValueLine>& log,
                           LandValueSheet sheet) {
    const std::map<ItemKey, Balance> balances = balancesByItem(tables.ledger);
    std::map<ItemKey, LandValueLine> adjusted;
    for (const LandValueLine& line : log) {
        // Marked lines adjusted no parcel and are left out, so their parcels count as unadjusted.
        if (!line.異常) adjusted.try_emplace(keyOf(line), line);
    }
    // A copy is sorted, which leaves the order of the land table as it is.
    std::vector<Land> parcels = tables.land.rows();
    sortBy(parcels, keyOf<Land>);

    Workbook book;
    std::vector<double> widths;
    int lastColumn = 0;
    // A blank parcel with null pointers is enough here, since only headings, widths and formats
    // are used. `lastColumn` ends as the number of columns, which the frame needs.
    for (const Column& column : columnsOf({}, nullptr, nullptr, sheet)) {
        widths.push_back(column.width);
        book.put({1, ++lastColumn}, column.heading,
                 {.align = CellAlign::Centre, .format = column.format, .shrink = true});
    }
    book.setWidths(std::move(widths));

    int row = 1;
    for (const Land& land : parcels) {
        const Balance* books = entryOf(balances, keyOf(land));
        // Reduced parcels are skipped on the record sheet only; one without ledger lines is kept.
        // The row number advances after this test, so a skipped parcel leaves no empty row.
        if (books && books->reduced && sheet == LandValueSheet::Record) continue;
        ++row;
        int at = 0;
        for (const Column& column : columnsOf(land, books, entryOf(adjusted, keyOf(land)), sheet))
            book.put({row, ++at}, column.value,
                     {.wrap = column.isNote, .format = column.format, .shrink = !column.isNote});
    }
    // `row` is the last row written. With no parcels it is still 1, and the frame encloses just
    // the headings.
    book.frame({1, 1, row, lastColumn}, 框);
    return book;
}

}  // namespace vurevidi::real
