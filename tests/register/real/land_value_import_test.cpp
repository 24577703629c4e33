/*
 * Checks the import of announced land values from a fixed-width text file and from a workbook, run
 * through the registration screen. Both inputs are built to lead to the same adjustments, so they
 * share one check of the ledger and the parcels. Each input line is matched to a parcel by its
 * codes; a usable one books the difference between new and old amount, and the others are only
 * marked in the log. An import that fails as a whole must leave the register's files as they were.
 */
#include "register/real/land_value_import.h"

#include "register/real/estate.h"
#include "register/real/screens/registration_screen.h"

namespace vurevidi::real {
namespace {

using testing::ElementsAre, testing::HasSubstr;

class LandValueImport : public Estate {
protected:
    LandValueImport() {
        // Parcel 0004 repeats the codes of 0001, and 0005 has none.
        addParcel("0004", "0101", 10, 1'000);
        // Stored after 0004, which has the same codes. The import must still pick 0001, so the
        // match does not depend on the order of the rows.
        addParcel("0001", "0101", 100.25_dec, 100'000);
        addParcel("0002", "0102", 50'000, 3'000'000'000);
        addParcel("0003", "0103", 20, 2'000);
        // This brings 0003 to zero area and amount, so a value for its lot has to be marked
        // instead of booked.
        book(schoolLand, "0003", on(113, 1, 1), -20, -2'000, "減損");
        tables.land.append({.編號 = schoolLand, .序 = "0005"});
        addParcel("0006", "0106", 10, 700);
    }

    void addParcel(const Text& serial, const Text& lot, Decimal area, Decimal amount) {
        tables.land.append({.編號 = schoolLand,
                            .序 = serial,
                            .a02a = "M",
                            .a03a = "01",
                            .a04a = "0412",
                            .a05本 = lot,
                            .a05子 = "0000",
                            .a12單 = 997.5_dec});
        book(schoolLand, serial, on(110, 1, 1), area, amount, "增加");
    }

    // Fixed width: 16 characters of codes, the section name filled to 25, the value right-aligned
    // in 11 and a closing 9. A value therefore ends in column 52.
    static std::string line(const std::string& lot, const std::string& value) {
        return "1M010412" + lot + "0000" + Text("青嵐段").paddedRight(25).bytes() +
               Text(value).paddedLeft(11).bytes() + "9\r\n";
    }

    void browse(const char* format) {
        open<RegistrationScreen>();
        click("土地");
        click("公告地價匯入");
        click(format);
        desktop.expectPicker(file);
        click("瀏覽");
    }

    void import(const std::string& outcome) {
        // The two questions and the outcome are queued in the order in which they appear, all
        // before the click.
        expect("請做好備份工作後");
        expect("為了安全起見");
        expect(outcome);
        click("匯入");
    }

    /// What the text file and the workbook of these tests both lead to.
    void expectAdjusted() {
        // The fixture booked six lines, so the adjustments start at index 6. The amount of 0001 is
        // rounded up to 120,501 before 100,000 is taken off, which gives 20,501; 0006 drops from
        // 700 to 0 because its new value is 0.
        const std::vector<std::string> lines = ledger();
        // 100.25 × 1,202 = 120,500.5; 50,000 × 110,000 = 5,500,000,000.
        EXPECT_THAT(
            std::vector(lines.begin() + 6, lines.end()),
            ElementsAre("101010102-0001 1141231 0 20501 增減", "101010102-0002 1141231 0 2500000000 增減",
                        "101010102-0006 1141231 0 -700 增減"));
        EXPECT_EQ(tables.ledger[6].s2, "公告地價調整原地價998");
        EXPECT_EQ(tables.land[1].a12單, 1202);
        EXPECT_EQ(tables.land[1].a12日, on(114, 1, 1));
        // 0004 keeps its old value although its codes match those of the imported line.
        EXPECT_EQ(tables.land[0].a12單, 997.5_dec);
    }

    std::string abnormalMarks() {
        std::string marks;
        for (const LandValueLine& logged : landValueLog(root)) marks += logged.異常 ? '1' : '0';
        return marks;
    }

    test::ScratchFolder inbox;
    const Path file = inbox / "地價.dat";
};

TEST_F(LandValueImport, TextFile) {
    // Only the first and the last two lines are usable. Between them stand an unknown lot, a
    // repeated lot, the reduced parcel, four bad values, a line cut off after its codes, and one
    // with a value but blank codes, which must not match 0005.
    disk().write(file, line("0101", "1202") + line("0999", "5") + line("0101", "7") + line("0103", "9") +
                           line("0102", "") + line("0102", "12x") + line("0102", "-1") +
                           "1M01041201020000\r\n" + line("0102", "99999999999") + std::string(50, ' ') +
                           "12\r\n" + line("0102", "110000") + line("0106", "0"));
    browse("文字檔");
    import("更新完畢");
    expectAdjusted();
    root.closeAll();
    EXPECT_EQ(abnormalMarks(), "011111111100");
    EXPECT_EQ(landValueLog(root)[10].前次金額, 3'000'000'000);
    EXPECT_EQ(landValueLog(root)[10].調整金額, 110'000);

    // The sheet has a row for each parcel still held, so 0003 is missing. 0004 and 0005 are listed
    // with a remark, as no line was applied to them.
    ASSERT_THAT(desktop.viewed, ElementsAre(root.pathOf("auto/114-12-31-0930.xls")));
    EXPECT_EQ(test::python(R"(
import sys, xlrd
b = xlrd.open_workbook(sys.argv[1]); s = b.sheet_by_index(0)
assert b.biff_version == 80
for r in range(s.nrows): print(*[s.cell_value(r, c) for c in (1, 4, 12, 13, 14, 15, 16, 17, 30)], sep='|'))",
                           {desktop.viewed[0]}),
              "序號|段別代號|持分後面積|公告地價|金額|前次公告地價|前次金額|增減金額|備註\n"
              "0001|0412|100.25|1202.0|120501.0|998.0|100000.0|20501.0|\n"
              "0002|0412|50000.0|110000.0|5500000000.0|998.0|3000000000.0|2500000000.0|\n"
              "0004|0412|10.0|997.5|1000.0|997.5|1000.0|0.0|無此筆匯入資料\n"
              "0005|||0.0||0.0||0.0|無此筆匯入資料\n"
              "0006|0412|10.0|0.0|0.0|998.0|700.0|-700.0|\n");

    import("114-12-31-0931.xls");
}

TEST_F(LandValueImport, Workbook) {
    // Row 0 is taken as the heading and the empty row ends the reading, so of ten rows seven are
    // logged and the value for lot 0103 is never reached. Numeric codes match like text filled
    // with zeros (412 as 0412), and 1201.5 is rounded to 1202.
    test::python(R"(
import sys, xlwt
b = xlwt.Workbook(); s = b.add_sheet('a')
rows = [('M', '01', '0412', '01010000', 5), ('M', '01', '0412', '01010000', 1201.5), ('M', '01', '0412', '09990000', 5),
        ('M', '01', '0412', '01010000', 7), ('M', '01', '0412', '01020000', None), ('M', '01', '0412', '01020000', '未定'),
        ('M', 1, 412, 1020000, 110000), ('M', '01', '0412', '01060000', 0), (None,) * 5, ('M', '01', '0412', '01030000', 1)]
for r, row in enumerate(rows):
    for c, value in zip((1, 3, 4, 6, 8), row):
        if value is not None: s.write(r, c, value)
b.save(sys.argv[1]))",
                 {file});
    browse("Excel");
    import("更新完畢");
    expectAdjusted();
    EXPECT_EQ(abnormalMarks(), "0111100");

    // The button that is never shown lists the reduced parcel too.
    find<Button>("review").click();
    const vurevidi::Workbook& review = desktop.workbooks.at(0).book;
    EXPECT_THAT((std::vector{review.at("B4"), review.at("E4"), review.at("R4"), review.at("R2")}),
                ElementsAre("0003", 412, Value(), 20501));
}

TEST_F(LandValueImport, WhatCannotBeImportedChangesNothing) {
    browse("文字檔");
    // Taken after browsing, so that the final comparison covers just the import attempts.
    const auto before = test::filesBelow(root.folder());
    import("地價.dat");
    disk().write(file, xlsBytes({}));
    import("不是文字檔");
    // The first line alone would be a valid change. It must not be saved when the second fails
    // with 50,000 × 999,999,999.
    disk().write(file, line("0101", "1202") + line("0102", "999999999"));
    click("Excel");
    import("地價.dat");

    // The second line's amount is more than a ledger line holds.
    click("文字檔");
    import("s4");

    expect("請做好備份工作後");
    expect("為了安全起見", Answer::Cancel);
    click("匯入");
    type("日期", "");
    // Only this one message is expected: the empty date is reported before the two questions are
    // asked.
    expect("日期");
    click("匯入");
    EXPECT_TRUE(test::filesBelow(root.folder()) == before);

    desktop.expectPicker({});
    click("瀏覽");
    EXPECT_FALSE(isEnabled("匯入"));
}

TEST_F(LandValueImport, PreciousPropertyIsMatchedInItsOwnTables) {
    const RealTables precious(root, WorkArea::Precious);
    precious.land.append(tables.land[1]);
    // The area of 2 gives 2 × 70 = 140, so 40 is booked on top of 100. The general tables hold a
    // parcel with the same codes and must keep their six lines.
    precious.ledger.append({.編號 = schoolLand, .序 = "0001", .s3 = 2, .s4 = 100});
    updateSettings(root, [](Settings& unit) { unit.run = 3; });
    disk().write(file, line("0101", "70"));
    browse("文字檔");
    import("更新完畢");
    EXPECT_EQ(precious.ledger[1].s4, 40);
    EXPECT_EQ(tables.ledger.size(), 6);
}

}  // namespace
}  // namespace vurevidi::real
