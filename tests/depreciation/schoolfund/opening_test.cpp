/*
 * Tests the worksheet that values all property as it stands just before a base date, and the two
 * statements printed from it. The first fixture works in memory and sets a base date of 96/01/01
 * with residuals, so December 95 is the last month taken. The second stores a register and goes
 * through the screen: it computes once and then prints from that stored result, whatever has been
 * typed since.
 */
#include "depreciation/schoolfund/opening/opening_worksheet.h"
#include "depreciation/schoolfund/screens/opening_screen.h"
#include "depreciation/schoolfund/stored_register.h"

namespace vurevidi::schoolfund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct OpeningWorksheet : WorksheetRegister {
    OpeningWorksheet() {
        policy.基準日 = day("96/01/01");
        policy.殘值計算別 = 1;
    }

    std::vector<std::string> rows(const std::vector<std::string>& fields = {"總價", "上月"}) const {
        return shown(openingWorksheet(assets()), fields);
    }
};

TEST_F(OpeningWorksheet, AChangeRunsOverTheRestOfItsBatchsLife) {
    buy(machine, 1, "94/03/10", 120);
    batches.back().新日 = day("94/03/15");
    hold({1, 1}, "A");
    hold({2, 3}, "B");
    change({2, 3}, "95/06/20", 100);
    const std::vector<std::string> fields{"數量", "來源", "總價", "殘值", "總月",
                                          "折月", "折末", "舊月", "上月", "rr"};
    // A batch stays one row here, even when its holdings differ in source. It lost 5 in each of
    // the 21 months from April 94: 360 - 105 = 255. The change has 60 - 15 = 45 months; 167 / 45
    // rounds to 4, but 44 x 4 = 176 is too much, so it loses 3 a month and opens at 200 - 6 x 3 =
    // 182.
    EXPECT_THAT(rows(fields), ElementsAre("3|B|360|60|60|5|5|22|255|0", "0|B|200|33|45|3|35|7|182|1"));
    policy.基準日 = {};
    batches.back().新日 = {};
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(OpeningWorksheet, ABatchOpensByItsDatesAndItsSource) {
    struct Case {
        const char *number, *bought, *entered, *source;
        const char* bookValue;
    };
    // One unit at 720 keeps 120 and loses 10 a month.
    for (const Case& c : {
             // Eleven months after the purchase, 720 - 110 = 610. Entered a day later, in
             // December, the batch opens at cost. The 91 batch has used 59 months and the one
             // bought a month earlier all 60. Only the exact source 代管資產, apart from spaces around
             // it, stays at cost.
             Case{machine, "95/01/10", "95/11/30", "", "610"},
             {machine, "95/01/10", "95/12/01", "", "720"},
             {machine, "91/01/10", "91/01/10", "", "130"},
             {machine, "90/12/10", "90/12/10", "", "120"},
             {machine, "96/03/10", "95/01/10", "", "720"},
             {volume, "95/01/10", "95/01/10", "", "720"},
             {machine, "95/01/10", "95/01/10", " 代管資產", "720"},
             {machine, "95/01/10", "95/01/10", "代管資產甲", "610"},
         }) {
        batches.clear();
        holdings.clear();
        buy(c.number, 1, c.bought, 720);
        batches.back().新日 = day(c.entered);
        hold({1, 1}, c.source);
        EXPECT_THAT(rows({"上月"}), ElementsAre(c.bookValue))
            << c.bought << " " << c.entered << " " << c.source;
    }
}

TEST_F(OpeningWorksheet, AChangeCountsTheUnitsThatRemainAfterItsRangeWasSplit) {
    buy(machine, 1, "95/12/05", 100);
    for (const SerialRange range : {SerialRange{1, 2}, {3, 5}, {6, 9}, {10, 10}}) hold(range);
    change({1, 9}, "95/12/10", 7);
    change({1, 2}, "95/12/10", 50);
    change({10, 10}, "96/01/01", 50);
    reduce({1, 2}, "95/12/31");
    reduce({3, 5}, "96/01/01");
    // What is dated on the base date itself does not count yet. Units 1 and 2 are gone, with their
    // change of 50, while 3 to 5 are still there: 8 x 100 = 800, and 7 units at 7 make 49.
    EXPECT_THAT(rows(), ElementsAre("800|800", "49|49"));
}

TEST_F(OpeningWorksheet, RealPropertyIsCustodialAndValuedLineByLine) {
    acquire(parcel, "80/01/01", 5000);
    // Its last month is the one before the base date.
    acquire(fence, "90/12/10", 720);
    acquire(office, "93/12/10", 7200);
    book(office, "94/12/10", "增減", 576);
    book(office, "95/12/20", "增減", 432);
    book(office, "96/01/01", "減損", -8208);
    // The office keeps 1,200 and loses 100 a month: 24 months leave 4,800. Its first change keeps
    // 96 and loses 10 in 12 of its 48 months, which leaves 456; the second came in December and
    // stands at cost.
    EXPECT_THAT(rows({"來源", "數量", "總月", "總價", "上月"}),
                ElementsAre("代管資產|1|0|5000|5000", "代管資產|1|60|720|0", "代管資產|1|60|7200|4800",
                            "代管資產|0|48|576|456", "代管資產|0|36|432|432"));
    // Dated a day earlier, the write-off falls before the base date and removes the office
    // together with both of its changes.
    ledger.back().s1 = day("95/12/31");
    EXPECT_THAT(rows(), ElementsAre("5000|5000", "720|0"));

    // A month older, the fence has no months and stands at its residual. Its change has used up its 47.
    improvements.back().日期 = day("90/11/10");
    book(fence, "91/12/10", "增減", 600);
    EXPECT_THAT(rows({"總月", "上月"}), ElementsAre("0|5000", "0|120", "47|0"));
}

using OpeningAmortisation = StoredRegister;

TEST_F(OpeningAmortisation, PrintsBothStatementsFromTheLastComputation) {
    buy(machine, 1, "94/03/10", 120);
    hold({1, 1});
    hold({2, 3});
    change({2, 3}, "95/06/20", 100);
    buy(volume, 2, "94/03/10", 50);
    hold({1, 4}, "代管資產");
    buy(share, 3, "94/03/10", 999);
    hold({1, 1});
    acquire(office, "93/12/10", 7200);
    store();

    open<OpeningScreen>();
    EXPECT_FALSE(isEnabled("固定資產期初攤提表") || isEnabled("代管資產期初攤提表"));
    type("基準日", "0096/01/01");
    click("1");
    click("個別財產折舊計算");
    EXPECT_EQ(root.read("sql/xx1").size(), 5U);
    // Both entries are made after the computation. The new date is stored, yet the statements
    // still end at 0096/01/01; the fund's name shows at once.
    type("基準日", "0100/01/01");
    type("基金名稱", "作業基金");
    EXPECT_EQ(settings(root).基日, day("100/01/01"));

    click("代管資產期初攤提表");
    EXPECT_THAT(stored("sql/初", {"名", "原", "累", "結"}),
                ElementsAre("土地|0|0|0", "土地改良物|0|0|0", "房屋建築及設備|7200|2400|4800",
                            "機械及設備|0|0|0", "交通運輸及設備|0|0|0", "什項設備|200|0|200"));
    EXPECT_THAT(printed().text(), HasSubstr("作業基金 - 代管資產攤提表"));
    EXPECT_THAT(printed().text(), Not(HasSubstr("機關首長")));
    EXPECT_TRUE(desktop.prints.back().withDialog);

    for (const char* control : {"預覽列印", "報表用印", "固定資產期初攤提表"}) click(control);
    // The 560 is 360 for the batch and 200 for its change, and the 123 is 105 + 18. The shares'
    // 999 is not in the total.
    for (const char* line : {"作業基金 - 固定資產攤提表", "中華民國 0096/01/01 止",
                             "機械及設備 | 560 | 123 | 437", "合　計 | 560 | 123 | 437", "機關首長"}) {
        EXPECT_THAT(printed().text(), HasSubstr(line));
    }
    EXPECT_TRUE(desktop.prints.back().previewed);
}

}  // namespace
}  // namespace vurevidi::schoolfund
