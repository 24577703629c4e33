/*
 * Checks the rows of the year-end worksheet for year 110, with the base date and the residual rule
 * set by the fixture. Movables come from batches, holdings, changes and reductions, real items
 * from ledger lines, and both end up in the same list. GG separates the depreciation rows (折) from
 * those for additions (增) and reductions (減).
 */
#include "depreciation/schoolfund/worksheet_register.h"
#include "depreciation/schoolfund/yearly/year_end.h"

namespace vurevidi::schoolfund {
namespace {

using testing::ElementsAre;

struct YearlyWorksheet : WorksheetRegister {
    YearlyWorksheet() {
        policy.基準日 = day("105/01/01");
        policy.殘值計算別 = 1;
    }

    std::vector<std::string> rows(const std::vector<std::string>& fields) const {
        return shown(yearEndOf(assets(), 110).rows, fields);
    }
};

TEST_F(YearlyWorksheet, AChangeHasNoResidualAndRunsOverTheRestOfTheLife) {
    buy(machine, 1, "109/03/10", 120);
    hold({1, 1});
    hold({2, 3});
    change({2, 3}, "110/06/20", 100);
    change({2, 3}, "111/01/01", 100);
    // The batch has 15 of its 60 months behind it in June 110, so the change gets 45: 200 / 45 is
    // cut to 4, and the last month takes 200 - 44 x 4 = 24. It carries no quantity, so no unit
    // counts twice, and the change of 111 is left out.
    EXPECT_THAT(rows({"GG", "數量", "總價", "殘值", "總月", "折月", "折末", "舊月", "上月", "本月"}),
                ElementsAre("折|3|360|60|60|5|5|21|260|255", "折|0|200|0|45|4|24|6|180|176"));
}

TEST_F(YearlyWorksheet, DecemberIsChargedOnlyForWhatWasEnteredByItsFirstDay) {
    struct Case {
        const char *number, *bought, *entered, *expected;
    };
    for (const Case& c : {
             Case{machine, "110/11/20", "110/12/01", "1|360|355"},
             {machine, "110/11/20", "110/12/05", "0|360|360"},
             {machine, "110/12/02", "110/12/05", "0|360|360"},
             {machine, "105/12/20", "105/12/20", "60|65|60"},
             {machine, "105/11/20", "105/11/20", "0|60|60"},
             {volume, "108/12/20", "108/12/20", "24|360|360"},
         }) {
        // Each case reuses batch key 1, so both lists must be emptied or older rows would mix with
        // the new one.
        batches.clear();
        holdings.clear();
        buy(c.number, 1, c.bought, 120);
        batches.back().新日 = day(c.entered);
        hold({1, 3}, "代管資產");
        EXPECT_EQ(rows({"舊月", "上月", "本月"}).front(), c.expected) << c.bought << " " << c.entered;
    }
}

TEST_F(YearlyWorksheet, WhatLeavesDuringTheYearIsStillCarriedAndCounted) {
    buy(machine, 1, "109/03/10", 100);
    hold({1, 1}, "A");
    hold({2, 3}, "A");
    hold({4, 7}, "B");
    change({1, 7}, "109/05/10", 10);
    reduce({1, 1}, "109/12/31");
    reduce({2, 3}, "110/01/01");
    buy(machine, 2, "110/12/31", 100);
    hold({8, 8}, "A");
    hold({9, 10}, "A");
    buy(machine, 3, "111/01/01", 100);
    hold({11, 11});
    // Unit 1 left the year before, so the change covers six units at 10. Units 2 and 3 left on the
    // first day but still count in 折. Holdings of one source are merged there, while 增 keeps 8 and
    // 9 to 10 apart.
    EXPECT_THAT(rows({"GG", "inx", "來源", "數量", "總價"}),
                ElementsAre("折|1|A|2|200", "折|1|B|4|400", "折|2|A|3|300", "折|1|A|0|60", "增|2|A|1|0",
                            "增|2|A|2|0", "減|1|A|2|0"));
}

TEST_F(YearlyWorksheet, LedgerLinesTakeTheirFundKindsAndMarks) {
    acquire(parcel, "110/02/01", 5000, "其他公有");
    acquire(office, "100/06/10", 7200, "教育部撥入");
    // The life is over, so this is written off in 24 months: 20 in each.
    book(office, "110/06/10", "增減", 576);
    book(office, "110/12/10", "增減", 144);
    const std::vector<std::string> fields{"GG", "來源", "數量", "總月", "上月", "本月", "其他"};
    // A sixth of 576 is kept, so five months at 20 leave 476. The raise of December is not charged
    // until January.
    EXPECT_THAT(rows(fields), ElementsAre("折||1|0|5000|5000|其他公有", "折|代管資產|1|60|1200|1200|教育部",
                                          "折|遞延資產|0|24|476|456|教育部",
                                          "折|遞延資產|0|24|144|144|教育部", "增||1|0|0|0|"));
    // A line that names a custodian leaves the item's other lines with their own funds, as the engine does:
    // only a raise booked as 代管資產 is custodial again.
    ledger.back().s5 = "縣府代管";
    EXPECT_THAT(rows({"來源"}), ElementsAre("", "代管資產", "遞延資產", "遞延資產", ""));
    ledger.back().s5 = "代管資產";
    EXPECT_THAT(rows({"來源"}), ElementsAre("", "代管資產", "遞延資產", "代管資產", ""));
}

TEST_F(YearlyWorksheet, ARealItemStaysOnlyWhenItLeavesOnTheLastDay) {
    acquire(parcel, "108/02/01", 5000);
    book(parcel, "110/12/31", "減損", -5000);
    // On the last day the item and its reversal both appear and cancel out; a day earlier even the
    // 減 row is gone.
    EXPECT_THAT(rows({"GG", "數量", "本月"}), ElementsAre("折|1|5000", "折|-1|-5000", "減|1|0"));
    ledger.back().s1 = day("110/12/30");
    EXPECT_THAT(rows({"GG"}), ElementsAre());
}

}  // namespace
}  // namespace vurevidi::schoolfund
