/*
 * Enters dated lines in a register, works out the worksheet of a month, a short period or a
 * handover from them, and compares the rows as text joined with bars. A case sets the policy
 * before it asks for rows where a residual counts. The fixed base date separates older, custodial
 * lines from the unit's own. Over five years 6000 loses 100 a month, and so does 7200 with a
 * residual of 1200.
 */
#include "depreciation/schoolfund/worksheet_register.h"

namespace vurevidi::schoolfund {
namespace {

using testing::ElementsAre;

struct RealWorksheet : WorksheetRegister {
    RealWorksheet() { policy.基準日 = day("110/01/01"); }

    std::vector<std::string> values(const char* date) const {
        return shown(month(date), {"GG", "來源", "數量", "上月", "本月"});
    }
};

// The first month after the purchase is the first to depreciate. Sixty months run from 110/04 to
// 115/03, 7200 - 60 x 100 = 1200, and from then on the row is still listed with the same value on
// both sides.
TEST_F(RealWorksheet, ABuildingRestsAtItsResidualFromItsLastMonthOn) {
    policy.殘值計算別 = 1;
    acquire(office, "110/03/31", 7200);
    EXPECT_THAT(values("110/03/01"), ElementsAre("增|自籌|1|0|7200"));
    EXPECT_THAT(values("110/04/01"), ElementsAre("折|自籌|1|7200|7100"));
    EXPECT_THAT(values("115/03/01"), ElementsAre("折|自籌|1|1300|1200"));
    EXPECT_THAT(values("115/04/01"), ElementsAre("折|自籌|1|1200|1200"));
}

TEST_F(RealWorksheet, ALineEnteredLastMonthOpensAtItsAmount) {
    acquire(office, "110/01/10", 6000);
    // The line is dated January but entered in March, so April opens at the full amount and takes
    // three months off at once: 6000 - 3 x 100 = 5700.
    ledger.back().s1 = day("110/03/31");
    EXPECT_THAT(values("110/04/01"), ElementsAre("折|自籌|1|6000|5700"));
}

TEST_F(RealWorksheet, CustodialPropertyIsValuedAtTheBaseDateAndLeavesWithThatValue) {
    acquire(office, "108/12/10", 6000, "教育部撥入，其他公有");
    book(office, "111/02/10", "減損", -6000, "核准函");
    ledger.back().s2 = "拆除";
    const std::vector<std::string> fields{"GG",   "來源", "源",   "數量", "原",  "總",
                                          "上月", "本月", "其他", "減損", "減核"};
    // The twelve months of 109 are gone by the base date, which leaves 4800, and 110/01 to 111/01
    // take another 1300. The month of the reduction takes nothing, so the last row gives back
    // exactly 3500.
    EXPECT_THAT(shown(month("111/02/01"), fields),
                ElementsAre("折|代管資產|自籌|1|4800|4800|3500|3500|其他公有||",
                            "減|代管資產|自籌|-1|-4800|-4800|0|-3500|其他公有|拆除|核准函"));
    EXPECT_THAT(values("111/03/01"), ElementsAre());
}

// The fence loses 100 a month from 108/02 on. What the change adds from 109/07 on is spread over the
// 43 months left of the fence's life: 28 a month, and 24 in the last.
struct CustodialChange : RealWorksheet {
    CustodialChange() {
        acquire(fence, "108/01/10", 6000);
        book(fence, "109/06/10", "增減", 1200);
    }
};

TEST_F(CustodialChange, IsNotDepreciatedInTheMonthItsItemLeaves) {
    book(fence, "111/02/10", "減損", -7200);
    // The 37th month of the fence, and the 20th of the change: 6000 - 36 x 100 and 1200 - 19 x 28.
    EXPECT_THAT(values("111/02/01"),
                ElementsAre("折|代管資產|1|2400|2400", "折|代管資產|0|668|668", "減|代管資產|-1|0|-3068"));
}

TEST_F(CustodialChange, IsNotDepreciatedInAShortPeriod) {
    const auto window = worksheetOf(assets(), {day("111/01/01"), day("111/01/15")}, monthlyRules());
    // The 36th month of the fence, and the 19th of the change: 6000 - 35 x 100 and 1200 - 18 x 28.
    EXPECT_THAT(shown(window, {"GG", "來源", "數量", "上月", "本月"}),
                ElementsAre("折|代管資產|1|2500|2500", "折|代管資產|0|696|696"));
    // The whole month takes 100 and 28 off.
    EXPECT_THAT(values("111/01/01"), ElementsAre("折|代管資產|1|2500|2400", "折|代管資產|0|696|668"));
}

TEST_F(RealWorksheet, WhatWasWornOutByTheBaseDateIsTakenOverBelowItsResidual) {
    policy.殘值計算別 = 1;
    // Both lose 100 a month towards 1200; at the base date one has run for 63 months and the other for 120.
    acquire(fence, "104/09/10", 7200);
    acquire(office, "099/12/10", 7200);
    // 7200 - 63 x 100 = 900 falls under the residual, and 7200 - 120 x 100 stops at 0. 上月 and 本月
    // show 1200 all the same.
    EXPECT_THAT(shown(month("110/06/01"), {"原", "總", "上月", "本月"}),
                ElementsAre("900|900|1200|1200", "0|0|1200|1200"));
}

TEST_F(RealWorksheet, WhatIsSpentOnCustodialStructuresIsDeferred) {
    struct Case {
        const char *number, *acquired;
        int life;
        const char* expected;
    };
    // The line is dated 110/06/10, and the worksheet is that of the second month after it.
    for (const Case& c : {
             // A fence gets 24 months though ten of its life are left. A building gets the ten
             // that are left, 24 when its life is over and 60 when decades remain. Land is not
             // spread at all.
             Case{fence, "106/04/10", 5, "遞延資產|1|24|2300|2200"},
             Case{office, "106/04/10", 5, "遞延資產|1|10|2160|1920"},
             Case{office, "100/04/10", 5, "遞延資產|1|24|2300|2200"},
             Case{office, "100/04/10", 50, "遞延資產|1|60|2360|2320"},
             Case{parcel, "100/04/10", 0, "代管資產|0|0|2400|2400"},
         }) {
        // Without this the holdings of earlier cases would stay in the worksheet, whose last row
        // is the one compared.
        land = {}, improvements = {}, buildings = {}, ledger = {};
        for (CatalogueItem& item : catalogue) item.年限 = c.life;
        acquire(c.number, c.acquired, 60000);
        book(c.number, "110/06/10", "增減", 2400);
        EXPECT_EQ(shown(month("110/08/01"), {"來源", "數量", "總月", "上月", "本月"}).back(), c.expected);
        EXPECT_EQ(month("110/06/01").back().本月, 2400);
        EXPECT_EQ(month("110/06/01").back().來源, month("110/08/01").back().來源);
    }
}

TEST_F(RealWorksheet, AFundingTextMakesALineCustodialOverItsItemsLife) {
    acquire(fence, "106/04/10", 6000);
    book(fence, "110/06/10", "增減", 2400, "代管經費");
    EXPECT_EQ(values("110/06/01").back(), "增|代管資產|0|0|2400");
    // Ten months of the fence's life are left, hence 240 a month. Without the funding text the
    // change would be deferred over 24 months.
    EXPECT_EQ(values("110/07/01").back(), "折|代管資產|0|2400|2160");
}

TEST_F(RealWorksheet, WhatIsEnteredAfterItsLifeCatchesUpInTheNextWholeMonth) {
    policy.殘值計算別 = 1;
    acquire(office, "100/03/10", 7200);
    ledger.back().s1 = day("110/05/10");
    // The five years ended in 105/03, so June takes the whole 6000 above the residual. A handover
    // in the middle of June leaves the value untouched.
    EXPECT_THAT(values("110/06/01"), ElementsAre("折|代管資產|1|7200|1200"));
    EXPECT_THAT(shown(handover("110/06/15"), {"上月", "本月"}), ElementsAre("7200|7200"));
}

TEST_F(RealWorksheet, ACustodialChangeAfterItsItemsLifeIsWrittenOffInTheNextMonth) {
    policy.殘值計算別 = 1;
    acquire(fence, "100/01/10", 6000);
    book(fence, "110/06/10", "增減", 2400, "代管經費");
    EXPECT_EQ(values("110/06/01").back(), "增|代管資產|0|0|2400");
    // The residual of the change is a sixth of its own amount, 2400 / 6 = 400.
    EXPECT_EQ(values("110/07/01").back(), "折|代管資產|0|2400|400");
    EXPECT_EQ(values("110/08/01").back(), "折|代管資產|0|400|400");
}

TEST_F(RealWorksheet, AnAcquisitionLineCanMakeANewItemCustodial) {
    acquire(office, "110/03/10", 6000);
    ledger.back().s5 = "代管資產";
    book(office, "110/05/10", "增減", 580);
    book(office, "110/05/20", "增減", -58);
    // Two of the 60 months are gone when the changes start, so they lose 580 / 58 = 10 and 58 / 58
    // = 1. The increase becomes a deferred piece that counts as one; the decrease keeps its source
    // and counts as none.
    EXPECT_THAT(values("110/06/01"),
                ElementsAre("折|代管資產|1|5800|5700", "折|遞延資產|1|580|570", "折|自籌|0|-58|-57"));
}

TEST_F(RealWorksheet, AnItemEnteredChangedAndReducedInOneMonthIsNotDepreciated) {
    acquire(office, "110/03/01", 6000);
    book(office, "110/03/10", "增減", 500);
    book(office, "110/03/20", "減損", -6500);
    EXPECT_THAT(values("110/03/01"),
                ElementsAre("增|自籌|1|0|6000", "增|自籌|0|0|500", "減|自籌|-1|0|-6500"));
}

// A parcel leaves with what its lines held, also where its reduction line carries no amount, and the month
// after holds nothing of it.
TEST_F(RealWorksheet, AParcelLeavesWithWhatItsLinesHeld) {
    acquire(parcel, "109/03/01", 9000);
    book(parcel, "110/04/20", "增減", 600);
    for (const int amount : {-9600, 0}) {
        SCOPED_TRACE(amount);
        // Keeps the acquisition and the change, and drops the reduction of the pass before.
        ledger.resize(2);
        book(parcel, "110/05/10", "減損", amount);
        EXPECT_THAT(values("110/05/01"), ElementsAre("折|代管資產|1|9000|9000", "折|代管資產|0|600|600",
                                                     "減|代管資產|-1|" + std::to_string(amount) + "|-9600"));
        EXPECT_THAT(values("110/06/01"), testing::IsEmpty());
    }
}

TEST_F(RealWorksheet, ALineWithoutAnAmountGoesByItsAreaOrIsDropped) {
    acquire(parcel, "109/03/01", 9000, "教育部");
    book(parcel, "110/03/10", "增減", 0);
    // The area alone turns this line into a reduction row, while the next one has neither amount
    // nor area and yields no row. A handover keeps the area line with an empty GG.
    ledger.back().s3 = -0.5_dec;
    book(parcel, "110/03/11", "增減", 0);
    EXPECT_THAT(shown(month("110/03/01"), {"GG", "來源", "其他", "s3", "總"}),
                ElementsAre("折|代管資產|教育部|0|9000", "減|代管資產|教育部|-0.5|0"));
    EXPECT_THAT(shown(handover("110/03/31"), {"GG"}), ElementsAre("折", ""));
}

}  // namespace
}  // namespace vurevidi::schoolfund
