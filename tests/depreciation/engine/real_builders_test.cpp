/*
 * Checks the entries that depreciation yields for land, land improvements and buildings, and the
 * fund each is expected to fall to. A test puts an item into the in-memory register, books dated
 * ledger lines for it, and runs the calculation for the whole register or for a single item. The
 * register is assembled anew from the fixture's fields on each run, so a change of policy or
 * ledger between two checks takes effect at once. Results are compared as text, one string per
 * entry with its fields parted by "|", in the order in which the entries come out.
 */
#include "depreciation/engine/totals.h"
#include "small_register.h"

namespace vurevidi::depreciation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The fixture picks the table by comparing with these three, so any other number would leave the
// register without an item.
const Text parcel = "101010101", wall = "111010101", hall = "201020101";

struct RealBuilders : SmallRegister {
    // The fund cases acquire items on the eve of this date and on the date itself; moving it would
    // put both on the same side.
    RealBuilders() { policy.基準日 = day("105/01/01"); }

    /// Puts one item in the place of all, with ten years of life unless it is land.
    void describe(const Text& number, const char* acquired, const Text& remark = {}) {
        // Emptying the ledger too lets a loop reuse the fixture, but it means that an item must be
        // described before its lines are booked. The policy is left as it is.
        land.clear();
        improvements.clear();
        buildings.clear();
        ledger.clear();
        const Date date = day(acquired);
        if (number == parcel) land.push_back({.編號 = number, .序 = "0001", .a10 = date, .mm2 = remark});
        // The wall's record takes no remark here, so one passed for it is dropped.
        if (number == wall) {
            improvements.push_back({.編號 = number, .序 = "0001", .年限 = 10, .日期 = date, .源 = "本校"});
        }
        if (number == hall) {
            buildings.push_back({.編號 = number,
                                 .序 = "0001",
                                 .年限 = 10,
                                 .F05 = date,
                                 .G02 = "公務用",
                                 .G08 = remark,
                                 .源 = "本校"});
        }
    }
};

// Joins the entries with spaces, so "代管資產| 遞延資產|" is two entries whose second field is empty. It
// needs at least one entry: substr(1) throws on an empty string.
std::string funds(const AssetEntries& entries) {
    std::string all;
    for (const std::string& fund : shown(entries, {"財產來源", "教育部"})) all += " " + fund;
    return all.substr(1);
}

TEST_F(RealBuilders, FundKindsOfAnAcquisitionAndALaterChange) {
    struct Case {
        Text number;
        const char* acquired;
        Text remark, firstFunding, laterFunding;
        /// The last two are given only where they differ from the one before.
        std::string whole, oneAsset, voucher;
    };
    const char *before = "104/12/31", *since = "105/01/01";
    const Case cases[] = {
        {parcel, before, "", "", "", "代管資產| 代管資產|"},
        {parcel, since, "", "校務基金", "代管資產", "| |"},
        {parcel, since, "", "代管資產撥入", "", "代管資產| 代管資產|"},
        {parcel, since, "教育部，其他公有", "", "", "|教育部 |", "代管資產|教育部 代管資產|教育部",
         "代管資產|教育部 代管資產|"},
        {wall, before, "", "校務基金", "代管資產", "代管資產| 遞延資產|"},
        {wall, since, "", "校務基金自籌", "捐贈", "校務基金| 捐贈|", "", "本校| 本校|"},
        {hall, before, "教育部撥", "", "校務基金", "代管資產|教育部 遞延資產|"},
        {hall, before, "教育部撥", "", "代管資產", "代管資產|教育部 代管資產|教育部"},
        {hall, since, "教育部撥", "代管資產", "校務基金", "代管資產| 遞延資產|"},
        {hall, since, "", "代管資產", "代管資產", "代管資產| 代管資產|", "", "代管資產| 遞延資產|"},
        {hall, since, "", "校務基金", "捐贈", "校務基金| 捐贈|", "", "本校| 本校|"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(&one - cases);
        describe(one.number, one.acquired, one.remark);
        // The later change is booked before the acquisition, so the ledger is out of date order,
        // yet the acquisition is expected first.
        book(one.number, "106/03/01", "增減", 600, one.laterFunding);
        book(one.number, one.acquired, "增加", 1200, one.firstFunding);
        const Date date = day("107/01/31");
        const std::string oneAsset = one.oneAsset.empty() ? one.whole : one.oneAsset;
        EXPECT_EQ(funds(折舊計算_批次(assets(), date)), one.whole);
        EXPECT_EQ(funds(折舊計算_批次_編號_inx(assets(), date, one.number, "0001")), oneAsset);
        EXPECT_EQ(funds(折舊計算_批次_編號(assets(), date, one.number, "0001")),
                  one.voucher.empty() ? oneAsset : one.voucher);
    }
}

TEST_F(RealBuilders, WhatACustodialItemLosesStaysCustodial) {
    for (const Text& number : {wall, hall}) {
        describe(number, "104/12/31");
        book(number, "104/12/31", "增加", 12000);
        // Neither change names a funding. The loss is expected to stay 代管資產, while the equal gain
        // a month later becomes 遞延資產.
        book(number, "106/03/01", "增減", -600);
        book(number, "106/04/01", "增減", 600);
        EXPECT_EQ(funds(at("106/04/30")), "代管資產| 代管資產| 遞延資產|") << number.utf8();
    }
}

TEST_F(RealBuilders, DatesDecideNothingWithoutABaseDateOrOutsideTheSchoolFund) {
    describe(hall, "100/01/01", "教育部");
    book(hall, "100/01/01", "增加", 1200, "校務基金");
    policy.regime = Regime::Central;
    EXPECT_EQ(funds(at("107/01/31")), "校務基金|");
    // This drops the base date together with the Central regime, so the second check rests on the
    // missing date alone.
    policy = {};
    EXPECT_EQ(funds(at("107/01/31")), "校務基金|");
}

TEST_F(RealBuilders, DeferredLinesRunOverMonthsOfTheirOwn) {
    describe(hall, "101/06/15");
    // 4,440 divides evenly by each expected life: 60 x 74, 37 x 120 and 24 x 185. The building's
    // ten years end in 111/06, so the change of 108/05 has the 37 months from 108/06 left, while
    // that of 106/05 stops at 60, a month before the building.
    for (const char* date : {"106/05/01", "108/05/01", "111/06/01", "111/11/01"})
        book(hall, date, "增減", 4440);
    EXPECT_THAT(shown(at("111/12/31"), {"數量", "總月", "末月月份", "每月折舊"}),
                ElementsAre("1|60|11105|74", "1|37|11106|120", "1|60|11606|74", "1|24|11311|185"));
}

TEST_F(RealBuilders, LandIsNotDepreciatedAndLeavesWithADecreaseInItsMonth) {
    describe(parcel, "100/01/01", "其他公有土地，由縣政府經管");
    // Added by hand, because describing the wall would clear the parcel.
    improvements.push_back({.編號 = wall, .序 = "0001", .年限 = 10, .日期 = day("110/01/01")});
    for (const Text& number : {wall, parcel}) {
        book(number, "110/01/01", "增加", 1200);
        book(number, "110/05/10", "減損", -1200);
    }
    const std::vector<std::string> described{"表單別",   "序號",     "數量",    "金額",
                                             "累計折舊", "本月折舊", "其他事項"};
    // On the eve of its leaving the wall still has May's share: February to May, 4 x 10 = 40. The
    // land's remark is expected cut to ten characters.
    EXPECT_THAT(shown(at("110/05/09"), described),
                ElementsAre("增加|0001 -|1|1200|0|0|其他公有土地，由縣政", "增加|0001 -|1|1200|40|10|"));

    // The wall wears 1,200 / 120 = 10 a month from 110/02. It leaves on 110/05/10 after February to April,
    // 30, and books nothing for May; the parcel leaves at its cost, with the remark that decides its fund.
    const AssetEntries may = at("110/05/31");
    EXPECT_THAT(shown(may, described),
                ElementsAre("增加|0001 -|1|1200|0|0|其他公有土地，由縣政", "增加|0001 -|1|1200|30|0|",
                            "減損|0001|-1|-1200|-30|0|", "減損|0001|-1|-1200|0|0|其他公有土地，由縣政"));
    // Each fund is checked by itself, since an addition and a decrease put in different funds
    // would cancel only in the overall sum.
    for (const FundSelection fund :
         {FundSelection::校務基金, FundSelection::代管資產, FundSelection::遞延資產}) {
        const Totals held = 價值計算_財產類別(may, fund, allRealProperty);
        EXPECT_EQ(held.價值, 0);
        EXPECT_EQ(held.結存數量, 0);
    }
    EXPECT_THAT(at("110/06/30"), IsEmpty());
}

TEST_F(RealBuilders, ABuildingLeavesEachFundWithWhatItHeld) {
    describe(hall, "104/01/15", "教育部");
    // 12,000 over 120 months is 100 a month; from 104/02 to 106/04 that makes 27 months, the 2,700
    // expected below.
    book(hall, "104/01/15", "增加", 12'000);
    book(hall, "106/01/10", "增減", 600);
    book(hall, "106/05/10", "減損", -12'000);
    book(hall, "106/05/11", "減損", -600);

    // The deferred 600 goes at 10 a month over 60 months from 106/02; it leaves with its building after
    // February to April, 30, and books nothing for May, as the building does not.
    const AssetEntries entries = at("106/05/31");
    EXPECT_THAT(figures(entries), ElementsAre("增加|0001 -|1|12000|0|2700", "增減|0001 -|1|600|0|30",
                                              "減損|0001|-1|-12000|0|-2700", "減損|0001|-1|-600|0|-30"));
    EXPECT_EQ(funds(entries), "代管資產|教育部 遞延資產| 代管資產|教育部 遞延資產|");
    EXPECT_THAT(at("106/06/30"), IsEmpty());
    for (const FundSelection fund :
         {FundSelection::代管資產, FundSelection::遞延資產, FundSelection::公務預算}) {
        EXPECT_EQ(價值計算_財產類別(entries, fund, allBuildings).金額, 0);
    }

    const std::vector<std::string> described{"入帳日期", "年限", "來源", "公用區分"};
    // The last entry, the deferred 600 going out, bears the building's date of 106/05/10 and not
    // the 106/05/11 of its own ledger line. The single-item calculation below gives the same date
    // but leaves the source and use empty.
    EXPECT_EQ(shown(entries, described).back(), "0106/05/10|10|本校|公務用");
    EXPECT_EQ(shown(折舊計算_批次_編號_inx(assets(), day("106/05/31"), hall, "0001"), described).back(),
              "0106/05/10|10||");
    EXPECT_THAT(折舊計算_批次_編號(assets(), day("106/05/31"), hall, "0001"), IsEmpty());
}

TEST_F(RealBuilders, AWorthlessBuildingGetsADecreaseOnlyOnItsOwn) {
    describe(hall, "106/01/15");
    book(hall, "106/01/15", "增加", 0);
    book(hall, "106/05/10", "減損", 0);
    // With amounts of zero, only the quantity shows whether a decrease was made: the whole
    // register gives the addition alone, the single item gives both.
    EXPECT_THAT(shown(at("106/05/31"), {"數量"}), ElementsAre("1"));
    EXPECT_THAT(shown(折舊計算_批次_編號_inx(assets(), day("106/05/31"), hall, "0001"), {"數量"}),
                ElementsAre("1", "-1"));
}

TEST_F(RealBuilders, AWornOutBuildingKeepsWhatItLosesAndNeverFallsBelowNothing) {
    // One year's share is 11,000 / (10 + 1) = 1,000, which leaves 10,000 to wear off.
    policy.殘值計算別 = Policy::oneYearsShare;
    // Its life ended in 100/01, at its residual of 1000. A loss beyond that is given back as a negative
    // accumulated depreciation.
    for (const auto& [loss, accumulated] : {std::pair{-600, "0"}, {-1500, "-500"}}) {
        describe(hall, "090/01/10");
        book(hall, "090/01/10", "增加", 11000);
        book(hall, "110/03/10", "增減", loss, "代管資產");
        // The month of the loss, the next one and a later one must agree, as nothing more may wear
        // off.
        for (const char* date : {"110/03/31", "110/04/30", "110/09/30"}) {
            const AssetEntries entries = at(date);
            EXPECT_EQ(figures(entries).at(0), "增加|0001 -|1|11000|0|10000") << date;
            // After the loss of 600, 400 of the residual remains. The loss of 1,500 exceeds the
            // residual by 500, so -500 brings the two lines to 1,000 - 1,500 + 500 = 0.
            EXPECT_EQ(figures(entries).at(1), "增減|0001 -|0|" + std::to_string(loss) + "|0|" + accumulated)
                << date;
        }
    }
}

}  // namespace
}  // namespace vurevidi::depreciation
