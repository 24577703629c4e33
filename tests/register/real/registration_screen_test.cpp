/*
 * Drives the real-estate registration screen as a clerk would, by clicks and typing, and checks
 * what reaches the tables, the ledger, the code lists and the printed card. The fixture's helpers
 * lead from the choice page to an item page and save there, while the checks mostly read the
 * stored tables rather than the screen. A question or notice is announced with expect before the
 * step that raises it. An item and its ledger lines belong together by number and serial, so items
 * prepared by hand need the same pair in both.
 */
#include "register/real/screens/registration_screen.h"

#include <QImage>
#include <QTest>

#include "records/code_lists.h"
#include "records/lists.h"
#include "records/sources.h"
#include "register/real/estate.h"

namespace vurevidi::real {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::SizeIs;

// The first helper that needs the screen opens it and later ones keep it, so what one step leaves
// on the screen carries over into the next.
class RealRegistration : public Estate {
protected:
    void startItem(const Text& number) {
        if (!isOpen()) open<RegistrationScreen>();
        click("編號查詢");
        type("編號", number);
        click("新增財產");
    }

    // Goes back to the choice page first, so it works from an open item page as well as from a
    // fresh screen. The row counts from 0 in the list of stored items of that kind.
    void openItem(const char* kind, int row = 0) {
        if (!isOpen()) open<RegistrationScreen>();
        click("選擇不動產項目");
        click(kind);
        click("既有不動產查詢");
        clickCell("編號-序號", row);
    }

    void save() {
        expect("確認正確存檔??");
        click("正確存檔");
    }

    /// Fills the blank last line of a stored item, and saves.
    void addLine(const char* kind, const char* date, const char* area, const char* amount,
                 bool reduces = false) {
        openItem(kind);
        // The grid ends in a blank line for the next entry, so the last index is the one to fill:
        // with one stored line there are two cells and the row is 1.
        const int row = int(cells("登帳日期").size()) - 1;
        typeCell("登帳日期", row, date);
        typeCell("增(減)面積", row, area);
        typeCell("增(減)金額", row, amount);
        // End moves to the last choice of the form list, which books the line as 減損; without it
        // the same line is booked as 增減.
        if (reduces) {
            clickCell("表單別", row);
            press(Qt::Key_End);
        }
        save();
    }

    // Answers Yes to the preview question, so the card arrives among the captured prints, where
    // its text can be searched.
    std::string card() {
        expect("是否「預覽列印」本筆財產卡??", Answer::Yes);
        click("列印財產卡");
        return printed().text();
    }

    /// A row whose every field holds a value of its own, none of them in a code list.
    template <class Item>
    static Item filledItem(const Text& number) {
        Item item;
        int position = 0;
        for (const FieldSpec& field : fieldsOf<Item>()) {
            ++position;
            // Cutting from the right keeps the digits that tell fields apart: position 12 gives
            // "#12" in a field of width 3 and "12" in one of width 2.
            const Text text = Text("#" + std::to_string(position)).right(field.width);
            setField(item, field.name,
                     field.type == 'D'  ? Value(on(position, 1, 2))
                     : field.isNumber() ? Value(position)
                                        : Value(text));
        }
        // Set after the loop, which has filled these two as well. The ledger line booked for the
        // item uses the same number and the serial 0001.
        item.編號 = number;
        item.序 = "0001";
        return item;
    }

    // Stores a fully filled item, opens and saves it without typing, and compares it field by
    // field with the copy made before. Fields named in recomputed are skipped, because the save
    // may set them itself.
    template <class Item>
    void expectUntouchedSaveKeepsAll(Table<Item>& table, const char* kind, const Text& number,
                                     std::initializer_list<std::string> recomputed) {
        const Item stored = filledItem<Item>(number);
        table.append(stored);
        book(number, "0001", on(100, 1, 1), 1.5_dec, 7, "增加");
        // Taken before the item is opened, so that a line added or altered by the opening counts
        // as a difference too.
        const std::vector<std::string> lines = ledger();
        openItem(kind);
        save();
        // An assertion that stops here, because the loop below reads the first row.
        ASSERT_EQ(table.size(), 1);
        EXPECT_EQ(ledger(), lines);
        for (const FieldSpec& field : fieldsOf<Item>()) {
            if (std::ranges::find(recomputed, field.name) != recomputed.end()) continue;
            EXPECT_EQ(fieldValue(table[0], field.name), fieldValue(stored, field.name)) << field.name;
        }
    }
};

// Follows one parcel from the first entry to a balance of nothing, so every later figure depends
// on the lines saved before it.
TEST_F(RealRegistration, AParcelIsRegisteredChangedReducedAndPrinted) {
    startItem(schoolLand);
    EXPECT_TRUE(hasFocus("省市"));
    pick("縣市", "南投縣");
    pick("鄉鎮市區", "南投市");
    type("a04段", "青嵐");
    type("地號", "0101");
    type("a05子", "0002");
    pick("地目", "建");
    EXPECT_TRUE(hasFocus("等則"));
    // The amount is worked out from price and area: 12345.6 x 1234.56 = 15,241,383.936, shown and
    // booked as 15,241,384.
    type("單價", "12345.6");
    typeCell("增(減)面積", 0, "1234.56");
    typeCell("經費來源(核准文號)", 0, "專案補助");
    save();
    // The second save must update the item stored by the first. A second row or a second ledger
    // line would break the checks below.
    save();
    EXPECT_THAT(desktop.notices, ElementsAre("存檔完成", "存檔完成"));
    EXPECT_EQ(text("金額："), "15,241,384");
    ASSERT_EQ(tables.land.size(), 1);
    const Land& land = tables.land[0];
    EXPECT_THAT((std::vector{land.序, land.品名, land.a02a, land.a03a, land.a06, land.b04}),
                ElementsAre("0001", "學校用地", "M", "01", "建", "青嵐高工"));
    EXPECT_THAT(fundingSourceChoices(root), testing::Contains("專案補助"));

    // Brings the parcel to round figures: 1234.56 - 34.56 = 1,200 of area and 15,241,384 - 241,384
    // = 15,000,000 of amount. The last line then takes out exactly these.
    addLine("土地", "1150110", "-34.56", "-241384");
    click("既有不動產查詢");
    EXPECT_THAT(cells("財產名稱"), ElementsAre("學校用地(青嵐0101-0002)"));
    EXPECT_THAT(cells("餘額"), ElementsAre("15,000,000"));
    addLine("土地", "1150220", "-1200", "-15000000", true);
    // The first line carries the date 1141231 although none was typed for it.
    EXPECT_THAT(ledger(), ElementsAre("101010102-0001 1141231 1234.56 15241384 增加",
                                      "101010102-0001 1150110 -34.56 -241384 增減",
                                      "101010102-0001 1150220 -1200 -15000000 減損"));
    // The card prints the change first and then what remains after it, here 1,200.00 and
    // 15,000,000.
    EXPECT_THAT(card(), testing::AllOf(HasSubstr("南投縣南投市 青嵐段 0101-0002 地號"),
                                       HasSubstr("-34.56 | -241,384 | 1,200.00 | 15,000,000"),
                                       HasSubstr("財產減損單")));
}

TEST_F(RealRegistration, AnImprovementIsRegisteredChangedReducedAndPrinted) {
    // Without this file the screen has to open all the same, with the source box hidden. Closing
    // the tables afterwards keeps an already opened one from standing in for the file.
    disk().remove(root.pathOf("old/來源.dbf"));
    root.closeAll();
    startItem(court);
    EXPECT_FALSE(isVisible("來源區分"));
    type("改良物描述 (財產別名)", "籃球場");
    pick("縣市", "臺北市");
    pick("鄉鎮", "松山區");
    // A town belongs to its county, so another county empties the town box and the town has to be
    // picked again.
    type("縣市", "南投縣");
    EXPECT_EQ(text("鄉鎮"), "");
    pick("鄉鎮", "南投市");
    type("地號", "101");
    typeCell("增(減)金額", 0, "5000000");
    save();
    addLine("土地改良物", "1150110", "20", "300000");
    const LandImprovement item = tables.improvements[0];
    // The value is the sum of both ledger lines, 5,000,000 + 300,000, and the town is the one
    // picked after the county was changed.
    EXPECT_THAT((std::vector<Value>{item.年限, item.單位, item.日期, item.鄉鎮, item.基地所有人, item.價值}),
                ElementsAre(15, "座", now.date, "南投市", "青嵐高工", 5'300'000));

    addLine("土地改良物", "1150220", "-20", "-5300000", true);
    EXPECT_EQ(text("金額餘額："), "0");
    EXPECT_THAT(card(),
                testing::AllOf(HasSubstr("20.00 | 300,000 | 20.00 | 5,300,000"), HasSubstr("財產減損單")));

    // The next item of the same number gets the next serial and takes over the county, while
    // parcel number and description start blank.
    click("新增財產");
    EXPECT_THAT((std::vector{text("序"), text("縣市"), text("地號"), text("改良物描述 (財產別名)")}),
                ElementsAre("0002", "南投縣", "", ""));
}

TEST_F(RealRegistration, ABuildingIsRegisteredChangedReducedAndPrinted) {
    propertySources.write(root, {{"校務基金"}, {"代管資產"}});
    startItem(office);
    pick("縣市", "南投縣");
    pick("鄉鎮市區", "南投市");
    type("號", "101");
    type("樓", "3樓");
    type("主建築面積", "120.5");
    type("附屬建物面積", "10");
    click("管理與報廢");
    pick("公用區分", "公務用");
    pick("來源", "校務基金");
    click("基地");
    pick("基地權屬#2", "國有");
    typeCell("增(減)金額", 0, "9000000");
    save();
    const Building item = tables.buildings[0];
    // The address is joined from county, town, number and floor, and the area is the sum of main
    // and attached parts, 120.5 + 10 = 130.5.
    EXPECT_THAT(
        (std::vector<Value>{item.F01, item.F01_2, item.F01_3, item.G06, item.G02, item.源, item.H062,
                            item.F043}),
        ElementsAre("南投縣南投市101號3樓", "M", "01", 130.5_dec, "公務用", "校務基金", "中華民國", 1));

    // The next opening gives the registration the building's area.
    click("回主畫面");
    addLine("房屋建築及設備", "1150110", "0", "1000000");
    // Takes out the main area of 120.5, not the 130.5 of both parts, together with the whole
    // amount of 9,000,000 + 1,000,000.
    addLine("房屋建築及設備", "1150220", "-120.5", "-10000000", true);
    EXPECT_THAT(card(),
                testing::AllOf(HasSubstr("南投縣南投市101號3樓\n"),
                               HasSubstr("1,000,000 | 120.50 | 10,000,000"), HasSubstr("財產減損單")));
    // With this choice the same print button fills a workbook instead, and the cell holds a
    // number, not formatted text.
    click("Excel");
    expect("處理完畢");
    click("列印財產卡");
    EXPECT_EQ(desktop.workbooks.at(0).book.at("G43"), Value(10'000'000));
}

/// Typed boxes are never thrown away without a question: 取消 stays with them, 存檔 saves them as the save
/// button does, and 放棄 leaves them.
TEST_F(RealRegistration, LeavingAHalfFilledItemAsksWhetherToSaveIt) {
    startItem(schoolLand);
    type("財產別名", "操場");
    // Cancel has to keep both the page and the typed text, and must not store a row.
    expect("尚未存檔", Answer::Cancel);
    click("回主畫面");
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(text("財產別名"), "操場");
    EXPECT_EQ(tables.land.size(), 0);

    expect("尚未存檔", Answer::Yes);
    click("回主畫面");
    EXPECT_FALSE(isOpen());
    ASSERT_EQ(tables.land.size(), 1);
    EXPECT_EQ(tables.land[0].b08, "操場");

    // What was stored and is left untouched asks nothing; a new item given up leaves nothing.
    openItem("土地");
    click("回主畫面");
    EXPECT_FALSE(isOpen());
    startItem(schoolLand);
    type("財產別名", "停車場");
    // The count stays at 1 afterwards: the item saved earlier remains and the abandoned one adds
    // no row.
    expect("尚未存檔", Answer::No);
    click("回主畫面");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(tables.land.size(), 1);
}

TEST_F(RealRegistration, SavingAnUntouchedItemLosesNothing) {
    // None of the numbers is in the catalogue.
    expectUntouchedSaveKeepsAll(tables.land, "土地", "109999901", {});
    // The improvement's value is exempt because the save takes it from the ledger, which holds 7
    // here and not the filler number.
    expectUntouchedSaveKeepsAll(tables.improvements, "土地改良物", "111999901", {"價值"});
    // F01 is exempt because the save joins the address anew from its parts.
    expectUntouchedSaveKeepsAll(tables.buildings, "房屋建築及設備", "209999901",
                                {"F01", "F02", "F03", "H02"});
}

TEST_F(RealRegistration, TypedTextsJoinOnlySomeLists) {
    // The county is stored in a short form, 南投, beside its code M. The screen shows the full name
    // from the list, yet a save that leaves the box alone keeps the short form.
    tables.land.append({.編號 = schoolLand,
                        .序 = "0001",
                        .a02 = "南投",
                        .a02a = "M",
                        .a06 = "墾",
                        .a06a = "77",
                        .a11編 = "舊制",
                        .a11編a = "88",
                        .c02 = "張三"});
    openItem("土地");
    EXPECT_EQ(text("縣市"), "南投縣");
    // A land category outside its list is dropped, text and code alike. The zoning kind below
    // keeps the typed text and loses just the old code 88, which belonged to the old text.
    type("地目", "不明");
    type("編定種類", "新制");
    const std::size_t ownerships = entries("權　屬").size();
    expect("「公私共有」不在權屬的清單中，要把它加入清單嗎??");
    // One question is announced for three entries: once agreed to, the name is in the list, so
    // typing it again after a blank asks nothing and the list grows by one.
    for (const char* typed : {"公私共有", "", "公私共有"}) type("權　屬", typed);
    EXPECT_THAT(entries("權　屬"), SizeIs(ownerships + 1));
    click("管理與異動");
    type("財產來源", "其他");
    click("地上物");
    pick("權屬所有", "私有");
    // Picking 國有 in the second box fills in the school as owner, while 私有 in the first leaves the
    // stored name 張三 as it is.
    pick("權屬所有#2", "國有");
    save();
    const Land& land = tables.land[0];
    EXPECT_THAT((std::vector{land.a02, land.a06, land.a06a, land.a11編, land.a11編a, land.a09, land.b01種a,
                             land.c02, land.c022}),
                ElementsAre("南投", "", "", "新制", "", "公私共有", "99", "張三", "青嵐高工"));
}

TEST_F(RealRegistration, AStrayTextJoinsNoListAndANameOnlyWhenTheClerkAgrees) {
    tables.land.append({.編號 = schoolLand, .序 = "0001"});
    openItem("土地");
    const std::vector<std::string> ownerships = entries("權　屬");
    // A date typed by mistake is no ownership: nothing is asked and nothing added.
    type("權　屬", "1150105");
    // Declining keeps the text in the box but out of the list. The pick that follows replaces it,
    // so the row stores 國有.
    expect("「縣有地」不在權屬的清單中", Answer::Cancel);
    type("權　屬", "縣有地");
    EXPECT_EQ(text("權　屬"), "縣有地");
    pick("權　屬", "國有");
    click("地上物");
    type("權屬所有", "114/01/05");
    save();
    EXPECT_EQ(entries("權　屬"), ownerships);
    EXPECT_EQ(tables.land[0].a09, "國有");
    std::vector<std::string> listed;
    // Reads both code tables themselves, since a text could have been added there without showing
    // in the box checked above.
    for (const Code& entry : codeList(root, CodeTable::General, "A07"))
        listed.push_back(entry.text.trimmed().utf8());
    for (const Code& entry : codeList(root, CodeTable::Land, "C01"))
        listed.push_back(entry.text.trimmed().utf8());
    EXPECT_THAT(listed, testing::Not(testing::Contains(testing::AnyOf("1150105", "縣有地", "114/01/05"))));
    // Shows that the lists were really read; with an empty result the check before it would pass
    // for nothing.
    EXPECT_THAT(listed, testing::Contains("國有"));
}

TEST_F(RealRegistration, ADecimalPointInTheShareIsRefusedAndTheShareKept) {
    tables.land.append({.編號 = schoolLand, .序 = "0001", .a09子 = 1, .a09母 = 3});
    openItem("土地");
    click("a09母");
    // Selecting the old 3 lets the digits replace it. The point then refuses the whole entry, so
    // the box returns to 3 and does not stay at 1500.
    press(Qt::Key_A, Qt::ControlModifier);
    expect("「分母」只收整數，不能輸入小數點");
    keys("1500.");
    EXPECT_EQ(text("a09母"), "3");
    save();
    EXPECT_EQ(tables.land[0].a09母, 3);
}

TEST_F(RealRegistration, TheLedgerGridWorksOnItsOwnTableAndListsAFundingSourceThatIsPassed) {
    tables.land.append({.編號 = schoolLand, .序 = "0001"});
    tables.ledger.append({.編號 = schoolLand, .序 = "0001", .s2 = "購入", .s4 = 500, .s5 = "舊補助"});
    openItem("土地");
    clickCell("經費來源(核准文號)", 0);
    // Return passes the cell without changing it. That is enough to add its old source, unknown to
    // the list so far, to the choices.
    press(Qt::Key_Return);
    EXPECT_THAT(fundingSourceChoices(root), testing::Contains("舊補助"));

    typeCell("增(減)金額", 0, "700");
    // Typing changes the working table sql/帳 alone. The ledger and the copy in sql/帳a stay at 500
    // until a save, which this test never makes.
    EXPECT_THAT((std::vector{tables.ledger[0].s4, root.open<LedgerLine>("sql/帳a")[0].s4,
                             root.open<LedgerLine>("sql/帳")[0].s4}),
                ElementsAre(500, 500, 700));
    EXPECT_EQ(root.open<LedgerLine>("sql/P20")[0].s2, "購入");
}

TEST_F(RealRegistration, AnUnknownCardStylePrintsNothing) {
    // A record type with this one field as a number, so that the test can store a 2, a style for
    // which the screen has no card.
    struct Style {
        int 新 = 0;
        Fields fields() const { return {FIELD(新, 1)}; }
    };
    root.open<Style>("dbf/a1").replace(0, {2});
    tables.land.append({.編號 = schoolLand, .序 = "0001"});
    openItem("土地");
    expect("本筆財產卡", Answer::Yes);
    click("列印財產卡");
    EXPECT_TRUE(desktop.prints.empty());
}

TEST_F(RealRegistration, ATownWhoseCodeIsItsNameGetsTheFirstCode) {
    struct WideCode : Code {
        Fields fields() const { return {{"a", list, 3}, {"b", code, 6}, {"c", text, 20}}; }
    };
    root.replaceTable("代", std::vector<WideCode>{{{"A02", "I", "嘉義市"}}, {{"I", "嘉義市", "東區"}}});
    startItem(schoolLand);
    pick("縣市", "嘉義市");
    pick("鄉鎮市區", "東區");
    save();
    EXPECT_EQ(tables.land[0].a03a, "01");
}

TEST_F(RealRegistration, NextParcelStepsAndDeletion) {
    tables.land.append(
        {.編號 = schoolLand, .序 = "0001", .a02 = "南投縣", .a02a = "M", .a05本 = "0101", .a08 = 50});
    tables.land.append({.編號 = dormitoryLand, .序 = "0001"});
    book(schoolLand, "0001", on(100, 1, 1), 50, 500);
    book(dormitoryLand, "0001", on(100, 1, 1), 60, 600);
    openItem("土地");
    // Starts the next parcel from the one shown: the area of 50 is taken over, while parcel
    // number, amount and ledger lines start empty.
    click("接續登錄");
    EXPECT_THAT((std::vector{text("序號"), text("地號"), text("面積(平方米)"), text("金額：")}),
                ElementsAre("0002", "", "50.00", "0"));
    EXPECT_THAT(cells("登帳日期"), ElementsAre(""));
    EXPECT_THAT(card(), testing::Not(HasSubstr("500"))) << "a parcel that is not saved has an empty card";

    click("最末筆");
    click("下一筆");
    EXPECT_THAT((std::vector{text("編號"), text("品名"), text("金額：")}),
                ElementsAre("101010201", "宿舍基地", "600"));
    expect("確認刪除本筆??");
    click("刪除本筆");
    // Two rows were stored and one is deleted, so a count of 1 also shows that the parcel 0002
    // begun above was never stored.
    EXPECT_EQ(tables.land.size(), 1);
    // The deletion takes the item's ledger lines with it and leaves those of the other number.
    EXPECT_THAT(ledger(), ElementsAre(HasSubstr("101010102-0001")));
    EXPECT_THAT((std::vector{text("序號"), text("縣市"), text("比例")}), ElementsAre("0001", "南投縣", "1"));
}

TEST_F(RealRegistration, AnotherNumberOrAnImportClosesTheItemPage) {
    tables.land.append({.編號 = schoolLand, .序 = "0001"});
    // Tells whether a step on the choice page disables the way back to the item page opened before
    // it.
    const auto closedAfter = [&](const Action& step) {
        openItem("土地");
        click("選擇不動產項目");
        step();
        return !isEnabled("土地登錄作業");
    };
    // The empty step is the control: returning to the choice page does not close the item by
    // itself.
    EXPECT_FALSE(closedAfter([] {}));
    EXPECT_TRUE(closedAfter([&] { click("房屋建築及設備"); }));
    // The land item shown before is gone from the header.
    EXPECT_EQ(text("編號") + "|" + text("品名") + "|" + text("單位"), "2||");
    EXPECT_FALSE(isEnabled("新增財產") || isVisible("公告地價匯入"));
    EXPECT_TRUE(closedAfter([&] { pick("項目", "宿舍基地"); }));
    EXPECT_FALSE(isEnabled("新增財產"));
    pick("財產", "宿舍基地");
    click("新增財產");
    click("選擇不動產項目");
    // Picking the very same property again closes the page too.
    pick("財產", "宿舍基地");
    EXPECT_FALSE(isEnabled("土地登錄作業"));
    EXPECT_TRUE(closedAfter([&] { click("編號查詢"); }));
    EXPECT_TRUE(closedAfter([&] {
        click("公告地價匯入");
        click("離         開");
    }));
}

TEST_F(RealRegistration, LongListsOverflowIntoTheSecond) {
    for (int at = 10; at < 40; ++at) {
        // Adds thirty entries to each of three lists: land items, improvement items and the
        // properties of one land item. The seven-digit numbers are items and the nine-digit ones
        // properties.
        for (const char* start : {"19999", "11199", "1010101"})
            tables.catalogue.append({start + std::to_string(at), "項" + std::to_string(at)});
    }
    open<RegistrationScreen>();
    click("土地改良物");
    // The improvements have thirty added items as well, but they leave the second list empty; the
    // land items are split after the first 23.
    EXPECT_THAT(entries("項目#2"), SizeIs(0));
    click("土地");
    EXPECT_THAT(entries("項目"), SizeIs(23));
    EXPECT_EQ(entries("項目#2").back(), "項39");
    pick("項目", "辦公及教學房屋基地");
    // With the two items of the starter catalogue.
    EXPECT_THAT(entries("財產#2"), SizeIs(32 - 23));

    click("使用新式財產卡");
    EXPECT_TRUE(settings(root).新);
    QTest::mousePress(widget("項目").parentWidget(), Qt::LeftButton, {}, {3, 3});
    EXPECT_THAT(entries("項目"), SizeIs(0)) << "a click beside the controls starts the screen anew";
}

TEST_F(RealRegistration, ATypedNumberMustBeARealPropertyItem) {
    // A catalogue row without a name counts as removed: it is neither listed nor found.
    tables.catalogue.append({"1119999", ""});
    tables.catalogue.append({"111999998", ""});
    open<RegistrationScreen>();
    click("土地改良物");
    EXPECT_THAT(entries("項目"), testing::Each(testing::Not(testing::IsEmpty())));
    click("編號查詢");
    // Four refusals: a movable, a number with seven digits, one missing from the catalogue, and
    // one whose row has no name. Each has to empty the boxes and return the focus, so the next
    // round starts clean.
    for (const auto& [number, why] : {std::pair{"3140101", "不能產理「動產」"},
                                      {"1110101", "應大於 9 碼"},
                                      {"111999999", "無該編號之財產"},
                                      {"111999998", "無該編號之財產"}}) {
        expect(why);
        type("編號", number);
        EXPECT_EQ(text("編號") + text("品名"), "");
        EXPECT_TRUE(hasFocus("編號"));
        EXPECT_FALSE(isEnabled("新增財產") || isEnabled("既有不動產查詢"));
    }
    type("編號", court);
    click("既有不動產查詢");
    EXPECT_EQ(text("count"), "既有資料筆數 :    0");
}

TEST_F(RealRegistration, ThePictureIsStoredByTheSave) {
    // The name holds a blank and Chinese characters, which have to survive storing and viewing.
    const Path picture = root.folder() / "權狀 一.png";
    QImage(4, 4, QImage::Format_Mono).save(Words(picture.string()));
    startItem(office);
    click("閱覽權狀");
    desktop.expectPicker(picture);
    click("開啟檔案");
    // Before the save there is no stored picture to enlarge, so the same click that works after it
    // gives a notice here.
    expect("尚未存有圖檔");
    click("放大圖檔");
    save();
    click("放大圖檔");
    EXPECT_THAT(desktop.viewed, ElementsAre(picture));

    click("關閉檔案");
    save();
    EXPECT_EQ(tables.buildings[0].pic, "");
    click("關閉");
    EXPECT_FALSE(isVisible("開啟檔案"));
}

}  // namespace
}  // namespace vurevidi::real
