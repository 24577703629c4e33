#include "register/old_software/screens/register_screen.h"

#include "records/lists.h"
#include "register/movable/small_register.h"
#include "support/driver.h"

namespace vurevidi::old_software {
namespace {

using movable::linesOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// The screen on a new installation, at 31 December 114.
class OldSchemeRegister : public testing::Test, public test::Driver {
protected:
    void saveTitle() {
        expect("確認正確存檔??");
        click("存檔軟體");
    }
    void saveItem() {
        expect("確認正確存檔??");
        click("存檔細目");
    }
    /// 文書處理軟體 with two items: 3 copies at 36,000 started on 15 March, kept by 總務處's 林 for 教務處's
    /// 李 with a grant; and one copy at 2,400 started on 10 January and destroyed on 5 December, kept by
    /// 資訊組's 林, who is also its user.
    void registerTwoItems() {
        open<RegisterScreen>();
        EXPECT_EQ(text("軟體編號"), "0001");
        pick("軟體別", "應用軟體");
        type("名稱", "文書處理軟體");
        type("功能", "文書編輯");
        type("使用版別", "單機版");
        saveTitle();
        EXPECT_THAT(cells("軟體名稱"), ElementsAre("文書處理軟體"));

        click("新增資料");
        EXPECT_EQ(text("序號") + " " + text("數量") + " " + text("啟用日期"), "0001 1 0114/12/31");
        type("版本", "2024");
        type("數量", "3");
        type("總金額", "36000");
        type("啟用日期", "0114/03/15");
        type("保管單位", "總務處");
        type("保管人", "林");
        type("使用單位", "教務處");
        type("使用人", "李");
        type("經費補助", "教育部補助款");
        EXPECT_EQ(text("補金"), "36,000");
        type("增加單號", "A1");
        type("傳票用字", "支");
        type("傳票用號", "12");
        saveItem();

        click("新增資料");
        EXPECT_EQ(text("序號"), "0002");
        type("總金額", "2400");
        type("啟用日期", "0114/01/10");
        type("處理日期", "0114/12/05");
        pick("減損原因", "毀損");
        type("保管單位", "資訊組");
        type("保管人", "林");
        saveItem();
        EXPECT_THAT(cells("使用單位"), ElementsAre("教務處", "資訊組"));
    }
    /// 林 hands the items that he keeps for 總務處 over to 王.
    void handOverInGeneralAffairs() {
        click("保管人#2");
        EXPECT_THAT(entries("原任"), ElementsAre("林"));
        pick("原任", "林");
        EXPECT_THAT(entries("單位"), ElementsAre("資訊組", "總務處"));
        pick("單位", "總務處");
        type("新任", "王");
        confirmChange();
    }
    void confirmChange() {
        expect("確認如上變更??");
        expect("變更完成!!");
        click("確認變更");
    }
    std::vector<std::string> holders() { return linesOf(softwareItems(root), {"序", "保管人", "使用人"}); }
    std::vector<std::string> storedItems() {
        return linesOf(softwareItems(root), {"編號", "序", "數量", "總價", "啟用", "減日", "減損", "保管單位",
                                             "保管人", "使用單位", "使用人", "補助", "補金"});
    }
};

TEST_F(OldSchemeRegister, TwoItemsAreSavedAndOneCustodianIsChangedInItsUnit) {
    registerTwoItems();
    EXPECT_THAT(storedItems(),
                ElementsAre("0001|0001|3|36000|0114/03/15|||總務處|林|教務處|李|教育部補助款|36000",
                            "0001|0002|1|2400|0114/01/10|0114/12/05|毀損|資訊組|林|資訊組|林||0"));

    EXPECT_FALSE(isEnabled("確認變更"));
    handOverInGeneralAffairs();
    EXPECT_THAT(holders(), ElementsAre("0001|王|李", "0002|林|林"));

    // An empty successor clears the holder, here of the one item used by 林.
    click("使用人#2");
    pick("原任", "林");
    confirmChange();
    EXPECT_THAT(holders(), ElementsAre("0001|王|李", "0002|林|"));
}

/// A successor typed and not yet changed to is asked about on leaving; 存檔 makes the change after its own
/// question.
TEST_F(OldSchemeRegister, LeavingAnUnappliedBatchChangeAsksFirst) {
    registerTwoItems();
    click("保管人#2");
    pick("原任", "林");
    type("新任", "王");
    expect("尚未存檔", Answer::Cancel);
    click("回主畫面");
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(text("新任"), "王");
    expect("尚未存檔", Answer::Yes);
    expect("確認如上變更??");
    expect("變更完成!!");
    click("回主畫面");
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(holders(), ElementsAre("0001|王|李", "0002|王|林"));
}

TEST_F(OldSchemeRegister, AnItemOfATitleNeverSavedSavesTheTitleToo) {
    open<RegisterScreen>();
    type("名稱", "防毒軟體");
    click("新增資料");
    type("使用單位", "教務處");
    saveItem();
    EXPECT_THAT(linesOf(softwareTitles(root), {"編號", "名稱"}), ElementsAre("0001|防毒軟體"));
    EXPECT_THAT(cells("軟體名稱"), ElementsAre("防毒軟體"));

    // Without a using unit or a custodian's unit nothing is saved, and nothing is said.
    click("新增資料");
    EXPECT_EQ(text("序號"), "0002");
    click("存檔細目");
    EXPECT_EQ(softwareItems(root).size(), 1U);

    // A funding source that the list lacks is added on leaving, also when the item is given up.
    const std::size_t sources = fundingSources(root).size();
    type("經費補助", "縣府補助");
    expect("尚未存檔", Answer::No);
    click("回主畫面");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(fundingSources(root).size(), sources + 1);
    EXPECT_TRUE(fundingSources(root).rows().back().補助.trimmedEquals("縣府補助"));
}

TEST_F(OldSchemeRegister, TheDocumentsAndTheExportOfTwoItems) {
    registerTwoItems();
    handOverInGeneralAffairs();

    // The directory by using unit, with the destroyed item too.
    click("軟體目錄");
    click("不含報廢");
    click("使用單位#2");
    click("預覽列印");
    click("開始列印");
    EXPECT_EQ(text("結束"), "0114/12/31");
    EXPECT_EQ(printed().report().layout, "軟體_目錄");
    EXPECT_THAT(linesOf(printed().report().rows, {"INX", "編號_a", "名稱", "編號_b", "序", "總價"}),
                ElementsAre("使用單位：教務處|0001|文書處理軟體|0001|0001|36000",
                            "使用單位：資訊組|0001|文書處理軟體|0001|0002|2400"));
    EXPECT_THAT(printed().text(), HasSubstr("小　計 | 3 | 36,000 |"));
    EXPECT_THAT(printed().text(), HasSubstr("小　計 | 1 | 2,400 |"));
    EXPECT_THAT(printed().text(), HasSubstr("合　計 | 4 | 38,400 |"));

    // The increase voucher has the held item only.
    click("增加單");
    EXPECT_FALSE(isEnabled("開始列印"));
    type("開始", "0114/01/01");
    click("開始列印");
    EXPECT_EQ(printed().report().layout, "無_增加單");
    EXPECT_THAT(
        linesOf(printed().report().rows, {"啟用", "號", "數量", "總價", "使用單位", "新號", "傳票", "補助"}),
        ElementsAre("0114/03/15|0001 - 0001|3|36000|教務處|A1|支12|教育部補助款"));
    click("首長用印");
    click("開始列印");
    EXPECT_EQ(printed().report().layout, "無_增加單a");
    EXPECT_THAT(printed().text(), HasSubstr("合　計 | 3 | 36,000 |"));
    EXPECT_THAT(printed().text(), HasSubstr("經辦人 | 財產管理單位 | 使用單位 | 主辦主計人員 | 機關首長"));

    // The reduction voucher: two years by default, 100 a month, and the ten months from February to November
    // amortised, so 1,400 is left of 2,400.
    click("減損單");
    click("開始列印");
    EXPECT_EQ(settings(root).攤, 2);
    EXPECT_EQ(printed().report().layout, "無_減損單");
    EXPECT_THAT(linesOf(printed().report().rows, {"號", "減日", "總月", "攤", "折月", "折末", "舊月", "帳"}),
                ElementsAre("0001 - 0002|0114/12/05|24|0|100|100|11|1400"));
    EXPECT_THAT(printed().text(), HasSubstr("| 1 | 2,400 | 24 | 100 | 100 | 11 | 1,400 | 毀損"));
    EXPECT_THAT(printed().text(), HasSubstr("合　計 | 1 | 2,400 |  |  |  |  | 1,400 |"));

    // One label for the held item, and its bar code read back from the page.
    click("軟體標籤");
    click("條碼");
    type("開始", "0114/01/01");
    click("開始列印");
    EXPECT_EQ(printed().report().layout, "無_標碼");
    EXPECT_THAT(linesOf(printed().report().rows, {"號", "名稱", "保管單位", "保管人", "使用單位", "使用人"}),
                ElementsAre("0001 - 0001|文書處理軟體|總務處|王|教務處|李"));
    printed().writePdf(root.folder() / "labels.pdf");
    test::outputOf("pdftoppm", {"-r", "200", "-png", "-singlefile", root.folder() / "labels.pdf",
                                root.folder() / "labels"});
    EXPECT_THAT(test::outputOf("zbarimg", {"-q", root.folder() / "labels.png"}), HasSubstr("0001-0001"));

    // Additions first, then disposals, numbered across both.
    desktop.expectPicker(root.folder());
    expect("「電腦軟體」檔案製作完畢!!");
    click("匯出會計檔案");
    EXPECT_EQ(disk().read(root.folder() / "電腦軟體.csv"),
              Text("序,編號,科目,摘要,單位,借,貸,項目\r\n"
                   "1,\"1421\",\"\",\"0001 - 0001文書處理軟體  3 套\",\"教務處\",36000,0,\"教育部補助款\"\r\n"
                   "2,\"1421\",\"\",\"0001 - 0002文書處理軟體  1 套 毀損\",\"資訊組\",0,2400,\"\"\r\n")
                  .bytes());

    // The custody card of the item on screen.
    clickCell("序號", 0);
    type("填表人", "陳");
    expect("是否「預覽列印」本筆財產卡??", Answer::Yes);
    click("列印保管單");
    EXPECT_EQ(printed().report().layout, "軟體");
    EXPECT_THAT(linesOf(printed().report().rows, {"編號_a", "名稱", "序", "保管人"}),
                ElementsAre("0001|文書處理軟體|0001|王"));
    EXPECT_EQ(printed().report().variables.at("人").text().utf8(), "陳");
}

}  // namespace
}  // namespace vurevidi::old_software
