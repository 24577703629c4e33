/*
 * Lists a register's items over a period and checks the rows as text, in order. What was there at
 * the start gives 折 rows, what comes gives 增 and what leaves gives 減. A change of value without a
 * change of number has quantity 0, so that adding up the rows counts no unit twice. The register
 * is filled first and indexed when the rows are asked for.
 */
#include "private/detail_table.h"

#include "private/private_school.h"

namespace vurevidi::private_school {
namespace {

using testing::ElementsAre;

class DetailTable : public PrivateSchool {
protected:
    // The index is built anew at each call, so it takes in whatever the test has entered up to
    // then. `now.date` sets 已使用: a parcel of year 100 shows 14 years in 114, whatever period is
    // asked for.
    std::vector<std::string> rowsFor(Period period, const std::vector<std::string>& fields) {
        const IndexedRegister assets(root, area());
        return shown(RowSet(detailRows(assets, area(), period, now.date)), fields);
    }
};

// A partial loss keeps the unit: the parcel loses 200,000 and 100 m² at quantity 0. The unit price
// is the row's value over its quantity, 50,001 / 2 = 25,000.5, and 0 in rows that add no unit. The
// class without a name sorts first.
TEST_F(DetailTable, CarriesAddsAndTakesAwayEachClassOverTheQuarter) {
    fillRegister();
    EXPECT_THAT(
        rowsFor(secondQuarter, {"類", "GG", "編號", "序1", "序2", "數量", "總價", "新日", "減日", "面",
                                "型式", "減損", "補助", "使用", "已使用", "單價"}),
        ElementsAre("|折|9010101|00001|00001|1|3000|0110/01/01||0|||||5|3000",
                    "1土地|折|1010101|0001||1|1000000|0100/01/05||500|購入||政府補助||14|1000000",
                    "1土地|減|1010101|0001||0|-200000|0100/01/05|0111/05/05|-100|道路徵收||||14|0",
                    // An item's funding is that of its last line that names one.
                    "1土地|增|1010102|0001||1|300000|0111/04/15||120|購入||追加款||3|300000",
                    "1土地|增|1010102|0002||1|450000|0111/04/15||180|購入||乙款||3|450000",
                    "2土地改良物|增|1110101|0001||1|80000|0111/04/20||0|紅磚||||3|80000",
                    "3房屋建築及設備|折|2010101|0001||1|12000000|0105/08/01||0|行政大樓(新建)||||9|12000000",
                    "3房屋建築及設備||2010101|0001||0|0|0111/06/01||0|行政大樓(更名)||||3|0",
                    "4機械及設備|折|3140101|00001|00002|2|50001|0110/02/20||0|X1||校務基金|教務處|4|25000.5",
                    "4機械及設備|減|3140101|00001|00002|0|-1000|0110/02/20||0|X1|損壞|校務基金|教務處|4|0",
                    "4機械及設備|增|3140102|00001|00002|2|200|0111/05/01||0|LQ\"690\"|||總務處|3|100",
                    "4機械及設備|增|3140102|00003|00003|1|100|0111/05/01||0|LQ\"690\"|||總務處|3|100",
                    "4機械及設備|減|3140102|00003|00003|-1|-100|0111/05/01|0111/06/10|0|LQ\"690\"|遺失|||3|0",
                    // The change of all ten desks stays with the seven that are still there.
                    "6其他設備|折|5010101|00001|00010|0|350|0109/01/10||0||加裝桌墊|||5|0",
                    "6其他設備|折|5010101|00004|00010|7|7000|0109/01/10||0|||||5|1000",
                    "8有價證券|增|8010101|00001|00005|5|50000|0111/06/01||0|||||3|10000"));
}

// What leaves within the period keeps its 折 row beside the 減 row. The change of 500 is 50 for each
// of ten desks, so three leave at 3 x 1,050 = 3,150, and the rows net to 3,000 + 500 - 3,150 +
// 7,000 = 7,350, or seven desks at 1,050.
TEST_F(DetailTable, GivesNothingForWhatLeftBeforeThePeriod) {
    fillRegister();
    // By the fourth quarter of 110 the three desks and the second parcel are gone: of the desks' change only
    // the seven that stay count, and the parcel leaves only its decrease.
    EXPECT_THAT(rowsFor({day("110/07/01"), day("110/12/31")}, {"GG", "編號", "序1", "序2", "數量", "總價"}),
                ElementsAre("折|9010101|00001|00001|1|3000", "折|1010101|0001||1|1000000",
                            "折|1010101|0002||1|5000", "減|1010101|0002||-1|-5000",
                            "折|2010101|0001||1|12000000", "折|3140101|00001|00002|2|50001",
                            "折|5010101|00001|00003|3|3000", "折|5010101|00001|00010|0|500",
                            "減|5010101|00001|00003|-3|-3150", "折|5010101|00004|00010|7|7000"));
}

// Units 3 and 4 gain 7 each, which gives a row of their own of 14 at quantity 0, while the ten
// units stay together at 1,000.
TEST_F(DetailTable, KeepsACarriedChangeOfPartOfAHolding) {
    enter("3140101", "110/01/01", 100);
    hold({1, 10});
    change({3, 4}, "110/06/01", 7);
    EXPECT_THAT(rowsFor(secondQuarter, {"GG", "序1", "序2", "數量", "總價"}),
                ElementsAre("折|00001|00010|10|1000", "折|00003|00004|0|14"));
}

// Numbers of any length from one digit up are classed. 503 has to be told apart from 504 and 505,
// and 9 has no class name.
TEST_F(DetailTable, NamesTheClassOfEachNumber) {
    for (const auto& [number, expected] : std::vector<std::pair<const char*, const char*>>{
             {"101", "1土地"},
             {"111", "2土地改良物"},
             {"20106", "3房屋建築及設備"},
             {"314", "4機械及設備"},
             {"40107", "6其他設備"},
             {"504", "6其他設備"},
             {"505", "6其他設備"},
             {"503", "5圖書及博物"},
             {"601", "7非消耗品"},
             {"8", "8有價證券"},
             {"9", ""},
         }) {
        EXPECT_EQ(classOf(number).utf8(), expected) << number;
    }
}

}  // namespace
}  // namespace vurevidi::private_school
