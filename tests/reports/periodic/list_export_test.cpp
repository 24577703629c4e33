/*
 * Checks what is exported from a period's list of increases and decreases: the fixed-width upload
 * file with the records behind it, and the CSV file for a private school's accounts. The fixture
 * enters the property and sets the export folder. Two tests work through the statement screen,
 * which prints the statement first and exports its list afterwards; the other two call uploadList
 * directly. Field values are then read back from the stored upload records.
 */
#include "common/sheet/text_file.h"
#include "records/folders.h"
#include "records/upload_file.h"
#include "reports/periodic/list_upload.h"
#include "reports/periodic/screens/statement_screen.h"
#include "reports/periodic/small_school.h"

namespace vurevidi::periodic {
namespace {

class ListExport : public SmallSchool {
protected:
    // The slash in the code has two fates: the records keep U/7, while the file name gets U_7.
    ListExport() {
        updateSettings(root, [](Settings& stored) { stored.上傳代號 = "U/7"; });
        storeFolder(root, &Settings::上傳, exports.path());
    }

    // An increase and a decrease of land, then the entry, reduction and loss of value of three
    // computers. The halves in the prices bring out the rounding: 3 x 100.5 = 301.5 is uploaded as
    // 302.
    void fill() {
        own(landTable,
            {.編號 = "101010101", .序 = "0001", .品名 = "校地", .a05本 = "1", .a10 = day("90/01/02")});
        book("111/04/01", "增加", 5000, 20.5_dec, "撥入", "預算");
        book("111/04/02", "減損", -5000, -20.5_dec, "撥出", "核一");
        // Has to come before enter, which would otherwise catalogue the number under the default
        // name.
        name("3140101", "電腦", "台");
        enter("3140101", "111/04/03", 100.5_dec, {.補助 = "基金", .型式 = "24\"", .年限 = 4});
        hold({1, 3}, {.使用 = "教務處"});
        reduce({1, 3}, "111/04/04", 90.5_dec, {.減因 = "變賣", .減損 = "閒置"});
        change({1, 3}, "111/04/03", -10, {.增因 = "拆除"});
    }

    /// No clerk can reach these controls.
    void openAndReveal() {
        open<StatementScreen>();
        for (const char* control : {"option3", "export", "上屬單位", "資料別", "指定路徑"})
            widget(control).show();
    }

    /// The figures of the stored records, without their leading zeros.
    std::vector<std::string> uploaded(const std::vector<std::string>& fields) {
        std::vector<std::string> lines;
        for (const UploadRecord& record : root.open<UploadRecord>(uploadRecordTable)) {
            std::string line;
            for (const std::string& field : fields) {
                const Text value = fieldValue(record, field).text();
                // Numbers are stored 19 characters wide, so the width tells them from text; a
                // short code such as 04 keeps its zero.
                line += "|" + (value.size() == 19 ? value.number().toString() : value.utf8());
            }
            // Drops the leading bar. At least one field is needed, since substr(1) throws on an
            // empty line.
            lines.push_back(line.substr(1));
        }
        return lines;
    }

    test::ScratchFolder exports;
};

TEST_F(ListExport, UploadsTheMonthsList) {
    fill();
    // Takes back the folder set by the constructor, so that the export has to ask for one.
    storeFolder(root, &Settings::上傳, std::nullopt);
    openAndReveal();
    EXPECT_FALSE(isEnabled("export"));
    click("option1");
    click("月報表");
    type("開始", "0111/04/01");
    click("開始列印");

    // This click moves the focus to the picks instead of writing a file.
    click("產生「國有財產增減上傳檔案」");
    EXPECT_TRUE(hasFocus("上屬單位"));
    pick("上屬單位", "中部辦公室");
    pick("資料別", "國有校務基金");
    expect("請指定檔案「路徑」");
    click("export");
    desktop.expectPicker(exports.path());
    click("指定路徑");
    expect("上傳檔案製作完");
    click("export");

    ASSERT_THAT(desktop.viewed, ElementsAre(exports / "AS04U_7.TXT"));
    EXPECT_EQ(textFileLines(files.read(desktop.viewed[0])).size(), 5);
    EXPECT_THAT(uploaded({"a1", "a2", "a3", "a4", "a18"}), testing::Each("111|04|U/7|C|B"));
    // Figures carry six implied decimals: 20.5 square metres become 20500000, and 3 x 90.5 =
    // 271.5, rounded to 272, becomes 272000000. The unit price is rounded too, from 100.5 to 101.
    // The reduction of 111/04/04 still carries the purchase date, 1110403.
    EXPECT_THAT(uploaded({"a5", "a8", "a9", "a10", "a11", "a12", "a13", "a14", "a15", "a16", "a19", "a20"}),
                ElementsAre("1010101-01|0|0900102|0|5000000000|00|0|0||預算|20500000|0",
                            "1010101-01|0|0900102|0|0|00|1000000|5000000000|報廢|核一|0|20500000",
                            "3140101-|101000000|1110403|3000000|302000000|04|0|0|||0|0",
                            "3140101-|0|1110403|0|0|04|3000000|272000000|變賣||0|0",
                            "3140101-|0|1110403|0|0|04|0|30000000|||0|0"));
}

TEST_F(ListExport, UploadsAQuarterOfPreciousPropertyInItsOwnFields) {
    chooseArea(WorkArea::Precious);
    fill();
    // The report itself is dropped; building it leaves the list that savedChangeList fetches next.
    statement(1);
    const Path file =
        uploadList(root, savedChangeList(root), {secondQuarter.start, PeriodKind::Quarter, "D", "A"});

    EXPECT_EQ(file, exports / "SH04U_7.TXT");
    EXPECT_THAT(uploaded({"a8", "a10", "a11", "a13", "a14", "a19", "a15", "a9"}),
                ElementsAre("0|0|5000000000|0|0|0|撥入|", "0|0|0|0|0|5000000000|*撥出|",
                            "3000000|302000000|0|0|0|0||", "0|0|0|3000000|272000000|0|變賣|",
                            "0|0|0|0|30000000|0||"));
    // 5000 with six decimals fills 19 digits, and the 57 zeros are three more numbers of that
    // width.
    EXPECT_TRUE(textFileLines(files.read(file))[0].endsWith("0000000005000000000" + std::string(57, '0') +
                                                            Text("撥入").paddedRight(50) + "A"));
}

TEST_F(ListExport, UploadsOnlyNamesForOtherPeriodsAndZerosForAnEmptyList) {
    const ChangeRows list{{.編號 = "314010103AB", .品名 = "電腦", .總價 = 5, .數量 = 1},
                          ChangeRow::placeholder()};
    uploadList(root, list, {secondQuarter.start, PeriodKind::Quarter, "B", "A"});
    // The number gains a hyphen after its seventh character, and the placeholder row of an empty
    // list gets zeros for a number.
    EXPECT_THAT(uploaded({"a4", "a5", "a6", "a8", "a11", "a18"}),
                ElementsAre("B|3140101-03AB|電腦|||A", "B|0000000000000000000000||||"));
    EXPECT_THAT([&] { uploadList(root, list, {}); }, test::failsWith("開始日"));

    chooseArea(WorkArea::NonConsumables);
    // The start date is missing here as well, yet the message names the work area.
    EXPECT_THAT([&] { uploadList(root, list, {}); }, test::failsWith("非消耗品"));
}

TEST_F(ListExport, PostsThePrivateSchoolsList) {
    fill();
    buy("5030101", "111/04/05", 7);
    buy("901010101", "111/04/05", 8);
    openAndReveal();
    click("option3");
    click("月報表");
    type("開始", "0111/04/01");
    click("開始列印");
    expect("「私校會計登帳」檔案製作完畢!!");
    click("匯出「私校會計登帳」CSV 檔案");

    // The quotation mark of the model 24" does not reach the CSV text. The change of value, 3 x
    // -10, is posted as a credit of 30, and 901010101 leaves its account empty.
    EXPECT_EQ(Text::fromBytes(files.read(exports / "私校會計.csv")).utf8(),
              "序,編號,科目,摘要,單位,借,貸,項目\r\n"
              "1,\"1310\",\"\",\"校地(1) 1筆撥入\",\"\",5000,0,\"預算\"\r\n"
              "2,\"1310\",\"\",\"校地(1) 1筆撥出撥出\",\"\",0,5000,\"核一\"\r\n"
              "3,\"1341\",\"\",\"電腦(24) 3台\",\"教務處\",302,0,\"基金\"\r\n"
              "4,\"1341\",\"\",\"電腦(24) 3台閒置\",\"教務處\",0,272,\"\"\r\n"
              "5,\"1341\",\"\",\"電腦(24) 減值拆除\",\"\",0,30,\"\"\r\n"
              "6,\"1350\",\"\",\"品名 1件\",\"\",7,0,\"\"\r\n"
              "7,\"\",\"\",\"品名 1件\",\"\",8,0,\"\"\r\n");

    click("option5");
    click("開始列印");
    EXPECT_EQ(text("export"), "產生「國有財產增減上傳檔案」");
}

}  // namespace
}  // namespace vurevidi::periodic
