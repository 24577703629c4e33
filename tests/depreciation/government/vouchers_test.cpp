#include "depreciation/government/vouchers.h"
#include "depreciation/government/screens/voucher_screen.h"
#include "depreciation/schoolfund/stored_register.h"
#include "depreciation/schoolfund/vouchers/real_vouchers.h"

namespace vurevidi::government {
namespace {

using depreciation::day;
using depreciation::shown;
using testing::ElementsAre;

const Period always{day("100/01/01"), day("120/12/31")};

/// A local government that keeps a hundredth of each cost.
struct GovernmentVoucher : schoolfund::WorksheetRegister {
    GovernmentVoucher() {
        policy.regime = Regime::Local;
        policy.殘值百分比 = 0.01_dec;
        policy.基準日 = day("104/01/01");
    }

    std::vector<std::string> movables() const {
        schoolfund::MovableDecreases decreases = schoolfund::movableDecreasesOf(assets(), {always});
        valueDecreases(decreases, assets());
        return shown(decreases, {"序1", "年限", "總價", "殘值", "總月", "折日", "折月", "折末", "舊月",
                                 "上月", "本月", "累計折舊"});
    }
};

TEST_F(GovernmentVoucher, AMovableDecreaseKeepsTheFractionOfItsUnitValue) {
    // 990 a month from 109/04 on; May 110 is the fourteenth month.
    buy(machine, 1, "109/03/15", 30'000);
    hold({1, 2});
    reduce({1, 2}, "110/06/10").單價 = 30'000;
    EXPECT_THAT(movables(), ElementsAre("00001|5|60000|600|60|0109/04/01|990|990|15|46140|45150|13860"));
}

TEST_F(GovernmentVoucher, InterleavedSourcesEachGiveOnlyTheirOwnUnitsDepreciation) {
    // Each unit loses 540 a month (6,000 less a tenth, over 60 months), 12 months by the end of January 111.
    policy.殘值百分比 = 0.1_dec;
    buy(machine, 1, "110/01/15", 6000);
    hold({1, 3}, "行政管理");
    for (const SerialRange range : {SerialRange{4, 4}, {5, 5}, {6, 7}}) hold(range, "教學訓輔");
    hold({8, 10}, "行政管理");
    reduce({5, 5}, "111/02/10").單價 = 6000;
    EXPECT_THAT(movables(), ElementsAre("00005|5|6000|600|60|0110/02/01|90|90|13|4920|4830|1080"));
}

TEST_F(GovernmentVoucher, BooksAndWhatHasNoLifeStandAtCost) {
    buy(volume, 1, "110/01/15", 100);
    hold({1, 1});
    reduce({1, 1}, "114/06/15").單價 = 100;
    buy(machine, 2, "110/01/15", 100);
    batches.back().年限 = 0;
    hold({1, 1});
    reduce({1, 1}, "114/06/15").單價 = 100;
    EXPECT_THAT(shown(
                    [&] {
                        schoolfund::MovableDecreases lines =
                            schoolfund::movableDecreasesOf(assets(), {always});
                        valueDecreases(lines, assets());
                        return lines;
                    }(),
                    {"編號", "年限", "殘值", "上月", "本月"}),
                ElementsAre("314010103|0|1|100|1", "5030000|3|1|100|100"));
}

TEST_F(GovernmentVoucher, TheRealDecreaseCountsTheCalendarYearsOfUseAndListsEveryFund) {
    // 2,000 a month from 099/08 on: 53 months before the base date and 141 before May 111. The fence was
    // worn out to its residual of nothing in 110.
    policy.殘值百分比 = 0;
    catalogue.back().年限 = 50;
    acquire(office, "99/07/20", 1'200'000);
    book(office, "111/05/10", "減損", -1'200'000);
    acquire(fence, "105/03/01", 6000);
    book(fence, "114/02/28", "減損", -6000);
    EXPECT_THAT(shown(schoolfund::realDecreasesOf(assets(), always, schoolfund::YearsOfUse::calendar),
                      {"編號", "來源", "已", "總價", "淨1", "淨2"}),
                ElementsAre("2010301|代管資產|13|1200000|1094000|918000", "1110101||10|6000|6000|0"));
}

}  // namespace
}  // namespace vurevidi::government

namespace vurevidi::government {
namespace {

/// A government's computers, ten of one batch under two interleaved sources, two holdings of which
/// leave in February 111; a building that leaves in May 111; and a value increase of an older fence.
struct GovernmentVouchers : schoolfund::StoredRegister, testing::WithParamInterface<Regime> {
    GovernmentVouchers() {
        updateSettings(root, [regime = GetParam()](Settings& unit) {
            setRegime(unit, regime);
            unit.百分比 = 0.1_dec;
            unit.基日 = day("104/01/01");
        });
        catalogue[5].年限 = 50;
        buy(machine, 1, "110/01/15", 6000);
        hold({1, 3}, "行政管理");
        for (const SerialRange range : {SerialRange{4, 4}, {5, 5}, {6, 7}}) hold(range, "教學訓輔");
        hold({8, 8}, "行政管理");
        hold({9, 10}, "行政管理");
        reduce({5, 5}, "111/02/10").單價 = 6000;
        reduce({9, 10}, "111/02/10").單價 = 6000;
        // As an earlier version stamped a voucher printed without a number.
        reductions.back().減號 = "　　　　";
        acquire(office, "99/07/20", 1'200'000);
        buildings.back().年限 = 50;
        book(office, "111/05/10", "減損", -1'200'000);
        acquire(fence, "100/01/01", 6000);
        book(fence, "101/01/01", "增減", 600);
        store();
        open<VoucherScreen>();
        type("開始日期", "0101/01/01");
        type("結束日期", "0111/12/31");
    }

    void printKind(const char* kind) {
        click(kind);
        click("開始列印");
    }
};

TEST_P(GovernmentVouchers, TheMovablesTakeOnlyATypedNumberAndTheirOwnSourcesDepreciation) {
    EXPECT_FALSE(isVisible("不動產 (固定資產)"));
    printKind("動產");
    // The units of 行政管理 lose 540 a month together, 180 of it on units 9 and 10; unit 5 loses 90.
    const std::vector<std::string> fields{"序1", "減號", "殘值", "折月", "上月", "本月", "累計折舊"};
    EXPECT_THAT(stored("sql/證", fields),
                ElementsAre("00005||600|90|4920|4830|1080", "00009|　　　　|1200|180|9840|9660|2160"));
    EXPECT_THAT(stored("d1/a8", {"減號"}), ElementsAre("", "　　　　"));

    type("憑單編號", "G-0001");
    click("開始列印");
    root.closeAll();
    EXPECT_THAT(stored("d1/a8", {"減號"}), ElementsAre("G-0001", "G-0001"));
    EXPECT_TRUE(desktop.prints.back().withDialog);
}

TEST_P(GovernmentVouchers, TheLedgerVouchersGoToThePrinterWithoutAsking) {
    // 1,800 a month from 099/08 on, 53 months before the base date and 141 before May 111.
    printKind("不動產 ");
    EXPECT_THAT(stored("sql/證_不", {"編號", "來源", "已", "總價", "淨1", "淨2", "累計折舊"}),
                ElementsAre("2010301|代管資產|13|1200000|1104600|946200|253800"));
    EXPECT_FALSE(desktop.prints.back().withDialog);

    // 366 days, twelve months of thirty, after the fence was bought.
    printKind("遞延資產");
    EXPECT_THAT(stored("sql/證_不", {"編號", "s4", "總月"}), ElementsAre("1110101|600|48"));
    desktop.prints.clear();
    for (const char* box : {"有第四聯", "不分聯", "開始列印"}) click(box);
    ASSERT_EQ(desktop.prints.size(), 4U);
    for (const auto& print : desktop.prints) EXPECT_FALSE(print.withDialog);
}

INSTANTIATE_TEST_SUITE_P(EitherRegime, GovernmentVouchers, testing::Values(Regime::Local, Regime::Central));

}  // namespace
}  // namespace vurevidi::government
