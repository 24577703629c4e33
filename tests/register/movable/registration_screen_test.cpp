/*
 * Plays a user at the registration screen: finding an item by number, tree or keyword, entering or
 * editing holdings, and printing labels, cards and receipts. Checks read both the screen and the
 * tables behind it, since a box may show less than its row stores. Questions and messages are
 * announced with expect before the click or typing that raises them. Rows a page should offer are
 * put in the tables before that page is opened.
 */
#include "register/movable/screens/registration_screen.h"

#include "records/lists.h"
#include "records/sources.h"
#include "small_register.h"

namespace vurevidi::movable {
namespace {

const char* const keywordBox = "輸入欲查詢財產名稱中之關鍵字：";

class Registering : public SmallRegister {
protected:
    // Opens the screen on first use and reuses it afterwards, so tests can call this repeatedly
    // and still see what an earlier lookup left behind.
    void lookUp(const Text& number) {
        if (!isOpen()) open<RegistrationScreen>();
        click("編號查詢");
        type("txt編號", number);
    }
    // The row counts within the list of existing computers, which leaves out reduced holdings, so
    // it need not equal the row in the holdings table.
    void openListed(int row) {
        lookUp(computer);
        click("既有查詢");
        clickCell("編號-起始", row);
    }
    // The default is a fragment of the longer low-price question; tests pass the full text where
    // the plain confirmation must appear instead.
    void save(const char* question = "存檔") {
        expect(question);
        click("正確存檔");
    }
    // Refers to the report of the latest print, so compare it before printing again.
    const Report& preview(const char* button) {
        expect("是否「預覽列印」", Answer::Yes);
        click(button);
        return printed().report();
    }
};

TEST_F(Registering, TypedNumbersAreChecked) {
    movables.catalogue.append({.編號 = "81", .品名 = "股票"});
    movables.catalogue.append({.編號 = "5039901", .品名 = "地圖"});
    // The second number has seven digits and is too short; the third has nine but is not in the
    // catalogue.
    const std::pair<const char*, const char*> refused[]{{"2", " 本功能不能產理「不動產」, \n請重新輸入!!"},
                                                        {"3140101", "財產編號應大於 9 碼, "},
                                                        {"314019999", "無該編號之財產, "}};
    for (const auto& [number, message] : refused) {
        expect(message);
        lookUp(number);
        EXPECT_EQ(text("txt編號"), "");
        EXPECT_FALSE(isEnabled("新增財產") || isEnabled("既有查詢"));
    }
    // Both are shorter than nine digits, yet they are accepted because the catalogue lists them.
    for (const char* number : {"81", "5039901"}) {
        lookUp(number);
        EXPECT_TRUE(isEnabled("新增財產") && isEnabled("既有查詢")) << number;
    }
}

TEST_F(Registering, TheTreeRegistersOnlyItemsAndListsAllBelowAHeading) {
    acquire(2, 200);
    acquire(1, 100, workstation);
    // Serial 1 stays in the holdings table as a reduced row, so the list further down must show
    // 00002 alone for the computers.
    post("報廢", {1, 1});
    open<RegistrationScreen>();
    click("機械及設備");
    pick("項", "電腦設備");
    EXPECT_FALSE(isEnabled("新增財產"));
    pick("目", "電腦系統");
    pick("節", "一般用途");
    pick("財產", "個人電腦");
    EXPECT_TRUE(isEnabled("新增財產"));
    EXPECT_EQ(text("單位") + text("年限"), "臺4");
    // Picking the heading again drops the item chosen beneath it, so registering is off while
    // listing covers both items under the heading.
    pick("節", "一般用途");
    EXPECT_FALSE(isEnabled("新增財產"));
    click("既有查詢");
    EXPECT_THAT(cells("編號-起始"), ElementsAre("314010102-00001", "314010103-00002"));
    EXPECT_EQ(text("既有資料筆數"), "既有資料筆數：    2");

    click("財產選項");
    click("什項設備");
    // Here the second level is already an item, so registering is allowed without going deeper.
    pick("項", "03");
    EXPECT_TRUE(isEnabled("新增財產"));
    // The match ignores case and runs across the joined brand and model: 光 ends 禾光 and m3 is the
    // model M3. It also reaches beyond the branch now selected in the tree.
    type("型式關鍵字", "光m3");
    click("既有型式關鍵字查詢");
    EXPECT_THAT(cells("財產名稱"), ElementsAre("工作站(禾光M3)", "個人電腦(禾光M3)"));
    EXPECT_FALSE(isEnabled("新增財產"));
}

TEST_F(Registering, KeywordMatchesFillFourLists) {
    // 71 matches fill three lists of 23 and leave 2 for the fourth. That one starts at the 70th
    // match, item 100 + 69 = 169.
    for (int item = 100; item < 171; ++item)
        movables.catalogue.append({.編號 = "3990101" + std::to_string(item), .品名 = "試樣"});
    movables.catalogue.append({.編號 = "299010101", .品名 = "樣品屋"});
    open<RegistrationScreen>();
    click("關鍵字查詢");
    type(keywordBox, "試樣");
    EXPECT_EQ(entries("查詢結果#3").size(), 23U);
    EXPECT_EQ(entries("查詢結果#4").size(), 2U);
    pick("查詢結果#4", "試樣");
    EXPECT_EQ(text("txt編號"), "3990101169");
    // The catalogue has this name, but under a number starting with 2, the kind that a typed
    // number is refused for as well.
    expect("無該關鍵字所含財產");
    type(keywordBox, "樣品屋");
}

TEST_F(NonConsumables, SubclassesAreAddedAndRenamedInTheTree) {
    movables.catalogue.clear();
    // The gap between 6010101 and 6010103 is what the new subclass fills: it gets 02, not 04,
    // though its row is appended last.
    for (const char* number : {"601", "60101", "6010101", "6010103"})
        movables.catalogue.append({.編號 = number, .品名 = "文具"});
    open<RegistrationScreen>();
    click("非消耗品");
    pick("項", "文具");
    pick("目", "文具");
    expect("確認增加本消耗品「項目」??");
    type("節名稱", "釘書機");
    expect("確認變更本消耗品「品名」??");
    // The subclass just added is still selected, so typing a second name renames it instead of
    // adding another.
    type("節名稱", "打孔機");
    EXPECT_EQ(entries("節").back(), "02　打孔機");
    EXPECT_EQ(linesOf(movables.catalogue, {"編號", "品名", "年限"}).back(), "6010102|打孔機|0");

    click("新增財產");
    // Exactly 10,000 already raises the question for non-consumables, while for property it is a
    // price below 10,000 that does.
    type("財產總價", "10000");
    expect("本筆非消耗品單價大於 10000 元，是否存檔 ??");
    click("正確存檔");
    EXPECT_THAT(linesOf(movables.holdings, {"編號", "序2"}), ElementsAre("6010102|00001"));
}

TEST_F(Registering, AnEntryExtendsTheListsAndTheNextOneContinuesIt) {
    vendors(root).append({.inx = "0012", .廠商 = "舊廠商"});
    lookUp(computer);
    click("新增財產");
    type("數量", "3");
    type("財產總價", "29997");
    EXPECT_EQ(text("起訖序號") + " " + text("單價"), "00001-00003 9,999.00000");
    type("補助", "家長會");
    type("使用單位", "總務處");
    type("保管人", "林");
    type("傳票用字", "支");
    type("傳票用號", "77");
    type("廠商", "新廠商");
    type("連絡電話#2", "222");
    // Cancelling must write nothing. The two saves after it leave a single holding, as the second
    // updates what the first stored.
    expect("本筆財產單價小於 10000 元，是否存檔 ??", Answer::Cancel);
    click("正確存檔");
    EXPECT_TRUE(movables.holdings.empty());
    save();
    save();

    // Continuing takes the next serial and keeps unit, place, subsidy and voucher word, but clears
    // custodian and voucher number. The place was never typed; it follows the unit.
    click("繼續本項登錄");
    EXPECT_EQ(text("起訖序號"), "00004");
    type("財產總價", "10000");
    type("廠商", "第三家");
    save("確認正確存檔??");

    EXPECT_THAT(linesOf(movables.holdings, {"序2", "使用", "保管", "地點"}),
                ElementsAre("00003|總務處|林|總務處", "00004|總務處||總務處"));
    // Vendor keys go on from the existing 0012, one for each new name.
    EXPECT_THAT(linesOf(movables.batches, {"廠商", "補助", "新因", "新傳字", "新傳號", "新日", "年限"}),
                ElementsAre("0013|家長會|採購|支|77|0114/12/31|4", "0014|家長會|採購|支||0114/12/31|4"));
    EXPECT_THAT(linesOf(vendors(root), {"廠商", "電二"}), ElementsAre("舊廠商|", "新廠商|222", "第三家|"));
    EXPECT_THAT(fundingSourceChoices(root), Contains(Text("家長會")));
}

// Enough rows that the page builds its indexes side by side when the entry starts.
TEST_F(Registering, ALargeRegistersEntryPageOffersWhatItsRowsHold) {
    // 2,500 batches of two holdings each, a batch of the computers and one of the workstations in turn: each
    // number holds serials 1 to 2,500, but the workstations' last holding runs on to 2,510. The units take
    // turns, 總務處 with 林 and 陳, 教務處 with 王 alone. A reduction bears the highest batch key, 4,000.
    const Text brands[]{"HP", "Acer", "Asus"};
    // Groups the thousands of appends into one transaction, which has to be committed before the
    // page reads the tables.
    Transaction filling(root);
    for (int batch = 0; batch < 2'500; ++batch) {
        const Text& number = batch % 2 == 0 ? computer : workstation;
        movables.batches.append({.inx = batch + 1, .編號 = number, .廠牌 = brands[batch % 3]});
        for (int unit = 0; unit < 2; ++unit) {
            // Batches 0 and 1 both give serials 1 and 2, batches 2 and 3 give 3 and 4, and batch
            // 2,499 ends at 1,249 * 2 + 2 = 2,500.
            const int serial = batch / 2 * 2 + unit + 1;
            const bool isLast = batch == 2'499 && unit == 1;
            movables.holdings.append({.inx = batch + 1,
                                      .編號 = number,
                                      .序1 = serialText(serial),
                                      .序2 = serialText(isLast ? 2'510 : serial),
                                      .數量 = isLast ? 11 : 1,
                                      .使用 = unit == 0 ? "總務處" : "教務處",
                                      .保管 = unit == 1        ? "王"
                                              : batch % 2 == 0 ? "林"
                                                               : "陳",
                                      .地點 = "倉庫"});
        }
    }
    movables.reductions.append(
        {.inx = 4'000, .編號 = workstation, .序1 = "00001", .序2 = "00001", .數量 = 1});
    filling.commit();

    lookUp(workstation);
    click("新增財產");
    EXPECT_EQ(text("起訖序號"), "02511");
    EXPECT_THAT(entries("廠牌"), ElementsAre("Acer", "Asus", "HP"));
    type("使用單位", "總務處");
    type("保管人", "林");
    // 陳 appears only with workstations and 林 only with computers, so the choices come from the
    // unit's holdings under both numbers. 王 belongs to the other unit.
    EXPECT_THAT(entries("保管人"), testing::UnorderedElementsAre("林", "陳"));
    type("財產總價", "20000");
    save("確認正確存檔??");
    // The key follows the reduction's 4,000, not the highest batch at 2,500; reusing a key still
    // named elsewhere would tie unrelated rows together.
    EXPECT_EQ(movables.batches.rows().back().inx, 4'001);
    EXPECT_THAT(linesOf(movables.holdings, {"序1", "保管"}).back(), "02511|林");
}

TEST_F(Registering, TheSourceIsPickedFromItsListBeforeASave) {
    propertySources.write(root, {{"校務基金"}, {"代管資產"}});
    lookUp(computer);
    click("新增財產");
    type("數量", "1");
    type("財產總價", "30000");
    // The refusal comes before anything is written and moves the focus to the box to be filled.
    expect("請在「來源區分」選定財產來源。");
    click("正確存檔");
    EXPECT_TRUE(hasFocus("來源區分"));
    EXPECT_TRUE(movables.holdings.empty());
    pick("來源區分", "校務基金");
    save();
    EXPECT_THAT(linesOf(movables.holdings, {"來源"}), ElementsAre("校務基金"));
}

TEST_F(Registering, ABoxTakesNoMoreThanAnOlderNarrowerFieldHolds) {
    // Narrowed before the page opens. Four letters at one byte and three characters at two make
    // ten, so the text is cut between characters. 型式 keeps its width and takes the whole name.
    root.change("d1/a10", [](Dbf& batches) { batches.alter({FieldSpec::text("廠牌", 10)}); });
    lookUp(computer);
    click("新增財產");
    type("數量", "1");
    type("財產總價", "30000");
    type("廠牌", "ASUS華碩電腦股份有限公司");
    EXPECT_EQ(text("廠牌"), "ASUS華碩電");
    type("型式", "ASUS華碩電腦股份有限公司");
    EXPECT_EQ(text("型式"), "ASUS華碩電腦股份有限公司");
    save();
    EXPECT_THAT(linesOf(movables.batches, {"廠牌", "型式"}),
                ElementsAre("ASUS華碩電|ASUS華碩電腦股份有限公司"));
}

TEST_F(Registering, ASaveKeepsWhatThePageCannotShow) {
    Entry entry = entryOf(3, 3000);
    entry.holding.來源 = "已撤銷的來源";
    entry.batch.pic = "D:\\照片\\1.jpg";
    entry.batch.公用 = "其他";
    entry.batch.廠商 = "0099";
    saveEntry(movables, entry);
    // Three times this price is 999.99999, so working it out again from a rounded total would
    // alter it.
    movables.batches.update(0, [](Batch& batch) { batch.單價 = 333.33333_dec; });
    const auto stored = [&] { return linesOf(movables.batches, {"單價", "pic", "公用", "廠商"}); };

    openListed(0);
    // Visiting the boxes without typing must not count as a change, nor may the picker that is
    // closed without a choice.
    for (const char* box : {"數量", "財產總價", "廠商"}) click(box);
    desktop.expectPicker({});
    click("開啟圖片");
    type("保管人", "陳");
    save();
    EXPECT_THAT(linesOf(movables.holdings, {"保管", "來源"}), ElementsAre("陳|已撤銷的來源"));
    EXPECT_THAT(stored(), ElementsAre("333.33333|D:\\照片\\1.jpg|其他|0099"));

    // A continued entry starts without the old price, picture and vendor, and with the default
    // 公務用.
    click("繼續本項登錄");
    save();
    EXPECT_EQ(stored().back(), "0||公務用|");

    click("第一筆");
    // Deliberate changes do reach the row: picture and vendor are emptied, while the untouched
    // price keeps its decimals.
    click("取消圖片");
    pick("公用區分", "事業用");
    click("廠商名稱#2");
    save();
    EXPECT_EQ(stored().front(), "333.33333||事業用|");
}

TEST_F(Registering, AnotherNumberClosesTheEntryPage) {
    acquire(1, 100);
    openListed(0);
    // Typing over the number is enough to close the page; further down, the click on 編號查詢 does it
    // before anything is typed.
    type("txt編號", workstation);
    EXPECT_FALSE(isEnabled("登錄作業") || isVisible("正確存檔"));
    openListed(0);
    click("編號查詢");
    EXPECT_FALSE(isEnabled("登錄作業"));
}

TEST_F(Registering, NavigationSkipsReducedHoldingsAndDeletionReturnsToTheList) {
    acquire(5, 500);
    post("報廢", {3, 3});
    openListed(0);
    // The holdings are 1-2, reduced 3 and 4-5. Going back from the first or on from the last stays
    // where it is.
    const std::pair<const char*, const char*> steps[]{{"上一筆", "00001-00002"},
                                                      {"下一筆", "00004-00005"},
                                                      {"下一筆", "00004-00005"},
                                                      {"第一筆", "00001-00002"},
                                                      {"最末筆", "00004-00005"}};
    for (const auto& [button, range] : steps) {
        click(button);
        EXPECT_EQ(text("起訖序號"), range) << button;
    }
    expect("確認刪除本筆??");
    click("刪除本筆");
    EXPECT_THAT(cells("末號"), ElementsAre("00002"));
    EXPECT_FALSE(isEnabled("登錄作業"));

    click("新增財產");
    // Reduced serial 3 still counts, so numbering resumes at 4, which the deletion has freed.
    // Deleting this unsaved entry then removes no holding.
    EXPECT_EQ(text("起訖序號"), "00004");
    expect("確認刪除本筆??");
    click("刪除本筆");
    EXPECT_EQ(movables.holdings.size(), 2U);
}

TEST_F(Registering, LabelsComeFromTheListThePageOrAChosenPosition) {
    Entry entry = entryOf(3, 3000);
    entry.subsidy = 600;
    saveEntry(movables, entry);
    acquire(1, 70);
    changeValue({1, 3}, 500, day(4, 1));
    openListed(0);
    // From the entry page labels carry the registered price of 1,000; from the list they carry the
    // current value, 1,000 + 500.
    EXPECT_THAT(linesOf(preview("列印財產標籤").rows, {"單價"}), ElementsAre("1000", "1000", "1000"));

    click("既有查詢");
    EXPECT_FALSE(isEnabled("財產標籤指定列印"));
    clickCell("選印標籤", 0);
    click("加印條碼");
    EXPECT_EQ(preview("列印財產標籤").layout, "lab_碼");
    EXPECT_THAT(linesOf(printed().report().rows, {"單價"}), ElementsAre("1500", "1500", "1500"));
    // Renders the labels as an image and reads the barcodes back, which shows that they can be
    // scanned and not merely that the report asked for them.
    printed().writePdf(root.folder() / "labels.pdf");
    test::outputOf("pdftoppm", {"-r", "200", "-png", "-singlefile", root.folder() / "labels.pdf",
                                root.folder() / "labels"});
    EXPECT_THAT(test::outputOf("zbarimg", {"-q", root.folder() / "labels.png"}),
                HasSubstr("314010103-00003"));

    click("財產標籤指定列印");
    expect("應先選擇欲列印之「財產標籤」!!");
    click("列印財產標籤");
    // A second click on row 1 takes its mark off again, leaving serials 1 and 3.
    for (const int row : {0, 1, 2, 1}) clickCell("印", row);
    EXPECT_EQ(text("已選入筆數"), "已選入筆數：   2");
    // A position past the sheet's fourteen is refused out loud and the one typed before stays.
    type("起始位置：", "3");
    click("起始位置：");
    // Moves behind the 3, so that the 5 would make 35.
    press(Qt::Key_End);
    expect("「起始位置」只收 1 至 14 的整數，不能輸入「5」。");
    keys("5");
    EXPECT_EQ(text("起始位置："), "3");
    EXPECT_THAT(linesOf(preview("列印財產標籤").rows, {"編號"}),
                ElementsAre("", "", "314010103-00001", "314010103-00003"));
    click("補助款標籤");
    // The start position is for the plain labels; the subsidy labels begin at the first.
    EXPECT_THAT(linesOf(preview("列印財產標籤").rows, {"編號"}),
                ElementsAre("314010103-00001", "314010103-00003"));
    // Two labels at 1,500 make 3,000, and 600 of subsidy over three units is 200 each, so 400.
    EXPECT_THAT(printed().text(), HasSubstr("總價 3,000 元，其中補助 400 元"));
    // The subsidy labels leave this table as the plain labels wrote it, with the two blanks for
    // the skipped positions.
    EXPECT_THAT(linesOf(root.read("sql/標籤").rows(), {"編號"}),
                ElementsAre("", "", "314010103-00001", "314010103-00003"));
}

TEST_F(Registering, CardAndLoanReceiptAreOfTheHoldingShown) {
    acquire(2, 2000);
    openListed(0);
    EXPECT_THAT(linesOf(preview("列印甲式財產卡").rows, {"序", "金額"}),
                ElementsAre("00001|1000", "00002|1000"));
    EXPECT_EQ(printed().pageCount(), 2);

    type("借字", "總借");
    // Stored as soon as it is typed, without saving the holding.
    EXPECT_EQ(settings(root).借字, Text("總借"));
    type("字第", "8");
    type("姓名", "陳");
    click("物品借據");
    EXPECT_THAT(printed().text(),
                testing::AllOf(HasSubstr("總借 字第 8 號"), HasSubstr("314010103 - 00001-00002"),
                               HasSubstr("陳"), HasSubstr("114年12月31日")));

    click("新增財產");
    EXPECT_EQ(text("姓名"), "");
    // An unsaved entry has no serials to print; with 一物一卡 chosen a single blank card comes out
    // instead.
    EXPECT_EQ(preview("列印甲式財產卡").rows.size(), 0U);
    click("一物一卡");
    EXPECT_THAT(linesOf(preview("列印甲式財產卡").rows, {"編號"}), ElementsAre(""));
}

}  // namespace
}  // namespace vurevidi::movable
