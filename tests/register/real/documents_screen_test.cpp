/*
 * Drives the documents screen through its buttons and checks which reports it prints, in which
 * layout and order, and which workbooks it writes. The fixture stores two parcels with one ledger
 * line each and opens the screen, so each test starts from the same register. A test makes its
 * choices by clicking; one helper then starts the printing and turns the recorded jobs into short
 * strings, while another runs an export and has Python read the sheet back. Messages have to be
 * announced before the click that raises them.
 */
#include "register/real/screens/documents_screen.h"

#include "register/real/printed_rows.h"

namespace vurevidi::real {
namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;

class RealDocuments : public Estate {
protected:
    // The sections run against the serials (0001 in B, 0002 in A), so a test can tell an order by
    // serial from one by section. The ledger years differ too: a period starting in 114 leaves
    // only 0002, 農場.
    RealDocuments() {
        tables.land.append(
            {.編號 = schoolLand, .序 = "0001", .a04段 = "B", .b02 = "公務用", .b08 = "校本部"});
        tables.land.append({.編號 = schoolLand, .序 = "0002", .a04段 = "A", .b02 = "公務用", .b08 = "農場"});
        book(schoolLand, "0001", on(113, 1, 1), 100, 9000, "增加");
        book(schoolLand, "0002", on(114, 1, 1), 50, 700, "增加");
        open<DocumentsScreen>();
    }

    /// The layout, the copy caption and the output of each print that a button starts.
    std::vector<std::string> printsOf(const char* button = "開始列印") {
        // Earlier jobs are dropped first, so the result holds only what this click started and
        // stays empty when the screen refuses to print.
        desktop.prints.clear();
        click(button);
        std::vector<std::string> prints;
        for (const auto& [document, previewed, withDialog] : desktop.prints) {
            const Report& report = document.report();
            const auto copy = report.variables.find("GG");
            prints.push_back(report.layout +
                             (copy == report.variables.end() ? "" : " " + copy->second.text().utf8()) +
                             (previewed    ? " preview"
                              : withDialog ? ""
                                           : " direct"));
        }
        return prints;
    }

    /// The rows of an exported sheet as xlrd reads them: "column=value", leaving out what is blank or 0.
    std::string exported(const char* option, const std::string& sheet) {
        // Nothing on the screen shows the options.
        widget("houseSheet").show();
        // The export asks for confirmation during the click, so the answer has to be waiting.
        // Python's truth test then drops empty strings and 0.0 but keeps text such as "00000000".
        expect("確認要匯出至excel資料夾中??");
        click(option);
        return test::python(R"(
import sys, xlrd
sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)
for row in range(1, sheet.nrows):
    print(*(f'{name}={value}' for name, value in zip(sheet.row_values(0), sheet.row_values(row)) if value))
)",
                            {root.pathOf("excel/" + sheet + ".xls")});
    }
};

TEST_F(RealDocuments, PrintsOnlyWhatHasAllItsChoices) {
    click("明細清冊");
    // Neither a kind nor a period is chosen yet; after the next click only the period is missing,
    // and still nothing prints.
    EXPECT_THAT(printsOf(), IsEmpty());
    click("土地");
    EXPECT_THAT(printsOf(), IsEmpty());
    type("開始", "0114/01/01");
    EXPECT_THAT(printsOf(), ElementsAre("明細_土地"));
    EXPECT_EQ(text("結束"), "0114/12/31");
    // 校本部 was booked in 113, before the period begins, so only 農場 may appear.
    EXPECT_THAT(printed().text(),
                AllOf(HasSubstr("農場"), Not(HasSubstr("校本部")), Not(HasSubstr("機關首長"))));

    // Choosing the ledger switches to all dates and empties the two date fields filled above.
    // Typing a start date further down switches back.
    click("明細分類帳");
    EXPECT_TRUE(isChecked("全部日期範圍"));
    EXPECT_EQ(text("開始") + text("結束"), "");
    click("是否預覽列印");
    EXPECT_TRUE(hasFocus("開始列印"));
    EXPECT_THAT(printsOf(), ElementsAre("不_明細帳 preview"));

    type("開始", "0113/01/01");
    EXPECT_FALSE(isChecked("全部日期範圍"));
    click("增減半年報表(A3)");
    pick("申報期別", "二");
    click("加印用印位置");
    EXPECT_THAT(printsOf(), ElementsAre("季報_土地 preview"));
    EXPECT_THAT(printed().text(), AllOf(HasSubstr("0114/12/31 止 (第二期)"), HasSubstr("機關首長")));
}

TEST_F(RealDocuments, EveryKindPrintsItsOwnItemsUntilTheyAreReduced) {
    tables.improvements.append({.編號 = court, .序 = "0001", .規格 = "籃球場"});
    tables.buildings.append({.編號 = office, .序 = "0001", .名稱 = "行政樓"});
    click("全部日期範圍");
    // Prints one report for the kind chosen last and tells whether the item's name is on it. The
    // parcel's name must be absent, since each kind prints only its own items.
    const auto shows = [&](const char* report, const char* alias) {
        click(report);
        EXPECT_THAT(printsOf(), testing::SizeIs(1));
        const std::string page = printed().text();
        EXPECT_THAT(page, Not(HasSubstr("校本部")));
        return page.find(alias) != page.npos;
    };
    for (const auto& [kind, number, alias] :
         {std::tuple{"土地改良物", court, "籃球場"}, {"房屋建築及設備", office, "行政樓"}}) {
        click(kind);
        book(number, "0001", on(113, 1, 1), 10, 500, "增加");
        EXPECT_TRUE(shows("明細清冊", alias));
        // The area returns to 10 - 10 = 0 while 500 - 400 = 100 of the amount remains. The detail
        // list drops the item even so; the other three reports keep it.
        book(number, "0001", on(114, 1, 1), -10, -400, "減損");
        EXPECT_FALSE(shows("明細清冊", alias));
        for (const char* report : {"明細分類帳", "增減半年報表(A3)", "財產卡"})
            EXPECT_TRUE(shows(report, alias)) << report;
    }
}

TEST_F(RealDocuments, CardsAndListsGoToWorkbooks) {
    click("土地");
    click("財產卡");
    EXPECT_FALSE(isVisible("excel_明細清冊"));
    EXPECT_THAT(printsOf(), ElementsAre("財產卡_土地"));
    click("Excel");
    expect("處理完畢");
    // With Excel chosen the same button writes a workbook, so no print job may be recorded.
    EXPECT_THAT(printsOf(), IsEmpty());

    click("明細清冊");
    click("excel_明細清冊");
    click("依地段分頁");
    click("全部日期範圍");
    expect("處理完畢");
    EXPECT_THAT(printsOf(), IsEmpty());
    // The card's workbook came first, the list's second. The list begins with 0001 of section B,
    // not 0002 of section A, so paging by section leaves the workbook in serial order.
    ASSERT_EQ(desktop.workbooks.size(), 2);
    EXPECT_EQ(desktop.workbooks[0].book.at("B3"), "1010101-02-0001");
    EXPECT_EQ(desktop.workbooks[1].book.at("A6"), "101010102 - 0001");
}

TEST_F(RealDocuments, VoucherCopiesAndTheBalanceStatement) {
    click("土地");
    click("結存表");
    expect("請輸入開始日期");
    EXPECT_THAT(printsOf(), IsEmpty());

    click("財產增加單");
    // Choosing a voucher clears both the kind and the balance statement. The statement can be
    // added again afterwards, as the last step with 財產減損單 shows.
    EXPECT_FALSE(isChecked("土地") || isChecked("結存表"));
    EXPECT_THAT(printsOf(), IsEmpty());
    click("全部日期範圍");
    type("編號", "A-17");
    // No copy is chosen, so the caption keeps a blank where the copy's number would stand. The
    // voucher's total is 9,000 + 700 = 9,700.
    EXPECT_THAT(printsOf(), ElementsAre("不_增加單無 第   　 聯"));
    EXPECT_THAT(printed().text(),
                AllOf(HasSubstr("第 A-17 號"), HasSubstr("9,700"), Not(HasSubstr("機關首長"))));

    click("首長用印");
    click("不分聯");
    EXPECT_FALSE(isEnabled("是否預覽列印"));
    // This click takes the second copy out, leaving the first and third. Each copy is a print job
    // of its own.
    click("第二聯");
    EXPECT_THAT(printsOf(), ElementsAre("不_增加單 第 一 聯 direct", "不_增加單 第 三 聯 direct"));
    click("財產減損單");
    click("結存表");
    // Together with the balance statement the copies go through the print dialog instead of
    // directly, and the statement follows them.
    EXPECT_THAT(printsOf(), ElementsAre("不_減損單 第 一 聯", "不_減損單 第 三 聯", "不動產增減結存"));

    click("土地");
    EXPECT_TRUE(isEnabled("是否預覽列印"));
    click("財產增減值單");
    click("是否預覽列印");
    EXPECT_THAT(printsOf(), ElementsAre("不_增減值單 第  　  聯 preview"));
}

TEST_F(RealDocuments, TheLandPanelPrintsTheChosenGroups) {
    const auto aliases = [&] { return columns(printed().report(), {"b08"}); };
    click("全部日期");
    // Without a grouping the land list has nothing to print, while the cards cover all parcels in
    // serial order.
    EXPECT_THAT(printsOf("土地清冊"), IsEmpty());
    EXPECT_THAT(printsOf("甲式財產卡"), ElementsAre("財產卡_土地"));
    EXPECT_THAT(aliases(), ElementsAre("校本部", "農場"));

    click("地段");
    EXPECT_THAT(entries("List1"), ElementsAre("A", "B"));
    pick("List1", "B");
    // Picking the same section twice enters it twice in List2, but its parcel must still be
    // printed once.
    pick("List1", "B");
    EXPECT_THAT(entries("List2"), ElementsAre("B", "B"));
    click("預覽列印");
    for (const char* button : {"甲式財產卡", "土地清冊"}) {
        EXPECT_THAT(printsOf(button), ElementsAre(HasSubstr(" preview")));
        EXPECT_THAT(aliases(), ElementsAre("校本部"));
    }
    EXPECT_THAT(printed().text(), HasSubstr("地段：B"));

    click("清除選入");
    click("甲式財產卡");
    // No section is selected any more, so all parcels return, now ordered by section: 農場 in A
    // before 校本部 in B.
    EXPECT_THAT(aliases(), ElementsAre("農場", "校本部"));
    type("Text1", "0114/01/01");
    click("土地清冊");
    EXPECT_THAT(aliases(), ElementsAre("農場"));
    EXPECT_EQ(text("Text2"), "0114/12/31");
}

TEST_F(RealDocuments, PreciousPropertyHasItsOwnTables) {
    // The screen is left before the setting changes and opened again afterwards, so that it works
    // on the tables of the other area. The result 42 shows that the 9,700 of the general tables is
    // not counted.
    click("回主畫面");
    updateSettings(root, [](Settings& unit) { unit.run = 3; });
    const RealTables precious(root, WorkArea::Precious);
    precious.land.append({.編號 = schoolLand, .序 = "0001", .b02 = "公務用"});
    precious.ledger.append({schoolLand, "0001", on(113, 1, 1), "", 1, 42, "", "增加"});
    open<DocumentsScreen>();
    click("結存表");
    click("全部日期範圍");
    click("開始列印");
    EXPECT_THAT(columns(printed().report(), {"h11"}), ElementsAre("42"));
}

TEST_F(RealDocuments, TheHiddenHouseExport) {
    EXPECT_FALSE(isVisible("房屋資料主檔"));
    // Three cases: 0001 has its fields filled, 0002 has only ledger lines, and 0003 has neither.
    // All three must still give a row.
    tables.buildings.append({.編號 = office,
                             .序 = "0001",
                             .F01_2 = "M",
                             .F01_6 = "二",
                             .F02_1 = "701",
                             .F02_2 = "1",
                             .F03_3 = "345",
                             .F05 = on(111, 12, 31),
                             .F081 = 10.5_dec,
                             .F082 = 2,
                             .G05_1 = "1",
                             .H01_1 = "412",
                             .H02_1 = "12",
                             .H02_2 = "3"});
    tables.buildings.append({.編號 = office, .序 = "0002"});
    tables.buildings.append({.編號 = office, .序 = "0003"});
    // The later line is stored first, yet a38 must give its date, 20230102. The sums are a44 = 500
    // and a46 = 500 - 40 = 460; the -40 does not appear in a45 because its kind is 增減, not 減損.
    book(office, "0001", on(112, 1, 2), 0, -40);
    book(office, "0001", on(111, 1, 1), 0, 500, "增加");
    book(office, "0002", on(113, 1, 1), 0, -70, "減損");

    // The property number 201030101 is split into a2 to a6 as 2, 01, 03, 01 and 01. The serial's
    // last digit is left off here and added for each row.
    const std::string lead = "a1=A090100000000 a2=2 a3=01 a4=03 a5=01 a6=01 a7=0000";
    EXPECT_EQ(
        exported("房屋資料主檔", "TBL_MST3_RES"),
        lead + "1 a9=M a11=412 a14=二 a19=00701001 a22=0000345 a26=20221231 a30=10.5 a31=2.0 a32=12.5 " +
            "索引=2010301010001 a38=20230102 a39=財產增減單 a42=摘要 a44=500.0 a46=460.0\n" + lead +
            "2 a19=00000000 a22=0000000 索引=2010301010002 a38=20240101 a39=財產減損單 a42=摘要 a45=70.0 " +
            "a46=-70.0\n" + lead + "3 a19=00000000 a22=0000000 索引=2010301010003\n");
    // Short codes are filled with zeros: 412 becomes 0412, and 12 and 3 become 00120003.
    EXPECT_THAT(exported("房屋基地資料主檔", "TBL_MST_GRDS"),
                HasSubstr(lead + "1 a8=M a9=0412 a10=00120003 a14=　\n"));

    // Cancelling must leave no file behind; the same button then writes it once the question is
    // accepted.
    expect("確認要匯出", Answer::Cancel);
    click("使用單位主檔");
    EXPECT_FALSE(disk().exists(root.pathOf("excel/TBL_MST_USRS.xls")));
    EXPECT_THAT(exported("使用單位主檔", "TBL_MST_USRS"), HasSubstr(lead + "1 a9=01 a13=　\n"));
}

}  // namespace
}  // namespace vurevidi::real
