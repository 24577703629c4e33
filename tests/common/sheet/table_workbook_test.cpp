/*
 * Checks the Excel 5 workbooks that tableWorkbookBytes makes of a RowSet, by content and by bytes.
 * The fixture writes them to a scratch file for Python's xlrd, a reader independent of this
 * program, to print. Other tests give the same rows typed, straight from a vector of items, and
 * untyped, through a callback for each value, and ask for identical bytes.
 */
#include "common/sheet/table_workbook.h"

#include "common/sheet/xls_reader.h"
#include "support/scratch.h"

namespace vurevidi {
namespace {

struct Item {
    Text 功能, memo;
    Decimal 單價;
    std::int64_t 數量 = 0;
    Date 新日;

    Fields fields() const {
        return {FIELD(功能, 200), MEMO(memo), FIELD(單價, 16, 5), FIELD(數量, 14), FIELD(新日)};
    }
};

class TableWorkbookTest : public testing::Test {
protected:
    /// What a script prints of the workbook `b` and its first sheet `s`; xlrd's own complaints come first.
    std::string readBack(const RowSet& rows, const std::string& script) {
        disk().write(file, tableWorkbookBytes(rows));
        return test::python(
            "import sys, xlrd\nb = xlrd.open_workbook(sys.argv[1])\ns = b.sheet_by_index(0)\n" + script,
            {file});
    }

    test::ScratchFolder folder;
    const Path file = folder / "a.xls";
};

TEST_F(TableWorkbookTest, ValuesKeepTheirTypes) {
    Text essay;
    // In code page 950 this character takes two bytes. Of the 200 only 127 are read back, 254
    // bytes, since a 128th would pass the 255 that a text cell holds.
    for (int nth = 0; nth < 200; ++nth) essay += "會";
    // A text that begins with = must come back as text and not as a formula, and 007 must keep its
    // zeros. Year 89 is 2000, a leap year.
    const RowSet typed = std::vector<Item>{{"=許功蓋", essay, 1234.56789_dec, -7, Date::roc(89, 2, 29)},
                                           {"007", "", 0, 536'870'912, Date()}};
    const RowSet untyped(typed.fields(), typed.size(),
                         [&](std::size_t row, std::size_t field) { return typed.at(row, field); });
    EXPECT_EQ(tableWorkbookBytes(untyped), tableWorkbookBytes(typed));
    EXPECT_EQ(readBack(typed, R"(
print(b.biff_version, b.codepage, s.row_values(0))
print(s.cell_value(1, 0), s.cell_value(1, 1) == '會' * 127, s.row_values(1, 2, 4), list(s.row_types(1)))
print(xlrd.xldate_as_tuple(s.cell_value(1, 4), b.datemode)[:3], s.row_values(2))
)"),
              "50 950 ['功能', 'memo', '單價', '數量', '新日']\n"
              "=許功蓋 True [1234.56789, -7.0] [1, 1, 2, 2, 3]\n"
              "(2000, 2, 29) ['007', '', 0.0, 536870912.0, '']\n");
}

TEST_F(TableWorkbookTest, ChosenColumnsAndMemoryUsedBeforeLeaveTheBytesAsTheyAre) {
    const std::vector<Item> items{{"許功蓋", "", 12.5_dec, 3, Date::roc(114, 1, 31)}, {}};
    const RowSet typed = RowSet::over(items);
    const RowSet untyped(typed.fields(), typed.size(),
                         [&](std::size_t row, std::size_t field) { return typed.at(row, field); });
    const std::vector<std::string> chosen{"新日", "功能", "數量"};
    EXPECT_EQ(tableWorkbookBytes(typed.select(chosen)), tableWorkbookBytes(untyped.select(chosen)));
    // The second argument is memory already full of other bytes; no z of its 1 MiB may show in the
    // result.
    EXPECT_EQ(tableWorkbookBytes(typed, std::string(1 << 20, 'z')), tableWorkbookBytes(untyped));
}

TEST_F(TableWorkbookTest, AnEmptyTableGivesTheFieldNamesAlone) {
    EXPECT_EQ(readBack(std::vector<Item>{}, "print(b.nsheets, s.nrows, s.ncols)"), "1 1 5\n");
}

TEST_F(TableWorkbookTest, StretchesMadeOnThreadsGiveTheBytesOfAWorkbookMadeInOrder) {
    // One row; a sheet of two stretches and a row; a full sheet, whose last stretch is a row short, and a
    // second one of two stretches and a row.
    for (const std::size_t count : {std::size_t(1), std::size_t(2049), std::size_t(16'383 + 2049)}) {
        SCOPED_TRACE(count);
        std::vector<Item> items;
        // Names are missing in every fourth row and dates in every third, so every twelfth row
        // lacks both, and the first 500 quantities are negative.
        for (std::size_t nth = 0; nth < count; ++nth) {
            const auto step = std::int64_t(nth);
            items.push_back({nth % 4 == 0 ? Text() : Text("會" + std::to_string(nth)), "",
                             Decimal::scaled(step * 37, 3), step - 500,
                             nth % 3 == 0 ? Date() : Date::roc(90 + int(nth % 20), 1 + int(nth % 12), 1)});
        }
        const RowSet typed = RowSet::over(items);
        const RowSet untyped(typed.fields(), typed.size(),
                             [&](std::size_t row, std::size_t field) { return typed.at(row, field); });
        EXPECT_EQ(tableWorkbookBytes(typed), tableWorkbookBytes(untyped));
    }
}

// Beyond 15 MB the file lists its sectors in more than one index sector.
TEST_F(TableWorkbookTest, ALargeTableGoesOnToFurtherSheets) {
    // 16,383 rows and the headings fill a sheet, so 32,767 rows give sheets of 16,384, 16,384 and
    // 2 rows.
    std::vector<Item> items(2 * 16'383 + 1, {Text().paddedRight(200, 'x'), Text().paddedRight(255, 'y')});
    // The running number shows a row lost, doubled or moved where one sheet ends and the next
    // begins.
    for (std::size_t nth = 0; nth < items.size(); ++nth) items[nth].數量 = nth;
    EXPECT_EQ(readBack(RowSet::over(items), R"(
print([(s.nrows, s.cell_value(0, 3)) for s in b.sheets()])
print([n for s in b.sheets() for n in s.col_values(3, 1)] == list(range(32767)))
)"),
              "[(16384, '數量'), (16384, '數量'), (2, '數量')]\nTrue\n");
    EXPECT_GT(disk().size(file), 16'000'000u);
    // Row 2 holds quantity 0, so row 16,384, the last of the first sheet, holds 16,382.
    EXPECT_EQ(readFirstSheet(disk(), file).at("D16384"), Value(16'382));
}

}  // namespace
}  // namespace vurevidi
