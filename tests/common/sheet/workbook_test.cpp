/*
 * Checks the Workbook model in memory, then the files made from it. The first tests cover cell
 * references, the layering of styles, merges, frames and row heights. WorkbookFileTest builds one
 * small book in its constructor, and its tests measure it or write it as xlsx and as both xls
 * formats for openpyxl and xlrd to read back, so a change to the constructor can change what
 * several tests expect.
 */
#include "common/sheet/workbook.h"

#include "support/scratch.h"

namespace vurevidi {
namespace {

TEST(CellRangeTest, ReferencesAndNumbersNameTheSameCells) {
    EXPECT_EQ(CellRange("B4"), CellRange(4, 2));
    // Numbers go first row, first column, last row, last column. AE is 26 + 5 = 31, and rows 2 to
    // 30 move to 12 to 40.
    EXPECT_EQ(CellRange("Z2:AE30").down(10), CellRange(12, 26, 40, 31));
    EXPECT_EQ(CellRange(1, 26, 3, 703).reference(), "Z1:AAA3");
    for (const char* wrong : {"", "4", "B", "B0", "B4x", "B4:A1", "B4:", "AAAA1", "A9999999999"}) {
        EXPECT_THROW(CellRange{wrong}, Error) << wrong;
    }
}

TEST(WorkbookTest, StylesAddUpWhicheverComesFirst) {
    Workbook book;
    book.style("A1:B2", {.size = 10, .format = "#,##0"});
    book.put("B2", 5, {.bold = true});
    book.style("B1:B2", {.size = 8});
    // Members that a later call leaves out keep their earlier value, so the format and the bold
    // outlast size 8. No call asks for shrink: B2 has it from being put, and A2, only styled,
    // lacks it.
    EXPECT_EQ(book.lookAt("B2").style,
              (CellStyle{.size = 8, .bold = true, .format = "#,##0", .shrink = true}));
    EXPECT_EQ(book.lookAt("A2").style, (CellStyle{.size = 10, .format = "#,##0"}));
    EXPECT_EQ(book.at("B2"), Value(5));
    EXPECT_EQ(book.at("Z99"), Value());
}

TEST(WorkbookTest, OverlappingMergesAreRefused) {
    Workbook book;
    book.merge("A1:B2");
    book.put("A1:B2", "again");
    // Merging the same range again changes nothing, but a range that shares only B2 is refused and
    // leaves the list as it was.
    EXPECT_THAT([&] { book.merge("B2:C2"); }, test::failsWith("B2:C2"));
    EXPECT_THAT(book.merges(), testing::ElementsAre(CellRange("A1:B2")));
}

TEST(WorkbookTest, TheLastFrameDecidesASharedLine) {
    using enum CellLine;
    Workbook book;
    book.frame("A1:C4", 框_外2內1);
    book.frame("B2:B3", {.left = Medium, .top = None, .bottom = Thin, .right = Thin});
    const auto lines = [&](CellRange cell) {
        const CellLook& look = book.lookAt(cell);
        return std::vector{look.left, look.top, look.bottom, look.right};
    };
    // Two neighbours share one line: the second frame's top also takes away B1's bottom, and its
    // left makes A3's right medium.
    EXPECT_EQ(lines("B2"), (std::vector{Medium, None, None, Thin}));
    EXPECT_EQ(lines("B1"), (std::vector{Thin, Medium, None, Thin}));
    EXPECT_EQ(lines("A3"), (std::vector{Medium, Thin, Thin, Medium}));
    EXPECT_EQ(book.lastRow(), 4);
}

TEST(WorkbookTest, ARowIsAsTallAsItsTallestCell) {
    Workbook book;
    book.setWidths({4, 4});
    // At size 8 a column of width 4 holds three Chinese characters a line, and a line takes 11 points.
    book.put("A1", "一二三四五六七", {.size = 8});
    // Seven characters at three a line need three lines, 33 points; over both columns of row 3 two
    // lines do.
    book.put("A2", "一二三四五六七", {.size = 8, .wrap = true});
    book.put("A3:B3", "一二三四五六七", {.size = 8, .wrap = true});
    // A line break in the text makes a second line even without wrapping.
    book.putRow("A4", {"一\n二", 1}, {.size = 8});
    std::vector<double> heights;
    for (int row = 1; row <= 5; ++row) heights.push_back(book.fitRow(row));
    EXPECT_THAT(heights, testing::ElementsAre(11, 33, 22, 22, 16.5));
}

class WorkbookFileTest : public testing::Test {
protected:
    WorkbookFileTest() {
        book.setWidths({17, 12.25});
        book.put("A1:C1", "成功國小", {.size = 16, .bold = true, .align = CellAlign::Centre});
        book.putRow("A2", {"=1+1", "00042", Date::roc(114, 12, 31), Date()});
        book.putRow("A3", {99'999'999'999'999, -12.34567_dec}, {.wrap = true, .format = "#,##0.00"});
        book.frame("A2:D3", 框_外2內1);
        book.setHeights(2, 3, 15.6);
        book.breakPageAbove(3);
        book.setup = {.landscape = true, .zoom = 80};
    }

    Workbook book;
    test::ScratchFolder folder;
};

TEST_F(WorkbookFileTest, OpenpyxlReadsTheXlsx) {
    disk().write(folder / "a.xlsx", xlsxBytes(book));
    EXPECT_EQ(test::python(R"(
import openpyxl, sys
s = openpyxl.load_workbook(sys.argv[1]).active
print(s['A1'].value, s['A1'].font.name, s['A1'].font.sz, s['A1'].font.b, s['A1'].alignment.horizontal, s.merged_cells)
print(s['A2'].value, s['A2'].data_type, repr(s['B2'].value), s['C2'].value, s['D2'].value)
print(s['A3'].value, s['B3'].value, s['B3'].number_format, s['B3'].alignment.wrap_text)
print(*(getattr(s['D2'].border, side).style for side in ('left', 'top', 'bottom', 'right')))
print(int(s.column_dimensions['A'].width))
print(s.row_dimensions[1].height, s.row_dimensions[3].height, [b.id for b in s.row_breaks.brk])
print(s.page_setup.orientation, s.page_setup.paperSize, s.sheet_view.zoomScale, s['Z9'].font.name)
)",
                           {folder / "a.xlsx"}),
              "成功國小 新細明體 16.0 True center A1:C1\n"
              "=1+1 s '00042' 2025-12-31 00:00:00 None\n"
              "99999999999999 -12.34567 #,##0.00 True\n"
              "thin medium thin medium\n"
              "17\nNone 15.6 [2]\n"
              "landscape 9 80 新細明體\n");
}

TEST_F(WorkbookFileTest, OnlyTextsThatShowWidenThePrintedArea) {
    EXPECT_EQ(book.lastColumnReached(), 4);
    book.put("D4", Text("短").paddedRight(60));
    // The number in B5 stops this text from running on to the right, and the blanks that pad D4 do
    // not show, so the area still ends at the frame's column D.
    book.put("A5", std::string(99, 'x'));
    book.put("B5", 1);
    EXPECT_EQ(book.lastColumnReached(), 4);
    // 10 of the sheet's digits, in a column of 8.38.
    book.put("D6", std::string(20, 'x'), {.size = 6});
    EXPECT_EQ(book.lastColumnReached(), 5);
}

TEST_F(WorkbookFileTest, XlrdReadsBothXlsFormats) {
    const std::string describe = R"(
import sys, xlrd
b = xlrd.open_workbook(sys.argv[1], formatting_info=True)
s = b.sheet_by_index(0)
look = lambda row, column: b.xf_list[s.cell_xf_index(row, column)]
font, lines = b.font_list[look(0, 0).font_index], look(1, 3).border
print(b.biff_version, s.cell_value(0, 0), font.name, font.height, font.weight, look(0, 0).alignment.hor_align)
print(s.row_values(1), list(s.row_types(1)))
print(*s.row_values(2)[:2], b.format_map[look(2, 1).format_key].format_str, look(2, 1).alignment.text_wrapped)
print(lines.left_line_style, lines.top_line_style, lines.bottom_line_style, lines.right_line_style)
print(s.colinfo_map[0].width // 256, b.sheet_by_index(1).cell_value(0, 1))
print(look(1, 2).alignment.shrink_to_fit)
)";
    const auto readBack = [&](XlsFormat format, int firstRowOfSecondSheet) {
        Workbook longer = book;
        // The first row past a sheet's limit, 16,384 rows for Excel 5 and 65,536 for Excel 97,
        // opens a second sheet.
        longer.put({firstRowOfSecondSheet, 2}, "次頁");
        disk().write(folder / "a.xls", xlsBytes(longer, format));
        return test::python(describe, {folder / "a.xls"});
    };
    // xlrd gives the font height in twentieths of a point, 16 * 20 = 320, and weight 700 for bold.
    // Type 6 is an empty cell that carries a format.
    const std::string cells =
        "成功國小 新細明體 320 700 2\n"
        "['=1+1', '00042', 46022.0, ''] [1, 1, 3, 6]\n"
        "99999999999999.0 -12.34567 #,##0.00 1\n"
        "1 2 1 2\n"
        "17 次頁\n";
    // Shrinking to fit has no place in the Excel 5 format, so only Excel 97 gives 1.
    EXPECT_EQ(readBack(XlsFormat::Excel5, 16'385), "50 " + cells + "0\n");
    EXPECT_EQ(readBack(XlsFormat::Excel97, 65'537), "80 " + cells + "1\n");
}

}  // namespace
}  // namespace vurevidi
