/*
 * Drives the software change screen through its labelled fields, then compares what the screen
 * shows with what the register tables hold. A change starts with the choice of a holding row and a
 * kind, goes on with the fields of that kind, and ends in a save with a confirmation. Later steps
 * of a test build on earlier ones, because a saved change can split a holding and so shift the row
 * numbers that the next choice uses.
 */
#include "register/movable/holding_list.h"
#include "register/movable/screens/change_screen.h"
#include "registered_software.h"

namespace vurevidi::movable {
namespace {

class SoftwareChanges : public RegisteredSoftware {
protected:
    // The row counts from 0 in the list as it stands now, in order of serials, so a number that
    // held before a transfer may mean another copy after it.
    void choose(int row, const char* kind) {
        clickCell("序號", row);
        pick("異動項目", kind);
    }
    void save() {
        // The answer has to be announced before the click, because the question comes up while the
        // click is handled.
        expect("確認正確存檔??");
        click("正確存檔");
    }
    // Takes ranges, custody and prices of the four tables as one value, so that a single
    // comparison shows a split, an added row or a changed price in the columns named here.
    std::vector<std::vector<std::string>> allRows() {
        return {linesOf(software.batches, {"inx", "編號", "單價"}),
                linesOf(software.holdings, {"inx", "序1", "序2", "保管單位", "保管人", "使用單位", "地點"}),
                linesOf(software.reductions, {"inx", "序1", "序2"}),
                linesOf(software.valueChanges, {"inx", "序1", "序2", "增單"})};
    }
};

TEST_F(SoftwareChanges, OneCopyIsTransferredOneRaisedAndReducedAndTheListsAgree) {
    open<SoftwareChangeScreen>();
    EXPECT_EQ(screen().windowTitle().toStdString(), "電腦軟體「減損、增減、移動」登錄作業");
    // The catalogue also has the class 系統軟體, but only a class with holdings is offered here.
    EXPECT_THAT(entries("目"), ElementsAre("應用軟體"));
    pick("目", "應用軟體");
    pick("品名", "文書處理軟體");
    EXPECT_THAT(cells("序號"), ElementsAre("00001-00002", "00003-00003"));
    EXPECT_THAT(cells("保管人"), ElementsAre("林", "林"));

    choose(0, "移動");
    EXPECT_EQ(text("序號") + " " + text("既有數量") + " " + text("取得") + " " + text("單價") + " " +
                  text("整數") + " " + text("軟體名稱") + " " + text("廠牌") + " " + text("年限"),
              "00001-00002 2 0114/03/01 33.00000 33 文書處理 禾光 3");
    EXPECT_FALSE(isVisible("可報廢日期"));
    EXPECT_EQ(text("保管單位") + text("保管人") + text("使用單位") + text("使用人") + text("地點"),
              "總務處林教務處李機房");
    // Copy 2 alone is transferred out of 00001-00002, so the holding is split and the list grows
    // from two rows to three.
    type("異動序號", "2");
    type("異動單號", "M1");
    type("日期", "0114/04/01");
    type("保管單位", "資訊組");
    type("保管人", "王");
    type("使用單位", "圖書館");
    type("使用人", "陳");
    type("地點", "電腦教室");
    save();
    EXPECT_THAT(cells("序號"), ElementsAre("00001-00001", "00002-00002", "00003-00003"));

    // A single copy needs no serial.
    choose(2, "增值");
    EXPECT_TRUE(isEnabled("正確存檔"));
    type("異動單號", "V1");
    type("日期", "0114/05/01");
    type("增值單價", "2.6");
    EXPECT_EQ(text("增值單價"), "2.60000");
    type("增值原因", "升級");
    save();

    choose(2, "報廢");
    // The page shows the current value, 34 of the batch plus the raise of 2.6, while the batch
    // itself keeps 34.
    EXPECT_EQ(text("單價") + " " + text("繳存地點"), "36.60000 機房");
    type("異動單號", "R1");
    type("日期", "0114/06/01");
    type("傳票用字", "支");
    type("傳票號碼", "1140601");
    type("減損原因", "老舊");
    type("核准文號", "核1");
    save();
    EXPECT_THAT(cells("序號"), ElementsAre("00001-00001", "00002-00002"));
    click("回主畫面");

    // The transferred copy is split off in its batch, keeps the source and remembers where it came from.
    EXPECT_THAT(
        linesOf(software.holdings,
                {"inx", "序1", "序2", "數量", "保管單位", "保管人", "使用單位", "使用人", "地點", "移日",
                 "移號", "原保管單位", "原保管人", "原使用單位", "原使用人", "來源"}),
        ElementsAre("1|00001|00001|1|總務處|林|教務處|李|機房|||||||市有",
                    "2|00003|00003|1|總務處|林|教務處|李|機房|||||||市有",
                    "1|00002|00002|1|資訊組|王|圖書館|陳|電腦教室|0114/04/01|M1|總務處|林|教務處|李|市有"));
    EXPECT_THAT(linesOf(software.valueChanges,
                        {"inx", "編號", "序1", "序2", "數量", "保管單位", "保管人", "使用單位", "使用人",
                         "增日", "增號", "增單", "增傳字", "增傳號", "增因", "減核"}),
                ElementsAre("2|7001020101|00003|00003|1|總務處|林|教務處|李|0114/05/01|V1|2.6|||升級|"));
    EXPECT_THAT(linesOf(software.reductions, {"inx", "編號", "序1", "序2", "數量", "單價", "減日", "減因",
                                              "減號", "減傳字", "減傳號", "減損", "減核", "地點"}),
                ElementsAre("2|7001020101|00003|00003|1|36.6|0114/06/01|報廢|R1|支|1140601|老舊|核1|機房"));
    EXPECT_THAT(linesOf(software.batches, {"inx", "單價"}), ElementsAre("1|33", "2|34"));

    std::vector<std::string> listed;
    // The reduced 00003 still has its row in the holdings; it is the row in the reductions that
    // takes it off this list.
    for (const ListedHolding& holding : holdingsUnder(software, "7001")) {
        listed.push_back((holding.序1 + "-" + holding.序2 + "|" + holding.保管單位 + "|" + holding.保管 +
                          "|" + holding.使用 + "|" + holding.使用人 + "|" + holding.地點)
                             .utf8());
    }
    EXPECT_THAT(listed, ElementsAre("00001-00001|總務處|林|教務處|李|機房",
                                    "00002-00002|資訊組|王|圖書館|陳|電腦教室"));
}

TEST_F(SoftwareChanges, AMistypedEntryIsRefusedWhereItIsTypedAndWritesNothing) {
    const auto before = allRows();
    open<SoftwareChangeScreen>();
    type("編號", officeSoftware);
    choose(0, "報廢");
    // Serial 3 lies outside 00001-00002: the field is emptied and keeps the focus, and saving is
    // off.
    type("異動序號", "3");
    EXPECT_TRUE(text("異動序號").empty() && hasFocus("異動序號") && !isEnabled("正確存檔"));
    type("異動序號", "1");
    // Five copies from serial 1 would end at 00005, so the page falls back to the 2 copies that
    // the holding has.
    type("異動數量", "5");
    EXPECT_EQ(text("異動序號") + " " + text("異動數量"), "00001-00002 2");

    type("日期", "");
    EXPECT_TRUE(hasFocus("日期"));
    EXPECT_THAT(desktop.notices, Contains(HasSubstr("請輸入日期")));
    click("正確存檔");
    type("日期", "0114/06/01");

    type("減損原因", "说明");
    EXPECT_EQ(text("減損原因"), "明");
    EXPECT_THAT(desktop.notices, Contains(HasSubstr("不在 Big5 字集內")));

    // A quantity below 1 is refused by the change part that both registers share, as the movable tests show.
    expect("確認正確存檔??", Answer::Cancel);
    click("正確存檔");

    // Another number closes the change.
    type("編號", "7001020102");
    EXPECT_FALSE(isVisible("異動項目") || isEnabled("正確存檔"));
    EXPECT_EQ(text("編號"), "");
    click("回主畫面");
    EXPECT_EQ(allRows(), before);
}

TEST_F(SoftwareChanges, ADecreaseKeepsFiveDecimalsAndAPlaceKeepsToItsField) {
    // A location of 16 bytes, where a reduction keeps 14.
    saveEntry(software,
              {.holding = {.編號 = "7001020102", .序1 = "00001", .數量 = 1, .地點 = "資訊中心第一機房"},
               .total = 5000});
    open<SoftwareChangeScreen>();
    type("關鍵字", "設計");
    EXPECT_THAT(entries("品名"), ElementsAre("繪圖設計軟體"));
    pick("品名", "繪圖設計軟體");
    choose(0, "變賣");
    // Eight characters of two bytes each make 16 bytes; the field takes 14, so it shows the first
    // seven characters whole.
    EXPECT_EQ(text("繳存地點"), "資訊中心第一機");
    choose(0, "撥出");
    type("機關名稱", "某某某國民小學校");
    type("撥出原因", "移撥");
    EXPECT_EQ(text("機關名稱"), "某某某國民小學");
    save();

    type("編號", officeSoftware);
    choose(0, "減值");
    EXPECT_TRUE(isVisible("核准文號"));
    type("異動序號", "1");
    type("減值單價", "1.23456");
    // A decrease is typed as a positive amount and kept as a negative 增單, in the same table as the
    // raises.
    EXPECT_EQ(text("減值單價"), "-1.23456");
    type("核准文號", "府教字2號");
    save();

    // A using unit proposes its first user, and leaves the custodian alone.
    choose(1, "移動");
    type("使用單位", "教務處");
    EXPECT_THAT(entries("使用人"), ElementsAre("李"));
    EXPECT_EQ(text("使用人") + text("保管人"), "李林");
    // The transfer is not saved, and leaving asks about it.
    expect("尚未存檔", Answer::No);
    click("回主畫面");

    // The 撥出 stores the receiving body in 地點 and its reason in 減損; the 變賣 chosen before it was not
    // saved and leaves no row.
    EXPECT_THAT(linesOf(software.reductions, {"編號", "序1", "減因", "減損", "地點", "單價"}),
                ElementsAre("7001020102|00001|撥出|移撥|某某某國民小學|5000"));
    EXPECT_THAT(linesOf(software.valueChanges, {"inx", "序1", "序2", "數量", "增單", "減核"}),
                ElementsAre("1|00001|00001|1|-1.23456|府教字2號"));
}

}  // namespace
}  // namespace vurevidi::movable
