/*
 * Drives the change screen as a user would, by labels, cells and dialogs, and then compares the
 * tables in `movables` and the printed vouchers. A change to part of a holding splits it, so the
 * rows under 序號 shift after a save and later steps count on the new order. Dialogs are announced
 * with expect before the click that brings them up.
 */
#include "register/movable/screens/change_screen.h"

#include "register/movable/screens/registration_screen.h"
#include "register/movable/screens/voucher_screen.h"
#include "small_register.h"

namespace vurevidi::movable {
namespace {

class Changes : public SmallRegister {
protected:
    // The row comes first because the other entries refer to the holding chosen there. `row`
    // counts the lines now shown, not the rows of the table.
    void begin(int row, const char* kind, const char* serial, const char* quantity) {
        clickCell("序號", row);
        pick("異動項目", kind);
        type("異動序號", serial);
        type("異動數量", quantity);
    }
    void save() {
        expect("確認正確存檔??");
        click("正確存檔");
    }
    // `kind` is both the button's label and the voucher's name. The start date lies before every
    // change of the test.
    std::string voucher(const char* kind) {
        click(kind);
        click("依「入帳日期」條件列印 ");
        type("開始日期", "0114/01/01");
        click("開始列印");
        return printed().text();
    }
};

TEST_F(Changes, FromTheRegistrationToEveryVoucher) {
    open<RegistrationScreen>();
    click("編號查詢");
    type("txt編號", computer);
    click("新增財產");
    type("數量", "11");
    // 220,007 is 11 × 20,000 + 7, so serial 11 becomes a holding of its own at 20,007.
    type("財產總價", "220007");
    type("使用單位", "總務處");
    type("保管人", "林");
    type("新日", "0114/03/05");
    expect("本項單價無法整除，自動將「餘數」歸入序號 00011　");
    save();
    EXPECT_EQ(text("起訖序號") + " " + text("財產總價"), "00011 20,007");
    click("回主畫面");

    open<ChangeScreen>();
    type("編號", computer);
    // Serials 4 to 7 come out of the middle of 1 to 10, which leaves three holdings in place of
    // one.
    begin(0, "移動", "4", "4");
    type("日期", "0114/04/01");
    type("移入單位", "圖書館");
    type("新保管人", "王");
    save();
    EXPECT_THAT(cells("序號"), ElementsAre("00001-00003", "00004-00007", "00008-00010", "00011-00011"));
    begin(1, "減值", "4", "4");
    type("日期", "0114/05/01");
    type("減值單價", "1500");
    save();
    // Row 1 is still 00004-00007. Scrapping 6 and 7 splits it again, at 20,000 - 1,500 = 18,500
    // each.
    begin(1, "報廢", "6", "2");
    EXPECT_EQ(text("單價"), "18,500.00000");
    type("日期", "0114/06/10");
    type("減損原因", "毀損");
    type("核准文號", "府教字1號");
    save();
    // Row 3 is now 00011, a single item, so serial and quantity need no entry.
    clickCell("序號", 3);
    pick("異動項目", "撥出");
    type("機關名稱", "某國小");
    save();
    EXPECT_THAT(cells("序號"), ElementsAre("00001-00003", "00004-00005", "00008-00010"));
    click("回主畫面");

    // Reduced holdings leave the screen's list but stay in the table. Split-off parts are
    // appended, so the order is not that of the serials.
    EXPECT_THAT(linesOf(movables.holdings, {"inx", "序1", "序2", "使用", "保管"}),
                ElementsAre("1|00001|00003|總務處|林", "2|00011|00011|總務處|林", "1|00004|00005|圖書館|王",
                            "1|00008|00010|總務處|林", "1|00006|00007|圖書館|王"));
    EXPECT_THAT(linesOf(movables.valueChanges, {"序1", "序2", "增單", "使用"}),
                ElementsAre("00004|00007|-1500|圖書館"));
    EXPECT_THAT(linesOf(movables.reductions, {"序1", "數量", "減因", "減損", "地點", "單價"}),
                ElementsAre("00006|2|報廢|毀損||18500", "00011|1|撥出||某國小|20007"));

    open<VoucherScreen>();
    // 總務處 has 6 × 20,000 + 20,007 and 圖書館 4 × 20,000.
    EXPECT_THAT(voucher("財產增加單"),
                testing::AllOf(HasSubstr("7 |  | 140,007"), HasSubstr("4 |  | 80,000")));
    // All four transferred are on it, the two scrapped since too, at their value on the day of the transfer.
    EXPECT_THAT(voucher("財產移動單"),
                testing::AllOf(HasSubstr("00006～00007 | 個人電腦 |  | 臺 | 2 | 20,000 | 40,000"),
                               HasSubstr("合　計 | 4 |  | 80,000")));
    // 4 × 20,000 less 4 × 1,500.
    EXPECT_THAT(voucher("財產增減值單"), HasSubstr("4 | 80,000 |  | 6,000 | 74,000"));
    EXPECT_THAT(voucher("財產減損單"),
                testing::AllOf(HasSubstr("2 | 18,500 | 37,000"), HasSubstr("20,007"),
                               HasSubstr("填單日期：114年6月10日"), HasSubstr("114/06/10 報廢"),
                               HasSubstr("毀損 府教字1號")));
    EXPECT_THAT(voucher("財產撥出單"), testing::AllOf(HasSubstr("某國小"), HasSubstr("1 | 20,007 | 20,007"),
                                                      Not(HasSubstr("37,000"))));
}

TEST_F(Changes, SerialAndQuantityAreKeptWithinTheHolding) {
    acquire(10, 1000);
    open<ChangeScreen>();
    type("編號", computer);
    clickCell("序號", 0);
    EXPECT_EQ(text("可報廢日期"), "0118/03/01");
    pick("異動項目", "報廢");
    EXPECT_EQ(text("繳存地點"), "倉庫");
    // The holding ends at 10, so 12 is cleared, and nothing else can be done until a valid serial
    // is entered.
    type("異動序號", "12");
    EXPECT_EQ(text("異動序號"), "");
    EXPECT_TRUE(hasFocus("異動序號") && !isEnabled("正確存檔") && !isEnabled("異動項目"));
    type("異動序號", "3");
    // From serial 3 only 8 items are left, so 20 becomes 8.
    type("異動數量", "20");
    EXPECT_EQ(text("異動序號") + " " + text("異動數量"), "00003-00010 8");

    // The first click only corrects 0 to 1; no question is expected yet.
    type("異動數量", "0");
    click("正確存檔");
    EXPECT_EQ(text("異動序號") + " " + text("異動數量"), "00003 1");
    type("異動數量", "-2");
    expect("數量不得小於 1");
    click("正確存檔");
    expect("確認正確存檔??", Answer::Cancel);
    click("正確存檔");
    // One holding and no reduction: nothing was split or saved.
    EXPECT_EQ(movables.holdings.size() + movables.reductions.size(), 1U);
}

TEST_F(Changes, AnotherNumberClosesTheChange) {
    acquire(1, 100);
    acquire(1, 900, workstation);
    open<ChangeScreen>();
    click("機械及設備");
    EXPECT_THAT(entries("目"), ElementsAre("電腦系統"));
    pick("目", "電腦系統");
    // Goes as far as a change ready to be saved.
    const auto scrap = [&] {
        pick("財產名稱", "個人電腦");
        clickCell("序號", 0);
        pick("異動項目", "報廢");
        EXPECT_TRUE(isEnabled("正確存檔"));
    };
    scrap();
    pick("財產名稱", "工作站");
    EXPECT_FALSE(isEnabled("正確存檔") || isVisible("異動項目"));
    scrap();
    // The number is typed over the old one and 正確存檔 clicked straight away. The change to the
    // former number must be closed by then, so no question is expected.
    click("編號");
    press(Qt::Key_A, Qt::ControlModifier);
    keys(workstation);
    click("正確存檔");
    EXPECT_FALSE(isEnabled("正確存檔") || isVisible("異動單號"));

    scrap();
    save();
    // The single reduction, at the computer's price of 100, shows that the two abandoned changes
    // saved nothing.
    EXPECT_THAT(linesOf(movables.reductions, {"編號", "單價"}), ElementsAre("314010103|100"));
    EXPECT_EQ(text("編號"), "");
    type("關鍵字", "電腦");
    EXPECT_THAT(entries("財產名稱"), ElementsAre("個人電腦"));
}

TEST_F(Changes, AUnitBringsItsFirstCustodianAndLeavingRemovesKeylessRows) {
    acquire(4, 400);
    // The first holding of 圖書館 has no custodian. The proposal must pass over it and take 陳 with
    // his place 二樓 from the second.
    post("移動", {1, 1}, {.unit = "圖書館", .place = "書庫"});
    post("移動", {2, 2}, {.unit = "圖書館", .custodian = "陳", .place = "二樓"});
    post("移動", {3, 3}, {.unit = "圖書館", .custodian = "王", .place = "一樓"});
    // Rows without any key, which leaving the screen must remove: five holdings become four again,
    // and two batches one.
    movables.holdings.append({});
    movables.batches.append({});
    open<ChangeScreen>();
    type("編號", computer);
    clickCell("序號", 3);
    pick("異動項目", "移動");
    type("移入單位", "圖書館");
    EXPECT_EQ(text("新保管人") + text("移入地點"), "陳二樓");
    EXPECT_THAT(entries("新保管人"), ElementsAre("王", "陳"));

    expect("尚未存檔", Answer::No);
    click("回主畫面");
    EXPECT_EQ(movables.holdings.size(), 4U);
    EXPECT_EQ(movables.batches.size(), 1U);
}

}  // namespace
}  // namespace vurevidi::movable
