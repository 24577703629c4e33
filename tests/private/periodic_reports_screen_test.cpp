/*
 * Drives the periodic reports screen as a clerk would: type a period, calculate, choose an option,
 * then print or export. Calculating opens the options, and a change of the dates closes them
 * again. Checks read the printout, the stored balance cells and the files written. Message boxes
 * and folder pickers are announced before the click that brings them up. The register must be
 * filled before calculating, since the screen works from what is stored.
 */
#include "private/screens/periodic_reports_screen.h"

#include "common/sheet/text_file.h"
#include "private/private_school.h"

namespace vurevidi::private_school {
namespace {

using testing::HasSubstr;
using testing::Not;

class PeriodicReports : public PrivateSchool {
protected:
    // Both dates have to be in place before the calculation, since it takes its period from them.
    void calculateQuarter() {
        type("開始日", "0111/04/01");
        type("結束日", "0111/06/30");
        click("個別財產明細計算");
    }
    // Choosing an option prints nothing by itself; the second click does.
    void printOption(const char* option) {
        click(option);
        click("開始列印");
    }
    std::string printedText() { return printed().text(); }
    // Reads the file from the export folder, so it has something to give only after a successful
    // export.
    std::string postings() { return Text::fromBytes(files.read(exports / "私校會計.csv")).utf8(); }
};

// One calculation serves all the options that follow, as long as the dates stay as they are.
TEST_F(PeriodicReports, PrintAQuarterFromTheScreenAndExportItsPostings) {
    fillRegister();
    open<PeriodicReportsScreen>();
    EXPECT_FALSE(isEnabled("結存表") || isEnabled("開始列印") || isEnabled("export"));
    calculateQuarter();

    printOption("結存表");
    EXPECT_TRUE(desktop.prints.back().withDialog);
    // Letters a and b open, c and d add, e and f take away, g and h close, each pair with quantity
    // or area first and value second. Machinery runs 80,001 + 300 - 1,100 = 79,201, and land
    // 1,000,000 + 750,000 - 200,000 = 1,550,000.
    EXPECT_EQ(cellsIn('a'), "11=1 12=500 231=1 3=4 51=7");
    EXPECT_EQ(cellsIn('b'), "1=1000000 2=12000000 3=80001 5=7350");
    EXPECT_EQ(cellsIn('c'), "11=2 12=300 111=1 3=3");
    EXPECT_EQ(cellsIn('d'), "1=750000 111=80000 3=300");
    // The road takes 100 m² of a parcel that stays, so the area falls while the number of parcels
    // does not.
    EXPECT_EQ(cellsIn('e'), "12=100 3=1");
    EXPECT_EQ(cellsIn('f'), "1=200000 3=1100");
    EXPECT_EQ(cellsIn('g'), "11=3 12=700 111=1 231=1 3=6 51=7");
    EXPECT_EQ(cellsIn('h'), "1=1550000 111=80000 2=12000000 3=79201 5=7350");
    // The shares appear in none of the cells above. Their figures stand in category 8 and in the
    // settings, yet they count in the printed closing total.
    EXPECT_EQ(balance("8", "值"), "0|50000|0|50000");
    const Settings stored = settings(root);
    EXPECT_EQ(shown(RowSet::of(stored), {"m11", "m12", "m21", "m22", "m31", "m32"})[0], "0|0|5|50000|0|0");
    // The closing total: 1,550,000 + 80,000 + 12,000,000 + 79,201 + 7,350 and the shares' 50,000.
    for (const char* part : {"青嵐高中", "財產增減結存表", "中華民國 0111/04/01 起至 0111/06/30 止",
                             "1,550,000", "79,201", "13,766,551", "校長"}) {
        EXPECT_THAT(printedText(), HasSubstr(part));
    }
    EXPECT_FALSE(isEnabled("export"));

    printOption("增減明細表");
    // Export opens with the change list and closes again with the next other option.
    EXPECT_TRUE(isEnabled("export"));
    for (const char* part : {"甲款", "乙款", "750,000", "道路徵收"})
        EXPECT_THAT(printedText(), HasSubstr(part));
    expect("「私校會計登帳」檔案製作完畢!!");
    click("匯出「私校會計登帳」CSV 檔案");
    // Increases are debited and decreases credited. The building that was only renamed has no
    // amount and gets no line, and the quotation marks in the model LQ"690" are dropped within the
    // quoted field.
    EXPECT_EQ(postings(),
              "序,編號,科目,摘要,單位,借,貸,項目\r\n"
              "1,\"1310\",\"\",\"校地(道路徵收) 減值\",\"\",0,200000,\"\"\r\n"
              "2,\"1310\",\"\",\"操場(購入) 1筆\",\"\",300000,0,\"甲款\"\r\n"
              "3,\"1310\",\"\",\"操場(購入) 1筆\",\"\",450000,0,\"乙款\"\r\n"
              "4,\"1321\",\"\",\"圍牆(紅磚) 1座\",\"\",80000,0,\"\"\r\n"
              "5,\"1341\",\"\",\"電腦(X1) 減值損壞\",\"教務處\",0,1000,\"校務基金\"\r\n"
              "6,\"1341\",\"\",\"印表機(LQ690) 2台\",\"總務處\",200,0,\"\"\r\n"
              "7,\"1341\",\"\",\"印表機(LQ690) 1台\",\"總務處\",100,0,\"\"\r\n"
              "8,\"1341\",\"\",\"印表機(LQ690) 1台遺失\",\"\",0,100,\"\"\r\n"
              "9,\"\",\"\",\"股票 5張\",\"\",50000,0,\"\"\r\n");

    printOption("財產分類明細");
    EXPECT_FALSE(isEnabled("export"));
    EXPECT_THAT(printedText(), HasSubstr("行政大樓(新建)"));
    EXPECT_THAT(printedText(), Not(HasSubstr("政府補助")));
    // Both boxes are toggled from their first state: the preview comes on, and the seals go off,
    // which takes 校長 out of the next printout.
    click("是否預覽");
    click("是否用印");
    printOption("財產分類明細 (含經費來源)");
    EXPECT_TRUE(desktop.prints.back().previewed);
    EXPECT_THAT(printedText(), HasSubstr("政府補助"));
    EXPECT_THAT(printedText(), HasSubstr("追加款"));
    EXPECT_THAT(printedText(), Not(HasSubstr("校長")));

    expect("檔案製作於「財產明細.xls」!!");
    printOption("製成明細檔案");
    // The file is read back by an independent reader, whose log goes to stderr so that only the
    // cells are compared. Columns are found by their heading. Serial numbers keep their zeros
    // because they are text, while quantities and amounts come back as numbers, such as 1.0.
    EXPECT_EQ(
        test::python(R"(
import sys, xlrd
sheet = xlrd.open_workbook(sys.argv[1], logfile=sys.stderr).sheet_by_index(0)
print(','.join(sheet.row_values(0)))
columns = [sheet.row_values(0).index(name) for name in ('編號', '序1', 'GG', '數量', '總價', '類', '已使用', '單價')]
for row in range(1, sheet.nrows): print('|'.join(str(sheet.cell_value(row, column)) for column in columns))
)",
                     {(root.folder() / "財產明細.xls").string()}),
        "inx,編號,序1,序2,數量,使用,保管,地點,補助,新日,總價,年限,廠牌,型式,品名,單位,新會計,GG,減日,減損,"
        "減核,面,類,已使用,單價\n"
        "9010101|00001|折|1.0|3000.0||5.0|3000.0\n"
        "1010101|0001|折|1.0|1000000.0|1土地|14.0|1000000.0\n"
        "1010101|0001|減|0.0|-200000.0|1土地|14.0|0.0\n"
        "1010102|0001|增|1.0|300000.0|1土地|3.0|300000.0\n"
        "1010102|0002|增|1.0|450000.0|1土地|3.0|450000.0\n"
        "1110101|0001|增|1.0|80000.0|2土地改良物|3.0|80000.0\n"
        "2010101|0001|折|1.0|12000000.0|3房屋建築及設備|9.0|12000000.0\n"
        "2010101|0001||0.0|0.0|3房屋建築及設備|3.0|0.0\n"
        "3140101|00001|折|2.0|50001.0|4機械及設備|4.0|25000.5\n"
        "3140101|00001|減|0.0|-1000.0|4機械及設備|4.0|0.0\n"
        "3140102|00001|增|2.0|200.0|4機械及設備|3.0|100.0\n"
        "3140102|00003|增|1.0|100.0|4機械及設備|3.0|100.0\n"
        "3140102|00003|減|-1.0|-100.0|4機械及設備|3.0|0.0\n"
        "5010101|00001|折|0.0|350.0|6其他設備|5.0|0.0\n"
        "5010101|00004|折|7.0|7000.0|6其他設備|5.0|1000.0\n"
        "8010101|00001|增|5.0|50000.0|8有價證券|3.0|10000.0\n");
}

TEST_F(PeriodicReports, ClosesTheOptionsWhenThePeriodChanges) {
    fillRegister();
    open<PeriodicReportsScreen>();
    calculateQuarter();
    printOption("增減明細表");

    // A new end would print the quarter's table under another heading.
    type("結束日", "0111/05/31");
    EXPECT_FALSE(isEnabled("增減明細表") || isEnabled("export"));
    click("個別財產明細計算");
    EXPECT_TRUE(isEnabled("增減明細表"));
    printOption("結存表");
    // With the end on 31 May the printer lost on 10 June is still there, so machinery closes at
    // 79,201 + 100 = 79,301.
    EXPECT_EQ(cellsIn('h'), "1=1550000 111=80000 2=12000000 3=79301 5=7350");

    // A click on the start date empties both dates and drops the chosen option, so a new period
    // has to be calculated before printing.
    click("開始日");
    EXPECT_EQ(text("開始日") + text("結束日"), "");
    EXPECT_FALSE(isEnabled("結存表") || isChecked("結存表"));
    const std::size_t printouts = desktop.prints.size();
    // With no dates and no option this click only fills in today; the number of printouts stays
    // the same.
    click("開始列印");
    EXPECT_EQ(text("開始日") + "-" + text("結束日"), "0114/12/31-0114/12/31") << "left empty, it is today";
    EXPECT_EQ(desktop.prints.size(), printouts);
    EXPECT_EQ(cellsIn('h'), "") << "every print empties the print record";
    EXPECT_EQ(balanceCells(root)[0].校名.utf8(), "青嵐高中");
}

TEST_F(PeriodicReports, RefusesToExportWithoutAFolder) {
    // The rows are removed and the folder is cleared before the screen opens, because opening it
    // is what puts missing rows back.
    categoryBalances(root).removeIf([](const CategoryBalance& row) { return row.inx >= "8"; });
    storeFolder(root, &Settings::上傳, std::nullopt);
    open<PeriodicReportsScreen>();
    EXPECT_EQ(categoryBalances(root).size(), 18) << "the rows of the securities and the rights come back";
    click("個別財產明細計算");
    EXPECT_EQ(text("開始日") + "-" + text("結束日"), "0114/12/31-0114/12/31");
    printOption("增減明細表");
    // A picker closed without a choice leaves the folder empty. The export then asks for one,
    // moves the focus to the picker's button and writes nothing.
    desktop.expectPicker(std::nullopt);
    click("指定路徑");
    EXPECT_EQ(settings(root).上傳.utf8(), "");
    expect("請指定檔案「路徑」");
    click("匯出「私校會計登帳」CSV 檔案");
    EXPECT_TRUE(hasFocus("指定路徑"));
    EXPECT_FALSE(files.exists(exports / "私校會計.csv"));

    desktop.expectPicker(exports.path());
    click("指定路徑");
    expect("「私校會計登帳」檔案製作完畢!!");
    click("匯出「私校會計登帳」CSV 檔案");
    // The period is the single day filled in by the calculation, and the file still gets its
    // heading.
    EXPECT_EQ(postings(), "序,編號,科目,摘要,單位,借,貸,項目\r\n") << "a period without changes";
}

/// A folder that the settings carry over from another computer is asked for anew, and a write that fails
/// names the file that the clerk asked for, not the draft that is written first.
TEST_F(PeriodicReports, AskAgainForAFolderThatIsNotHereAndNameTheFileThatCouldNotBeWritten) {
    fillRegister();
    // The stored folder does not exist here, so the screen shows it as empty and the export asks
    // for one, as if none had been chosen.
    updateSettings(root, [](Settings& school) { school.上傳 = "A:\\"; });
    open<PeriodicReportsScreen>();
    EXPECT_EQ(text("指定路徑"), "");
    calculateQuarter();
    printOption("增減明細表");
    expect("請指定檔案「路徑」");
    click("匯出「私校會計登帳」CSV 檔案");
    EXPECT_TRUE(hasFocus("指定路徑"));

    desktop.expectPicker(exports.path());
    click("指定路徑");
    // The fault is set after the folder is picked and directly before the export, so that it is
    // the export's write that meets it.
    files.failAfter(0, test::FailingFiles::Fault::Once);
    const std::string file = (exports.path() / "私校會計.csv").string();
    expect("無法寫入「" + file + "」");
    click("匯出「私校會計登帳」CSV 檔案");
    const std::string said = desktop.messages.back().text.toStdString();
    EXPECT_THAT(said, Not(HasSubstr(".new~")));
    EXPECT_THAT(said, HasSubstr("請確認資料夾「" + exports.path().string() + "」存在且可以寫入"));
    EXPECT_FALSE(files.exists(exports.path() / "私校會計.csv"));
}

}  // namespace
}  // namespace vurevidi::private_school
