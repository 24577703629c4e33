/*
 * Checks the vouchers for assets that leave the fund and for deferred raises, first as rows
 * computed from a register in memory, then through the screen that prints them. The first two
 * fixtures call the calculations directly and compare chosen fields, so a different rounding or
 * month count shows up as a different row. The last fixture fills a register, stores it and only
 * then opens the screen; its tests read back the stored voucher tables and the prints.
 */
#include "depreciation/schoolfund/screens/voucher_screen.h"
#include "depreciation/schoolfund/stored_register.h"
#include "depreciation/schoolfund/vouchers/real_vouchers.h"

namespace vurevidi::schoolfund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Wide enough to take in each decrease and raise that is tested with it, so a row that is absent
// has another cause than its date.
const Period always{day("100/01/01"), day("120/12/31")};

struct MovableVoucher : WorksheetRegister {
    std::vector<std::string> lines() const {
        MovableDecreases decreases = movableDecreasesOf(assets(), {always});
        valueSchoolDecreases(decreases, assets());
        return shown(decreases, {"年限", "總價", "殘值", "折月", "折末", "舊月", "上月", "本月", "累計折舊"});
    }
};

TEST_F(MovableVoucher, BookValuesStayBetweenCostAndResidual) {
    // The four units lose 33 a month and 53 in the last; the other six lose 50.
    policy.殘值計算別 = 1;
    // The residual is one part in life plus one: four units at 600 cost 2,400, and a sixth is 400.
    // The other 2,000 over 60 months give 33 after cutting the fraction, and the last month takes
    // 2,000 - 59 x 33 = 53.
    buy(machine, 12345, "110/01/15", 600);
    hold({1, 6});
    hold({7, 10});
    reduce({7, 10}, "").單價 = 600;
    // 上月 and 本月 are the units' own book values, but 累計折舊 is a share of the batch's loss up to the
    // month before. For June 110 that is (33 + 50) x 4 months x 4/10 = 132.8, so 133 and not 4 x
    // 33 = 132.
    for (const auto& [date, expected] : {
             std::pair{"110/01/20", "5|2400|400|33|53|0|2400|2400|0"},
             {"110/06/15", "5|2400|400|33|53|5|2268|2235|133"},
             {"115/01/10", "5|2400|400|33|53|60|453|400|1959"},
             {"115/02/01", "5|2400|400|0|0|0|400|400|2000"},
         }) {
        reductions.back().減日 = day(date);
        EXPECT_THAT(lines(), ElementsAre(expected)) << date;
    }
}

TEST_F(MovableVoucher, TheAccumulatedDepreciationIsAShareOfTheWholeBatchAtItsOwnMonth) {
    buy(machine, 1, "110/01/15", 600);
    for (const int unit : {1, 2}) hold({unit, unit});
    // The change loses 10 a month from February on.
    change({2, 2}, "110/01/20", 610);
    // By the end of March the batch has lost 2 x (20 + 10) = 60, and half of it is 30, although
    // unit 1 alone lost 20. In June only unit 2 is left, so 4 x (10 + 10) = 80 is all its own.
    reduce({1, 1}, "110/04/15").單價 = 600;
    reduce({2, 2}, "110/06/15").單價 = 1210;
    EXPECT_THAT(lines(), ElementsAre("5|600|0|10|10|3|580|570|30", "5|1210|0|20|30|5|1130|1110|80"));
}

TEST_F(MovableVoucher, SmallCostsBooksAndWhatHasNoLife) {
    for (const char* number : {machine, volume, share}) {
        buy(number, BatchKey(batches.size() + 1), "110/01/15", 100);
        hold({1, 1});
        reduce({1, 1}, "114/06/15").單價 = 100;
    }
    batches.back().年限 = 0;
    // Neither of these is listed: one has no catalogue item, the other no holding with its serials.
    buy("399", 4, "110/01/15", 100);
    hold({1, 1});
    reduce({1, 1}, "114/06/15");
    buy(machine, 5, "110/01/15", 100);
    hold({2, 3});
    // A reduction must match the range of a holding exactly: 2 alone lies within 2 to 3 but finds
    // none.
    reduce({2, 2}, "114/06/15");
    EXPECT_THAT(lines(),
                ElementsAre("5|100|0|1|41|53|48|47|52", "3|100|0|0|0|0|100|100|0", "0|100|0|0|0|0|100|0|0"));
}

struct LedgerVoucher : WorksheetRegister {
    LedgerVoucher() { policy.基準日 = day("104/01/01"); }

    std::vector<std::string> decreases() const {
        return shown(realDecreasesOf(assets(), always),
                     {"規格", "來源", "已", "總價", "淨1", "淨2", "累計折舊"});
    }
};

TEST_F(LedgerVoucher, ABuildingSumsItsLinesAndALaterOneStandsAtCostAtTheBaseDate) {
    // 2,000 a month for 600 months. The change loses 1,000 a month here, and 8,000 as a deferred asset.
    catalogue.back().年限 = 50;
    acquire(office, "99/07/20", 1'200'000);
    buildings.back().年限 = 50;
    buildings.back().名稱 = "行政大樓";
    book(office, "109/07/10", "增減", 480'000);
    book(office, "111/05/10", "減損", -1'680'000);
    // At the base date the first line has lost 53 x 2,000 and the raise of 109 counts in full:
    // 1,094,000 + 480,000. By April 111 the losses are 141 x 2,000 + 21 x 1,000 = 303,000, which
    // gives 淨2. 累計折舊 takes the raise at its deferred rate instead: 282,000 + 21 x 8,000 = 450,000.
    EXPECT_THAT(decreases(), ElementsAre("行政大樓|代管資產|11|1680000|1574000|1377000|450000"));
}

TEST_F(LedgerVoucher, LandKeepsItsCostAndAWornOutImprovementItsResidual) {
    policy.殘值計算別 = 1;
    acquire(parcel, "105/03/01", 5000);
    land.back().a04段 = "青嵐";
    land.back().a05本 = "0101";
    land.back().a05子 = "0002";
    book(parcel, "106/01/01", "增減", -500);
    book(parcel, "114/03/02", "減損", -4500);
    acquire(fence, "105/03/01", 7200);
    improvements.back().年限 = 5;
    ledger.back().s5 = "縣府代管資產";
    book(fence, "114/02/28", "減損", -7200);
    // 已 counts full years: 114/02/28 falls short of the ninth anniversary of 105/03/01, 114/03/02
    // does not.
    EXPECT_THAT(decreases(),
                ElementsAre("|代管資產|8|7200|7200|1200|6000", "青嵐0101 - 0002||9|4500|4500|4500|0"));
}

TEST_F(LedgerVoucher, ANegativeBookValueIsShownAsZero) {
    acquire(office, "100/01/10", 6000);
    book(office, "103/12/05", "增減", -5200);
    book(office, "104/02/10", "減損", -800);
    // After 47 months at 100 the building stands at 1,300 at the base date, so the cut of 5,200
    // takes the sum below zero.
    EXPECT_THAT(shown(realDecreasesOf(assets(), always), {"總價", "淨1", "淨2"}), ElementsAre("800|0|0"));
}

TEST_F(LedgerVoucher, OnlyWhatIsSpentOnCustodialStructuresIsDeferred) {
    catalogue.back().年限 = 10;
    acquire(office, "100/01/01", 6000);
    // 1,461, 2,557 and 3,287 days after the acquisition.
    for (const char* date : {"109/01/01", "104/01/01", "107/01/01"}) book(office, date, "增減", 100);
    book(office, "105/01/01", "增減", -100);
    book(office, "105/01/01", "增減", 100, "代管資產");
    acquire(parcel, "100/01/01", 6000);
    book(parcel, "105/01/01", "增減", 100);
    acquire(fence, "104/01/01", 6000);
    book(fence, "104/01/31", "增減", 100);
    const auto listed = [&] { return shown(deferredIncreasesOf(assets(), always), {"編號", "總月"}); };
    // Elapsed time is counted in months of 30 days, and the rest of the life is held between 24
    // and 60. For 107/01/01, 2,557 / 30 gives 85 whole months and 120 - 85 = 35, where the
    // calendar would leave 36. Rows follow the date, not the order of booking.
    EXPECT_THAT(listed(), ElementsAre("2010301|60", "2010301|35", "2010301|24"));

    // One line that names 代管資產, even the final reduction, makes the fence custodial, so its
    // earlier raise is now listed.
    book(fence, "114/01/01", "減損", -6100, "繳回代管資產");
    EXPECT_THAT(listed(), ElementsAre("2010301|60", "1110101|59", "2010301|35", "2010301|24"));
}

/// Three computers at 600 leave in June 114, after 10 months; so do a custodial building and the school's
/// fence.
struct DepreciationVouchers : StoredRegister {
    DepreciationVouchers() {
        buy(machine, 1, "113/07/15", 600);
        for (int unit = 1; const char* user : {"B科", "A科", "A科"}) {
            hold({unit, unit});
            holdings.back().使用 = user;
            reduce({unit, unit}, "114/06/10").單價 = 600;
            ++unit;
        }
        reductions.back().減號 = "舊1";
        acquire(office, "109/01/10", 6000);
        book(office, "114/02/10", "增減", 900);
        book(office, "114/06/10", "減損", -6900);
        acquire(fence, "112/01/10", 3000);
        book(fence, "114/06/30", "減損", -3000);
        store();
        open<VoucherScreen>();
    }

    void printKind(const char* kind) {
        click(kind);
        click("開始列印");
    }
    std::string copyCaption(std::size_t print) const {
        return desktop.prints.at(print).document.report().variables.at("gg").text().utf8();
    }
};

TEST_F(DepreciationVouchers, AskForTheStartDateAndThenForTheKind) {
    expect("應先輸入「報表開始日期」!!");
    click("開始列印");
    EXPECT_EQ(text("結束日期"), "");
    type("開始日期", "0114/01/01");
    expect("應先選擇「作業區分」!!");
    click("開始列印");
    // The end date is filled in from the start date even though the missing kind then stops the
    // run.
    EXPECT_EQ(text("結束日期"), "0114/12/31");
    EXPECT_TRUE(desktop.prints.empty());
}

TEST_F(DepreciationVouchers, NumberOnlyTheMovablesThatHaveNoNumber) {
    type("開始日期", "0114/06/10");
    printKind("動產");
    // Rows are sorted by number and then by user, and each such pair gets a page of its own.
    EXPECT_THAT(stored("sql/證", {"減號", "使用", "序1"}),
                ElementsAre("|A科|00002", "|B科|00001", "舊1|A科|00003"));
    EXPECT_EQ(printed().pageCount(), 3);
    EXPECT_THAT(printed().text(), HasSubstr("台 | 1 | 600 | 600 | 5 | 0 | 100 | 500 | 490"));
    EXPECT_THAT(stored("d1/a8", {"減號"}), ElementsAre("", "", "舊1"));

    type("憑單編號", "N7");
    click("全部不分頁");
    click("開始列印");
    // The typed number fills only the blank ones. Users no longer divide the rows, which leaves
    // one page for N7 and one for 舊1.
    EXPECT_THAT(stored("sql/證", {"減號", "使用", "序1"}),
                ElementsAre("N7||00001", "N7||00002", "舊1||00003"));
    EXPECT_EQ(printed().pageCount(), 2);
    root.closeAll();
    EXPECT_THAT(stored("d1/a8", {"減號"}), ElementsAre("N7", "N7", "舊1"));

    type("開始日期", "0114/06/11");
    click("開始列印");
    // A run that finds nothing empties the table instead of leaving the rows of the run before.
    EXPECT_THAT(stored("sql/證", {"減號"}), IsEmpty());
}

TEST_F(DepreciationVouchers, SplitTheLedgerByKindAndPrintEachCopy) {
    type("開始日期", "0114/01/01");
    click("預覽");
    printKind("不動產 (固定資產)");
    EXPECT_THAT(stored("sql/證_不", {"編號", "淨2"}), ElementsAre("1110101|1600"));
    printKind("不動產 (代管資產)");
    EXPECT_THAT(stored("sql/證_不", {"編號", "總價"}), ElementsAre("2010301|6900"));
    EXPECT_TRUE(desktop.prints.back().previewed);
    EXPECT_EQ(copyCaption(1), "第   　 聯");
    printKind("遞延資產");
    // The building's five years ended before this raise, so the minimum of 24 months applies.
    EXPECT_THAT(printed().text(), HasSubstr("900 | 24"));
    EXPECT_THAT(printed().text(), Not(HasSubstr("機關首長")));

    desktop.prints.clear();
    for (const char* box : {"首長用印", "有第四聯", "不分聯", "開始列印"}) click(box);
    ASSERT_EQ(desktop.prints.size(), 4U);
    EXPECT_EQ(copyCaption(3), "第 四 聯");
    EXPECT_TRUE(desktop.prints.back().withDialog);
    EXPECT_THAT(printed().text(), testing::AllOf(HasSubstr("機關首長"), HasSubstr("一式四聯")));
}

}  // namespace
}  // namespace vurevidi::schoolfund
