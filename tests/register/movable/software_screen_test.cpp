/*
 * Runs whole tasks on the software registration screen, its list, its label pages and the change
 * screen, and checks that the page, the tables and the printed labels agree. The tests also reach
 * the same data directly, so they can alter a row behind an open page; the page shows it once the
 * list is queried again. Most of them begin with the same three copies at a total of 100, in two
 * batches.
 */
#include "register/movable/screens/change_screen.h"
#include "software_screens.h"

namespace vurevidi::movable {
namespace {

class RegisteringSoftware : public SoftwareScreens {
protected:
    void listOffice() {
        openRegistration();
        click("編號查詢");
        type("txt編號", office);
        click("既有查詢");
    }
    // Queries the list again before choosing a row, so a row changed behind the page is read as it
    // is stored now.
    void openListed(int row) {
        listOffice();
        clickCell("編號-起始", row);
    }
    const Report& preview(const char* button) {
        expect("是否「預覽列印」", Answer::Yes);
        click(button);
        return printed().report();
    }
    // Gives the raw bytes of a table, so a comparison also shows a change in a field that no list
    // of columns names.
    std::string stored(const char* table) { return vurevidi::disk().read(root.pathOf(table)); }
};

TEST_F(RegisteringSoftware, ThreeCopiesAt100AreTwoBatchesThatTheListAndTheLabelsAgreeWith) {
    registerThreeAt100();
    EXPECT_THAT(linesOf(software.holdings, holdingFields), testing::ElementsAreArray(registeredHoldings));
    EXPECT_THAT(linesOf(software.batches, batchFields), testing::ElementsAreArray(registeredBatches));
    EXPECT_TRUE(software.reductions.empty() && software.valueChanges.empty());
    // The page shows the last copy, which was written last.
    EXPECT_EQ(text("起訖序號") + " " + text("單價"), "00003 34.00000");

    EXPECT_THAT(listedOffice(), ElementsAre("7001020101-00001|00002|林", "7001020101-00003|00003|林"));
    EXPECT_THAT(cells("軟體名稱"), ElementsAre("文書處理", "文書處理"));
    EXPECT_EQ(text("既有資料筆數"), "既有資料筆數：    2");
    expect("7001020101-00003");
    clickCell("末號", 1);

    EXPECT_THAT(officeLabels(), ElementsAre("7001020101 -00001|33|總務處|林|教務處|李",
                                            "7001020101 -00002|33|總務處|林|教務處|李",
                                            "7001020101 -00003|34|總務處|林|教務處|李"));
    EXPECT_THAT(linesOf(printed().report().rows, {"軟體名稱", "年限", "補助"}),
                Contains("文書處理|3|家長會"));
    EXPECT_EQ(printed().report().layout, "d4/軟體標籤");
    EXPECT_THAT(printed().text(), HasSubstr("電腦軟體標籤"));

    // The label page picks single labels; on the 2 x 7 sheet printing may start at the third position.
    click("軟體標籤指定列印");
    // The label page has a row for each copy, not for each holding: 2 from batch 1 and 1 from
    // batch 2.
    EXPECT_EQ(root.read("sql/GG").rows().size(), 3U);
    expect("應先選擇欲列印之「財產標籤」!!");
    click("列印財產標籤");
    for (const int row : {0, 2}) clickCell("印", row);
    EXPECT_EQ(text("已選入筆數"), "已選入筆數：   2");
    type("起始位置：", "3");
    const Report& chosen = preview("列印財產標籤");
    // Starting at position 3 puts two empty labels in front of the chosen ones. They count with
    // price 0, so the total is 0 + 0 + 33 + 34 = 67, and the stored table has 4 rows for 2 labels.
    EXPECT_THAT(linesOf(chosen.rows, {"編號", "單價"}),
                ElementsAre("|0", "|0", "7001020101 -00001|33", "7001020101 -00003|34"));
    EXPECT_EQ(chosen.variables.at("總").text(), "67");
    EXPECT_EQ(root.read("sql/軟體標籤").rows().size(), 4U);
}

TEST_F(RegisteringSoftware, ATransferARaiseAndAReductionOnTheChangeScreenReachTheListAndTheLabels) {
    registerThreeAt100();
    click("回主畫面");
    open<SoftwareChangeScreen>();
    pick("目", "應用軟體");
    pick("品名", "文書處理軟體");
    // Fills in what the three kinds have in common. The fields of a single kind follow after the
    // call, as the kind decides which are there.
    const auto change = [&](int row, const char* kind, const char* voucher) {
        clickCell("序號", row);
        pick("異動項目", kind);
        type("異動單號", voucher);
        type("日期", "0114/12/31");
    };
    change(0, "移動", "M1");
    type("異動序號", "2");
    type("保管單位", "資訊組");
    type("保管人", "王");
    type("使用單位", "圖書館");
    type("使用人", "陳");
    type("地點", "電腦教室");
    expect("確認正確存檔??");
    click("正確存檔");
    // The transfer split 00001-00002, so 00003 is now row 2 of the list and 00001 alone is row 0.
    change(2, "增值", "V1");
    type("增值單價", "2.6");
    expect("確認正確存檔??");
    click("正確存檔");
    change(0, "報廢", "R1");
    type("減損原因", "老舊");
    expect("確認正確存檔??");
    click("正確存檔");
    click("回主畫面");

    // 00002 left 00001-00002 in its batch; 00003 is worth 34 + 2.6; 00001 left at 33, from where it was.
    EXPECT_THAT(linesOf(software.holdings, holdingFields),
                ElementsAre("1|7001020101|00001|00001|1|總務處|林|教務處|李|總務處||",
                            "2|7001020101|00003|00003|1|總務處|林|教務處|李|總務處||",
                            "1|7001020101|00002|00002|1|資訊組|王|圖書館|陳|電腦教室|M1|林"));
    // None of the changes writes to the batches: a raise is added when a value is worked out, not
    // to the stored price.
    EXPECT_THAT(linesOf(software.batches, batchFields), testing::ElementsAreArray(registeredBatches));
    EXPECT_THAT(
        linesOf(software.valueChanges, {"inx", "序1", "序2", "數量", "增號", "增單", "保管人", "使用人"}),
        ElementsAre("2|00003|00003|1|V1|2.6|林|李"));
    // No place was typed for the registration or the reduction. The entry was stored with 總務處, the
    // same as its custodian unit, and the reduction took that over from the holding.
    EXPECT_THAT(linesOf(software.reductions, {"inx", "序1", "序2", "數量", "減因", "減號", "單價", "地點"}),
                ElementsAre("1|00001|00001|1|報廢|R1|33|總務處"));

    EXPECT_THAT(listedOffice(), ElementsAre("7001020101-00002|00002|王", "7001020101-00003|00003|林"));
    // 36.6 is printed whole, rounded away from zero.
    EXPECT_THAT(officeLabels(), ElementsAre("7001020101 -00002|33|資訊組|王|圖書館|陳",
                                            "7001020101 -00003|37|總務處|林|教務處|李"));
}

TEST_F(RegisteringSoftware, AResaveKeepsWhatWasNotChangedAndAnotherNumberClosesThePage) {
    registerThreeAt100();
    // A source that the list lacks (there is no source list here) stays as it is stored.
    software.holdings.update(0, [](SoftwareHolding& holding) { holding.來源 = "舊來源"; });
    // Without a subsidy the box shows 0, as every other amount does.
    software.batches.update(0, [](SoftwareBatch& batch) { batch.補單 = 0; });
    openListed(0);
    EXPECT_EQ(text("補助金額"), "0");
    software.batches.update(0, [](SoftwareBatch& batch) { batch.補單 = 33.33333_dec; });
    openListed(0);
    // The subsidy is stored per copy and shown for the whole holding: 33.33333 x 2 = 66.66666,
    // shown as 67. Saving the page untouched must keep 33.33333; working it out again from 67
    // would give 33.5.
    EXPECT_EQ(text("補助金額"), "67");
    expect("存檔");
    click("正確存檔");
    EXPECT_EQ(linesOf(software.batches, {"單價", "補單"}).front(), "33|33.33333");
    EXPECT_EQ(linesOf(software.holdings, {"序1", "序2", "來源"}).front(), "00001|00002|舊來源");

    // A typed number is a new choice, even the same one.
    type("txt編號", office);
    EXPECT_FALSE(isEnabled("登錄作業"));
    EXPECT_TRUE(isEnabled("新增軟體"));

    // The voucher number shows the price in whole 元, and the save still splits the remainder.
    click("新增軟體");
    type("數量", "3");
    type("財產總價", "100");
    EXPECT_EQ(text("單價"), "33.33333");
    type("增加單編號", "11412-001");
    EXPECT_EQ(text("單價"), "33.00000");
}

TEST_F(RegisteringSoftware, AHeadingIsListedButNeverRegisteredUnder) {
    registerThreeAt100();
    click("編號查詢");
    type("txt編號", "700102");
    EXPECT_EQ(text("品名"), "應用軟體");
    EXPECT_FALSE(isEnabled("新增軟體"));
    click("既有查詢");
    // The heading lists what is registered under the items below it, here both holdings of
    // 7001020101.
    EXPECT_THAT(cells("末號"), ElementsAre("00002", "00003"));

    // A subclass found by its name is no item either; an item of 11 characters beside one of 10 is.
    click("關鍵字查詢");
    type("輸入欲查詢軟體名稱中之關鍵字：", " 開發之 ");
    pick("查詢結果", "開發之系統");
    EXPECT_FALSE(isEnabled("新增軟體"));
    click("編號查詢");
    type("txt編號", "7001010101");
    EXPECT_TRUE(isEnabled("新增軟體"));
    click("軟體選項");
    pick("項", "電腦軟體");
    pick("目", "系統軟體");
    pick("節", "作業系統及資料庫");
    EXPECT_TRUE(hasFocus("號"));
    pick("號", "嵌入式作業環境");
    EXPECT_EQ(text("分類說明"), "設備內建的作業環境，另計一項");
    click("新增軟體");
    type("財產總價", "5000");
    expect("本筆財產單價小於 10000 元，是否存檔 ??");
    click("正確存檔");
    // Serials count from 00001 under each number, so the copies of 7001020101 do not matter here.
    EXPECT_EQ(linesOf(software.holdings, {"編號", "序1"}).back(), "70010101011|00001");

    const std::pair<const char*, const char*> refused[]{{"2010101", " 本功能不能產理「不動產」, "},
                                                        {"7001029999", "無該編號之財產, "}};
    for (const auto& [number, message] : refused) {
        expect(message);
        click("編號查詢");
        type("txt編號", number);
        EXPECT_FALSE(isEnabled("新增軟體") || isEnabled("既有查詢")) << number;
    }
    expect("無該關鍵字所含軟體資產");
    click("關鍵字查詢");
    type("輸入欲查詢軟體名稱中之關鍵字：", "試算表");
}

TEST_F(RegisteringSoftware, AFailedOrMistypedSaveChangesNothing) {
    registerThreeAt100();
    const auto tables = [&] { return stored("d4/a17.dbf") + stored("d4/a20.dbf"); };
    const std::string before = tables();

    // Three copies from 00001 would reach into 00003.
    openListed(0);
    type("數量", "3");
    expect("與既有的序號 00003-00003 重疊");
    click("正確存檔");
    EXPECT_EQ(tables(), before);

    // A character that code page 950 lacks is refused where it is typed.
    type("使用人", "李한");
    EXPECT_EQ(text("使用人"), "李");

    type("數量", "2");
    // A total of 80 for 2 copies would store a price of 40, so a write that came through would
    // show in the comparison.
    type("財產總價", "80");
    // The fault is set for the save that follows. Both files must stay byte for byte as they were,
    // and the register must still give the prices 33 and 34.
    files.failAfter(0, test::FailingFiles::Fault::Once);
    expect("存檔");
    expect("無法寫入");
    click("正確存檔");
    EXPECT_EQ(tables(), before);
    EXPECT_THAT(linesOf(software.batches, {"單價"}), ElementsAre("33", "34"));
}

TEST_F(RegisteringSoftware, DeletingAPartOfASplitBatchTakesOnlyItsSerialsOutOfTheBatchsChanges) {
    startOfficeEntry();
    type("數量", "10");
    type("財產總價", "1000");
    expect("存檔");
    click("正確存檔");
    // The raise covers all 10 copies in one row. The transfer then splits the holding into
    // 00001-00003 and 00004-00010, both still in the same batch.
    postChange(software, 0,
               {.kind = changeKinds[1], .serials = {1, 10}, .date = day(5, 1), .amountPerUnit = 2.6_dec});
    postChange(software, 0,
               {.kind = changeKinds[0], .serials = {1, 3}, .date = day(6, 1), .voucherNumber = "M1"});
    openListed(0);
    EXPECT_EQ(text("起訖序號"), "00001-00003");
    expect("確認刪除本筆??");
    click("刪除本筆");
    // Deleting 00001-00003 shortens the raise to the 7 copies left. The batch row stays, because
    // 00004-00010 still belongs to it.
    EXPECT_THAT(linesOf(software.valueChanges, {"序1", "序2", "數量", "增單"}),
                ElementsAre("00004|00010|7|2.6"));
    EXPECT_THAT(linesOf(software.holdings, {"序1", "序2"}), ElementsAre("00004|00010"));
    EXPECT_THAT(software.batches, testing::SizeIs(1));
    EXPECT_THAT(cells("編號-起始"), ElementsAre("7001020101-00004"));
}

TEST_F(RegisteringSoftware, APrintedBarCodeIsReadBack) {
    registerThreeAt100();
    // After the save the page shows the last copy, 00003, and its label is the one that is read
    // back below.
    click("加印條碼");
    EXPECT_EQ(preview("列印軟體標籤").layout, "d4/軟體標籤_條碼");
    printed().writePdf(root.folder() / "labels.pdf");
    // With -singlefile the PNG gets no page number in its name, so it is the labels.png that
    // zbarimg is given. Both programs must be installed.
    test::outputOf("pdftoppm", {"-r", "200", "-png", "-singlefile", root.folder() / "labels.pdf",
                                root.folder() / "labels"});
    // The code holds the number and the serial without the space that the printed text has between
    // them.
    EXPECT_THAT(test::outputOf("zbarimg", {"-q", root.folder() / "labels.png"}),
                HasSubstr("7001020101-00003"));
}

TEST_F(RegisteringSoftware, AnEmptyCatalogueIsNamedWithTheWayToLoadOne) {
    software.catalogue.clear();
    openRegistration();
    EXPECT_THAT(text("分類表"), testing::AllOf(HasSubstr("沒有資料"), HasSubstr("d4\\pm2.dbf")));
    EXPECT_THAT(entries("項"), IsEmpty());
}

}  // namespace
}  // namespace vurevidi::movable
