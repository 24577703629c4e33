/*
 * Checks the equipment export by entering items and software, writing the workbook and reading it
 * back with a separate program.
 */
#include "reports/periodic/equipment_status.h"

#include "records/old_software.h"
#include "reports/periodic/small_school.h"

namespace vurevidi::periodic {
namespace {

using EquipmentStatus = SmallSchool;

TEST_F(EquipmentStatus, HasEveryHoldingAndSoftwareLotInUse) {
    name("314010103AB", "電腦", "臺");
    // With no purchase date this item is still exported, its dates blank; the 503 item below gets
    // no row.
    buy("5040101", "", 5);
    buy("5030101", "110/01/01", 5);
    enter("314010103AB", "120/01/01", 100.25_dec,
          {.購日 = day("109/02/29"), .補助 = "基金", .廠牌 = "甲牌", .型式 = "X1", .年限 = 5});
    hold({1, 2}, {.使用 = "教務處", .保管 = "林老師", .地點 = "機房"});
    hold({3, 3});
    // Dates do not limit the export: both changes count, 100.25 + 10 - 0.5 = 109.75, and unit 3 is
    // left out for its reduction in year 130.
    change({1, 3}, "121/01/01", 10);
    change({1, 2}, "122/01/01", -0.5_dec);
    reduce({3, 3}, "130/01/01", 110.25_dec);
    softwareTitles.write(root, {{.編號 = "0001", .名稱 = "文書", .功能 = "排版"}});
    // Lots come out in order of 序, not as written. The one with a 減日 and the one whose title is
    // unknown are dropped.
    softwareItems.write(root, {{.編號 = "0001", .序 = "0002", .總價 = 9},
                               {.編號 = "0001",
                                .序 = "0001",
                                .數量 = 2,
                                .總價 = 101,
                                .購置 = day("110/05/06"),
                                .使用單位 = "圖書館",
                                .保管單位 = "資訊組",
                                .補助 = "補助款",
                                .攤 = 5},
                               {.編號 = "0001", .序 = "0003", .數量 = 1, .減日 = day("111/01/01")},
                               {.編號 = "0002", .序 = "0001", .數量 = 1}});

    exportEquipmentStatus(root);
    // xlrd returns numbers as floats, hence 5.0; its log goes to stderr so that it cannot mix with
    // the compared output. The last date adds the life to the year only, so 2020/02/29 gives
    // 2025/02/29. Software gets 2 years whatever its 攤 says, its price is rounded (101 / 2 gives
    // 51), and a quantity of 0 gives price 0.
    EXPECT_EQ(
        test::python(R"(
import sys, xlrd
sheet = xlrd.open_workbook(sys.argv[1], logfile=sys.stderr).sheet_by_index(0)
for row in range(sheet.nrows): print('|'.join(str(cell) for cell in sheet.row_values(row)))
)",
                     {(root.folder() / "設備現況.xls").string()}),
        "校代碼|校名|財產編號|財產序號|財產名稱|型號|規格|單位|單價|數量|合計|經費來源|使用年限|採購日期|"
        "保管單位|使用單位|存置地點|備註|可報廢日期\n"
        "A1234|青嵐高中|3140101-03AB|00001-00002|電腦|甲牌X1||臺|109.75|2.0|219.5|基金|5.0|2020/02/29|"
        "教務處|林老師|機房||2025/02/29\n"
        "A1234|青嵐高中|5040101-|00001-00001|品名|||件|5.0|1.0|5.0||0.0||||||\n"
        "A1234|青嵐高中|無形資產|80001--0001|文書|排版||套|51.0|2.0|101.0|補助款|2.0|2021/05/06|"
        "資訊組|圖書館|||2023/05/06\n"
        "A1234|青嵐高中|無形資產|80001--0002|文書|排版||套|0.0|0.0|9.0||2.0||||||\n");
}

}  // namespace
}  // namespace vurevidi::periodic
