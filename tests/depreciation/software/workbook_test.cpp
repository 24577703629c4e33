#include "depreciation/software/statements.h"
#include "depreciation/software/stored_register.h"

namespace vurevidi::software {
namespace {

/// Prints the field names of the first sheet, then for each row the named columns: whole numbers without a
/// point, dates as yyyy-mm-dd.
const char* const workbookRows = R"(
import xlrd
book = xlrd.open_workbook(sys.argv[1])
sheet = book.sheet_by_index(0)
def shown(cell):
    if cell.ctype == xlrd.XL_CELL_DATE:
        return '%04d-%02d-%02d' % xlrd.xldate_as_tuple(cell.value, book.datemode)[:3]
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        return '%d' % cell.value if cell.value == int(cell.value) else repr(cell.value)
    return str(cell.value).strip()
names = sheet.row_values(0)
print(','.join(names))
for row in range(1, sheet.nrows):
    cells = {name: shown(sheet.cell(row, column)) for column, name in enumerate(names)}
    print('|'.join(cells[name] for name in sys.argv[2:]))
)";

TEST_F(StoredSoftwareRegister, TheBalanceTableLeavesTheMonthsEntriesInAWorkbookThatAnotherReaderOpens) {
    reduce("00003", "00003", 1, "111/12/10");
    store();
    balanceTableReport(root, day("111/12/15"));

    const std::string read = test::python(
        workbookRows, {root.pathOf(amortisationWorkbookOf(Month(day("111/12/01")))).string(), "表單別",
                       "序號", "來源區分", "數量", "本月數量", "金額", "單價", "殘值", "末月月份", "每月折舊",
                       "本月折舊", "末月折舊", "累計折舊", "購置日期", "入帳日期", "減日", "殘值百分比"});
    // Eleven months from February 111: 25 a copy and 5 for the change of 240 on two copies. A copy keeps 100
    // and ends in January 114 with 25; the change keeps 24 and ends in July 114 with 216 - 41 x 5 = 11. The
    // third copy leaves in December with the 275 that it lost. The change takes the source of its holding.
    EXPECT_EQ(
        read,
        "編號,inx,序號,財產名稱,軟體名稱,廠牌,購置日期,入帳日期,金額,單價,數量,本月數量,本月金額,年限,單位,"
        "殘值,末月月份,每月折舊,本月折舊,末月折舊,累計折舊,表單別,公用區分,來源區分,經費來源,增日,減日,"
        "殘值百分比,單據日期,單據號碼,傳票號碼\n"
        "增加|00001-00002|行政管理|2|0|2000|1000|200|11401|50|50|50|550|2022-01-10|2022-01-20||0.1\n"
        "增加|00003-00003|教學訓輔|1|0|1000|1000|100|11401|25|25|25|275|2022-01-10|2022-01-20||0.1\n"
        "增減|00001-00002|行政管理|0|0|240|120|24|11407|5|5|11|55|2022-02-01|2022-01-20||0.1\n"
        "減損|00003-00003|教學訓輔|-1|0|-1000|1000|0||0|-25|0|-275|2022-01-10|2022-01-20|2022-12-10|0\n");
}

TEST(SoftwareWorkbook, IsNamedByTheRocYearAndTheTwoDigitMonth) {
    EXPECT_EQ(amortisationWorkbookOf(Month::roc(111, 12)), "old/111-12無形資產折舊.xls");
    EXPECT_EQ(amortisationWorkbookOf(Month::roc(99, 1)), "old/99-01無形資產折舊.xls");
}

}  // namespace
}  // namespace vurevidi::software
