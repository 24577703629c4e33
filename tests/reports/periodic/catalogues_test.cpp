/*
 * Fills a small register through the SmallSchool helpers and compares the rows of the catalogues
 * (options 13, 14 and 17), the detail list (18) and the value summary (20). A buy, enter or own
 * call sets the record that the following hold, reduce, change or book calls work on, so the order
 * of calls is part of the data. The expected figures are for the quarter from 111/04/01 to
 * 111/06/30, where opening plus increase less decrease gives closing.
 */
#include "depreciation/engine/snapshots.h"
#include "reports/periodic/small_school.h"

namespace vurevidi::periodic {
namespace {

class Catalogues : public SmallSchool {
protected:
    void fill() {
        // The named codes run from one digit to seven, so one item can count at several levels:
        // 314010101 falls under 3, 314 and 3140101.
        for (const auto& [code, itemName] :
             std::initializer_list<std::pair<Text, Text>>{{"1", "土地"},
                                                          {"111", "土地改良物"},
                                                          {"3", "機械"},
                                                          {"314", "電腦"},
                                                          {"3140101", "系統"},
                                                          {"4", "交通"},
                                                          {"5", "雜項"},
                                                          {"503", "圖書"},
                                                          {"8", "證券"},
                                                          {"801", "股票"}}) {
            name(code, itemName, "");
        }
        name("101010101", "校地", "平方公尺");
        own(landTable, {"101010101", "0001"});
        book("100/01/01", "增加", 5000);
        book("111/05/01", "增減", 500);
        own(improvementTable, {"111010101", "0001"});
        book("111/05/01", "增加", 0);
        buy("314010101", "110/01/01", 100, {1, 3});
        hold({4, 4});
        reduce({4, 4}, "111/04/01", 100);
        // Gone before the quarter starts, so neither the counts nor the values below may contain
        // it.
        buy("314010102", "109/01/01", 9);
        reduce({1, 1}, "110/01/01", 9);
        buy("503", "111/06/30", 20, {1, 2});
        buy("801010101", "110/01/01", 7);
        // Nothing under 4 is bought in this fill, so the vehicle rows can get their figures from
        // these balances alone: 1 + 2 = 3 pieces and 700 + 80 = 780.
        setAccountOnly(area(), BalanceClass::LandImprovements, {1, 60000});
        setAccountOnly(area(), BalanceClass::Buildings, {1, 4});
        setAccountOnly(area(), BalanceClass::MotorVehicles, {1, 700});
        setAccountOnly(area(), BalanceClass::OtherTransport, {2, 80});
    }

    std::vector<std::string> rowsOf(int option) {
        return shown(statement(option).rows,
                     {"編號", "品名", "單位", "上年", "本增", "本減", "本結", "總值"});
    }
};

TEST_F(Catalogues, SumEachLevelThatTheCatalogueHas) {
    // With no names and no holdings the total row is still there, all zeros.
    EXPECT_THAT(rowsOf(13), ElementsAre("A|合　計：||0|0|0|0|0"));
    fill();
    // The total adds the one-digit rows only, or deeper levels would count twice: 5500 + 300 + 780
    // + 40 + 7 = 6627. Code 1 also takes in the improvement 111010101, hence its one increase. The
    // balances of 60000 and 4 have no part here, and 801 gets no row although it is named and
    // held.
    EXPECT_THAT(rowsOf(13),
                ElementsAre("1|土地||1|1|0|2|5500", "111|　土地改良物||0|1|0|1|0", "3|機械||4|0|1|3|300",
                            "314|　電腦||4|0|1|3|300", "3140101|　　　系統||4|0|1|3|300",
                            "4|交通||3|0|0|3|780", "5|雜項||0|2|0|2|40", "503|　圖書||0|2|0|2|40",
                            "8|證券||1|0|0|1|7", "A|合　計：||9|3|1|11|6627"));
}

TEST_F(Catalogues, ListEachNumberAboveItsSubtotal) {
    // The area has to be chosen before fill, which sets its balances for area().
    chooseArea(WorkArea::Precious);
    // Unlike option 13, an area without holdings gives no rows at all, not even a total.
    EXPECT_THAT(rowsOf(14), ElementsAre());
    fill();
    // Subtotals use the account balance where one was set: 111A shows 60000 although its only item
    // is worth 0. AA leaves out the securities: 5500 + 60000 + 300 + 780 + 40 = 66620, without the
    // 7, and its closing count is 11 rather than 12.
    EXPECT_THAT(rowsOf(17), ElementsAre("101010101|校地|筆|1|0|0|1|5500", "10A|土地(小計)||1|0|0|1|5500",
                                        "111010101|品名|件|0|1|0|1|0", "111A|土地改良物(小計)||1|1|0|2|60000",
                                        "314010101|品名|件|4|0|1|3|300", "3A|機械||4|0|1|3|300",
                                        "4A|交通||3|0|0|3|780", "503|圖書||0|2|0|2|40", "5A|雜項||0|2|0|2|40",
                                        "801010101|品名|件|1|0|0|1|7", "AA|||9|3|1|11|66620"));
    EXPECT_EQ(root.read("sql/財產目錄").size(), 11);
    EXPECT_THAT(pagesOf(statement(14)), HasSubstr("合　計 | 9 | 3 | 1 | 11 | 66,620"));
}

using DetailList = SmallSchool;

TEST_F(DetailList, HasWhatCameInThePeriodAndStayedToItsLastDay) {
    buy("501010101", "111/04/01", 100, {1, 2});
    hold({3, 3});
    hold({4, 4});
    hold({5, 5});
    // Dated after the quarter, yet it raises the listed price of units 1 to 3 to 110.5.
    change({1, 3}, "112/01/01", 10.5_dec);
    // Unit 4 leaves one day before the quarter ends and is not listed; unit 5 leaves on the last
    // day itself and still is.
    reduce({4, 4}, "111/06/29", 100);
    reduce({5, 5}, "111/06/30", 100);
    buy("314010101", "111/06/30", 7);
    buy("314010102", "111/03/31", 7);

    EXPECT_THAT(shown(statement(18).rows, {"類", "序1", "數量", "單價"}),
                ElementsAre("3|00001|1|7", "5|00001|2|110.5", "5|00003|1|110.5", "5|00005|1|100"));
}

class ValueSummary : public SmallSchool {
protected:
    void fill() {
        own(landTable, {"101010101", "0001"});
        book("100/01/01", "增加", 5000, 100.5_dec);
        // The land goes one day after the quarter ends, so its full 5000 still counts.
        book("111/07/01", "減損", -5000, -100.5_dec);
        own(buildingTable, {.編號 = "201030101", .序 = "0001", .G02 = "公共用"});
        book("100/01/01", "增加", 900, 30);
        own(buildingTable, {.編號 = "201030101", .序 = "0002", .G02 = "公共用"});
        book("100/01/01", "增加", 400, 10);
        book("111/01/01", "減損", -400, -10);
        buy("313010101", "110/01/01", 100, {1, 3});
        hold({4, 4});
        reduce({4, 4}, "111/06/15", 100);
        enter("313010102", "110/01/01", 20, {.公用 = "非公用"});
        hold({1, 2});
        hold({3, 3});
        reduce({3, 3}, "111/01/01", 20);
        enter("801010101", "110/01/01", 7, {.公用 = "事業用"});
        hold({1, 1});
    }
};

TEST_F(ValueSummary, SumsByPublicUseClassWithTheAreasOwnMachineryBalance) {
    chooseArea(WorkArea::Precious);
    fill();
    setAccountOnly(WorkArea::General, BalanceClass::Machinery, {50, 50000});
    setAccountOnly(WorkArea::Precious, BalanceClass::Machinery, {1, 1000});

    // The machinery of the first class is three units of 100 plus the chosen area's balance: 3 + 1
    // = 4 pieces and 300 + 1000 = 1300. The 50000 of the other area must not show up.
    EXPECT_THAT(
        shown(statement(20).rows, {"aa", "a1", "a2", "a3", "c1", "c2", "c3", "d1", "d2", "j1", "j2"}),
        ElementsAre("甲、公用財產|1|100.5|5000|1|30|900|4|1300|1|7",
                    "　一、公務用財產|1|100.5|5000|0|0|0|4|1300|0|0",
                    "　二、公共用財產|0|0|0|1|30|900|0|0|0|0", "　三、事業用財產|0|0|0|0|0|0|0|0|1|7",
                    "乙、非公用財產|0|0|0|0|0|0|2|40|0|0", "　　合　　計|1|100.5|5000|1|30|900|6|1340|1|7"));
    EXPECT_THAT(shown(statement(20).rows, {"總值"}), ElementsAre("7207", "6300", "900", "7", "40", "7247"))
        << "every kind's value, the securities too";
    // Closing the tables first makes the checks read what was stored: the statement has filled the
    // blank public use of the land and of the first batch with 公務用.
    root.closeAll();
    EXPECT_EQ(landTable(root, area())[0].b02, "公務用");
    EXPECT_THAT(shown(batchTable(root, area()).rows(), {"公用"}), ElementsAre("公務用", "非公用", "事業用"));
    EXPECT_THAT(shown(depreciation::readSnapshot(root, depreciation::closingSnapshot), {"編號", "金額"}),
                testing::Contains("313010101|-100"));
}

}  // namespace
}  // namespace vurevidi::periodic
