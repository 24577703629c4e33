/*
 * Describes the three list workbooks as data, so that one writer can draw them all. A cell is a
 * function that fetches its value from a row by field name, so the row set handed to the writer
 * needs the fields named for its kind. Columns count from 1 in the order they are listed. The
 * band, the date and the totals refer to them by that number, and have to move along when a column
 * is added or taken out.
 */
#include "register/real/documents/list_sheets.h"

#include "register/real/share.h"
#include "register/real/wording.h"

namespace vurevidi::real {
namespace {

// "@" is the spreadsheet's text format, which keeps a share such as 1/2 from being taken for a
// date.
constexpr const char *asAmount = "##,###,###,##0", *asLandArea = "##,###,###,###.00", *asCode = "@";
constexpr const char* indent = "          ";

// Keeps the pointer, not a copy of the name, so the name has to outlive the cell; string literals
// do.
ListCell field(const char* name) {
    return [name](const ListedRow& row) { return row[name]; };
}

ListCell fixed(Value value) {
    return [value](const ListedRow&) { return value; };
}

// An empty value leaves the cell blank where a 0 would be printed.
Value emptyIfZero(Decimal figure) {
    return figure.isZero() ? Value() : figure;
}

Text countText(const ListTotals& totals, std::size_t width) {
    return Text::rightAligned(totals.count, width) + " 筆";
}

// "0101" and "0002" give "0101-0002"; without a parent number the sub-number stands alone.
Value parcelNumber(const ListedRow& row) {
    const Text parent = row.text("a05本");
    return parent.isBlank() ? row.text("a05子") : parent + "-" + row.text("a05子");
}

Value heldShare(const ListedRow& row) {
    return Share{row["a09子"].as<std::int64_t>(), row["a09母"].as<std::int64_t>()}.written("/", 4);
}

Value measure(const ListedRow& row) {
    return emptyIfZero(row["s3"].number());
}

Value buildingNumber(const ListedRow& row) {
    return row.text("F02_1") + " - " + row.text("F02_2");
}

Value baseParcel(const ListedRow& row) {
    return row.text("H011") + row.text("H012") + row.text("H02");
}

std::vector<TotalCell> landTotals(const ListTotals& totals) {
    return {{2, "合計：", CellAlign::Right},
            {3, indent + countText(totals, 4)},
            {11, totals.area},
            {15, totals.amount}};
}

// A zero area stays blank here, as `measure` leaves it in the rows above.
std::vector<TotalCell> improvementTotals(const ListTotals& totals) {
    return {{1, indent + Text("合  計")},
            {2, indent + countText(totals, 5)},
            {5, emptyIfZero(totals.area)},
            {6, totals.amount}};
}

std::vector<TotalCell> buildingTotals(const ListTotals& totals) {
    return {{2, "合計：" + countText(totals, 4)}, {4, totals.area}, {5, totals.amount}};
}

// The band reaches from the county to the parcel number, columns 4 to 8, and the date takes the
// last two columns.
ListSheet excel_明細清冊_土地() {
    return {.name = "土地明細清冊",
            .titleIndent = 40,
            .dateColumn = 14,
            .dateAlign = CellAlign::General,
            .rowsPerItem = 1,
            .columns = {{10, "財產編號", {field("號")}, asCode},
                        {15.75, "財 產 名 稱", {field("品名")}},
                        {11.88, "財 產 別 名", {field("b08")}},
                        {4.5, "縣市別", {field("a02")}},
                        {5.5, "鄉鎮市區", {field("a03")}},
                        {4.5, "段", {field("a04段")}},
                        {4, "小段", {field("a04小段")}},
                        {6.13, "地別", {parcelNumber}, asCode},
                        {6, "整筆\n面積\n(㎡)", {field("a08")}, asLandArea},
                        {8.13, "權利範圍", {heldShare}, asCode},
                        {9, "權利範\n圍面積\n(㎡)", {field("s3")}, asLandArea},
                        {7, "使用區分", {field("a11使")}},
                        {9, "使用地\n類別", {field("a11編")}},
                        {9, "單價\n(元/㎡ )", {field("a12單")}, "##,###,###,###.0"},
                        {10, "總  價\n(元)", {field("s4")}, asAmount}},
            .band = {"土 地 標 示", 4, 8, 8},
            .areaField = "s3",
            .totals = landTotals,
            .totalsSize = 8};
}

// The empty band starts and ends at 0 and so covers no column, as they count from 1: each heading
// takes both heading rows.
ListSheet excel_明細清冊_土改() {
    return {.name = "土地改良物明細清冊",
            .titleIndent = 50,
            .dateColumn = 6,
            .dateAlign = CellAlign::Right,
            .rowsPerItem = 1,
            .columns = {{14, "財產編號", {field("號")}, asCode},
                        {28, "財 產 名 稱", {field("品名")}},
                        {26, "財 產 別 名", {field("規格")}},
                        {12, "單位", {fixed("平方公尺")}},
                        {14, "計量數", {measure}, "##,###,###,###.##"},
                        {14, "總   價\n(元)", {field("s4")}, asAmount},
                        {12, "主要材質", {field("材質")}}},
            .band = {},
            .areaField = "s3",
            .totals = improvementTotals,
            .totalsSize = 8};
}

// The price has an empty second cell so that it stands in the item's upper row; a lone cell would
// reach over both. The area is F, the held share, not s3. The caller has to select the two zoning
// fields, which not every row set of buildings has.
ListSheet excel_明細清冊_建物() {
    return {.name = "房屋建築及設備明細清冊",
            .titleIndent = 34,
            .dateColumn = 8,
            .dateAlign = CellAlign::General,
            .rowsPerItem = 2,
            .columns = {{22, "財產編號/財產名稱", {field("號"), field("品名")}},
                        {22, "財產別名/房屋門牌", {field("名稱"), field("F01")}},
                        {11.88, "建號", {buildingNumber}},
                        {10, "房屋面積\n(㎡)", {field("F")}, "##,###,###,##0.00"},
                        {12, "房屋總價\n(元)", {field("s4"), fixed({})}, asAmount},
                        {13, "標示", {baseParcel}},
                        {17, "權屬/管理機關", {field("H05"), field("H06")}},
                        {17, "使用區分/使用地類別", {field("a11使"), field("a11編")}}},
            .band = {"坐   落   基   地", 6, 8, 10},
            .areaField = "F",
            .totals = buildingTotals,
            .totalsSize = 0};
}

}  // namespace

// Whatever is neither land nor improvement gets the building sheet.
ListSheet listSheetOf(Kind kind) {
    if (kind == Kind::Land) return excel_明細清冊_土地();
    return kind == Kind::Improvement ? excel_明細清冊_土改() : excel_明細清冊_建物();
}

}  // namespace vurevidi::real
