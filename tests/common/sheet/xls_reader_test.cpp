/*
 * Checks what readFirstSheet makes of xls files written by Python's xlwt, of files of other kinds
 * and of damaged ones. The fixture runs a script that fills the first sheet, saves the workbook
 * and may then rewrite the saved bytes; read() opens the same path. Rows and columns count from 0
 * in the scripts and from 1 in Workbook.
 */
#include "common/sheet/xls_reader.h"

#include <malloc.h>

#include "support/mutation.h"
#include "support/scratch.h"

namespace vurevidi {
namespace {

class XlsReaderTest : public testing::Test {
protected:
    /// Has xlwt write an Excel 97 workbook whose first sheet `s` the script fills.
    void writeWithXlwt(const std::string& fill, const std::string& afterSaving = "") {
        // Both pieces go in at the top level of the script, so they must not be indented;
        // afterSaving still has b and the path in sys.argv[1].
        test::python(
            "import struct, sys, xlwt\nb = xlwt.Workbook()\ns = b.add_sheet('一')\n"
            "b.add_sheet('二').write(0, 0, 'second')\n" +
                fill + "\nb.save(sys.argv[1])\n" + afterSaving,
            {file});
    }
    Workbook read() { return readFirstSheet(disk(), file); }

    const std::string mixedRow =
        "for c, v in enumerate(['0012', '功\\U0001F600é', 1500, -3, 12.34, 0.1 + 0.2, 1.5, 98765432109876, "
        "True]):"
        " s.write(1, c, v)";
    test::ScratchFolder folder;
    const Path file = folder / "地價.xls";
};

TEST_F(XlsReaderTest, ReadsTextsAndExactNumbersOfTheFirstSheet) {
    writeWithXlwt(mixedRow);
    const Workbook book = read();
    std::vector<Value> row;
    for (int column = 1; column <= 9; ++column) row.push_back(book.at({2, column}));
    // The emoji is two UTF-16 units and gives two question marks, é gives one. 0.1 + 0.2 comes
    // back as 0.3, not as 0.30000000000000004, and a truth value as #.
    EXPECT_EQ(row, (std::vector<Value>{"0012", "功???", 1500, -3, 12.34_dec, 0.3_dec, 1.5_dec,
                                       98'765'432'109'876, "#"}));
    EXPECT_EQ(book.at("A1"), Value());
    EXPECT_EQ(book.lastRow(), 2);
}

TEST_F(XlsReaderTest, TextsRunOnOverSeveralRecords) {
    writeWithXlwt(R"(
s.write_rich_text(0, 1, ['土', ('地', xlwt.Font())])
for r in range(3000): s.write(r, 0, ('中正段' if r % 3 else 'lot ') * 3 + str(r)))");
    const Workbook book = read();
    // A text with several fonts is stored with formatting runs behind its characters; unless they
    // are skipped, the texts after it are misread.
    EXPECT_EQ(book.at("B1"), Value("土地"));
    for (int row = 0; row < 3000; ++row) {
        const std::string start = row % 3 != 0 ? "中正段中正段中正段" : "lot lot lot ";
        ASSERT_EQ(book.at({row + 1, 1}), Value(start + std::to_string(row)));
    }
}

// The eight bytes replaced are the formula's result; FF FF at their end marks one that is not a
// number. The new double is as long, so no offset in the file moves.
TEST_F(XlsReaderTest, AFormulaGivesItsLastResult) {
    // xlwt computes nothing, so the result is put in where a spreadsheet program would have stored it.
    writeWithXlwt("s.write(0, 0, xlwt.Formula('1200*2'))", R"(
data = open(sys.argv[1], 'rb').read()
open(sys.argv[1], 'wb').write(data.replace(b'\x03\0\0\0\0\0\xff\xff', struct.pack('<d', 2400), 1)))");
    EXPECT_EQ(read().at("A1"), Value(2400));
}

// A compound file keeps a stream below 4,096 bytes in 64-byte pieces within the mini stream. The
// script lays the saved workbook out that way: 3,000 bytes, say, take 6 sectors and 47 mini
// sectors. Its assertion has xlrd open the result as a check on the layout.
TEST_F(XlsReaderTest, AShortWorkbookIsFoundInTheMiniStream) {
    // Sectors 0 to 2 are the allocation table, the directory and the mini table; the mini stream follows.
    writeWithXlwt("s.write(0, 0, '短')", R"(
import xlrd
data, end = b.get_biff_data(), -2
chain = lambda first, count: list(range(first + 1, first + count)) + [end]
table = lambda links: struct.pack('<128i', *links, *[-1] * (128 - len(links)))
entry = lambda name, kind, child, start, size: struct.pack(
    '<64sHBB3i36xiq', name.encode('utf-16-le'), 2 * len(name) + 2, kind, 1, -1, -1, child, start, size)
sectors = -(-len(data) // 512)
head = open(sys.argv[1], 'rb').read(44) + struct.pack('<117i', 1, 1, 0, 4096, 2, 1, end, 0, 0, *[-1] * 108)
directory = entry('Root Entry', 5, 1, 3, sectors * 512) + entry('Workbook', 2, -1, 0, len(data))
open(sys.argv[1], 'wb').write(head + table([-3, end, end] + chain(3, sectors)) + directory.ljust(512, b'\0') +
                              table(chain(0, -(-len(data) // 64))) + data.ljust(sectors * 512, b'\0'))
assert len(data) < 4096 and xlrd.open_workbook(sys.argv[1]).nsheets == 2)");
    EXPECT_EQ(read().at("A1"), Value("短"));
}

TEST_F(XlsReaderTest, AFarColumnTakesTheRoomOfItsCellsAlone) {
    // One figure in the last column of every row: stored up to the widest column, this took a gigabyte.
    writeWithXlwt("for r in range(65536): s.write(r, 255, r)");
    const std::size_t before = mallinfo2().uordblks;
    const Workbook book = read();
    // The book must still be alive when this second figure is taken. The limit of 32 MiB over
    // 65,536 rows leaves 512 bytes a row.
    const std::size_t taken = mallinfo2().uordblks - before;
    EXPECT_EQ(book.at({65'536, 256}), Value(65'535));
    EXPECT_EQ(book.at({65'536, 255}), Value());
    EXPECT_EQ(book.lastRow(), 65'536);
    EXPECT_LT(taken, 32U << 20);
}

TEST_F(XlsReaderTest, OtherFilesAreRefusedByName) {
    for (const std::string& bytes : {std::string(), std::string("a,b\r\n"), xlsxBytes({})}) {
        disk().write(file, bytes);
        EXPECT_THAT([&] { read(); }, test::failsWith("地價.xls"));
    }
}

TEST_F(XlsReaderTest, DamageEndsInValuesOrAnError) {
    Workbook book;
    for (int row = 1; row <= 40; ++row) book.putRow({row, 1}, {"中正段", row, 0.25_dec});
    writeWithXlwt(mixedRow);
    // Both files are read into the list before the loop starts to overwrite the one on disk.
    for (const std::string& whole : {xlsBytes(book), disk().read(file)}) {
        int refused = 0;
        for (unsigned seed = 0; seed < 2500; ++seed) {
            disk().write(file, test::mutated(whole, seed));
            try {
                read();
            } catch (const Error& error) {
                ASSERT_THAT(error.what(), testing::HasSubstr("地價.xls"));
                ++refused;
            }
        }
        EXPECT_GT(refused, 250);
        EXPECT_LT(refused, 2500);
    }
}

}  // namespace
}  // namespace vurevidi
