#include "depreciation/engine/totals.h"
#include "records/installation.h"
#include "small_register.h"
#include "support/scratch.h"

namespace vurevidi::depreciation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Text computer = "314010103";

/// At 600 a unit and five years of life, a unit loses 10 a month.
struct MovableBuilders : SmallRegister {
    MovableBuilders() { buy(computer, 12345, "110/01/15", 600); }

    /// Puts another batch's entry between this batch's acquisitions and its value changes.
    void buyBooks() {
        buy("503010101", 2, "110/01/15", 1200);
        hold({1, 1});
    }

    void expectCostCarriesOver(const char* closing, const char* opening) const {
        for (const FundSelection fund :
             {FundSelection::校務基金, FundSelection::代管資產, FundSelection::公務預算}) {
            const Totals closed = 價值計算_財產類別(at(closing), fund, allMachinery);
            const Totals opened = 價值計算_財產類別(at(opening), fund, allMachinery);
            EXPECT_EQ(closed.金額, opened.金額);
            EXPECT_EQ(closed.結存數量, opened.結存數量);
        }
    }
};

TEST_F(MovableBuilders, AnAcquisitionAndItsValueChangeFillEveryField) {
    policy.殘值計算別 = 1;
    catalogue.push_back({computer, "個人電腦"});
    batches[0].單價 = 359.66666_dec;
    batches[0].新日 = day("110/02/03");
    batches[0].公用 = "公務用";
    batches[0].新因 = "其他機關撥入";
    hold({1, 3}, "教育部補助");
    change({1, 3}, "111/01/10", 576);

    std::vector<std::string> all;
    for (const FieldSpec& field : fieldsOf<AssetEntry>()) all.push_back(field.name);
    EXPECT_THAT(
        shown(at("111/03/31"), all),
        ElementsAre(
            "314010103|12345|00001-00003|個人電腦|0110/01/15|0110/02/03|1079|359.6667|3|0|5|180|11501|"
            "15|15|15|210|增加|公務用|教育部補||教育部補助||60||其他機關撥",
            "314010103|12345|00001-00003|個人電腦|0110/01/15|0111/01/10|1728|576|0|3|5|288|11501|"
            "30|30|30|60|增減|公務用|教育部補||教育部補助||48|0111/01/10|其他機關撥"));
}

TEST_F(MovableBuilders, GroupsBySourceAndLeavesOutWhatIsNotThere) {
    hold({9, 10}, "B");
    hold({1, 2}, "B");
    hold({3, 4}, "A");
    hold({5, 8}, "A");
    change({1, 10}, "110/01/20", 60);
    change({3, 4}, "110/01/20", 60);
    change({1, 2}, "110/06/01", 60);
    reduce({3, 4}, "110/04/30");
    reduce({9, 10}, "110/05/21");
    buyBooks();
    buy(computer, 3, "110/01/15", 600);
    hold({11, 11});
    buy(computer, 4, "110/05/21", 600);
    hold({12, 12});
    buy(computer, 5, "110/01/15", 600);
    change({13, 13}, "110/01/20", 60);
    reduce({13, 13}, "110/05/02");
    batches.pop_back();

    EXPECT_THAT(figures(at("110/05/20")),
                ElementsAre("增加|00011-00011|1|600|10|40", "增加|00005-00008|4|2400|40|160",
                            "增加|00001-00010|4|2400|40|160", "增加|00001-00001|1|1200|0|0",
                            "增減|00001-00010|0|480|8|32"));
    EXPECT_THAT(at(""), IsEmpty());

    policy.regime = Regime::PrivateSchool;
    EXPECT_EQ(at("110/05/20")[3].累計折舊, 80) << "only the school fund spares its books";
}

TEST_F(MovableBuilders, AReductionLeavesOnceAndFromItsOwnSource) {
    hold({1, 4}, "教育部");
    hold({5, 6}, "校務基金甲");
    hold({7, 8}, "校務基金乙");
    hold({9, 10}, "校務基金乙");
    reduce({9, 10}, "110/12/10");
    reduce({1, 4}, "110/12/20");

    // December is the eleventh month of 10 a unit. Only the reduced units give back their month:
    //
    //               units  month  accumulated        leaves
    //   教育部      4      0      4 x 110 - 4 x 10   all: 2400 and 400
    //   校務基金甲  2      20     2 x 110            nothing
    //   校務基金乙  4      20     4 x 110 - 2 x 10   4 x 100 less the 2 x 100 of the two that stay
    const AssetEntries entries = at("110/12/31");
    EXPECT_THAT(shown(entries, {"來源", "數量", "金額", "本月折舊", "累計折舊", "財產來源", "教育部"}),
                testing::UnorderedElementsAre(
                    "教育部|4|2400|0|400|代管資產|教育部", "校務基金甲|2|1200|20|220|校務基金|",
                    "校務基金乙|4|2400|20|420|校務基金|", "教育部|-4|-2400|0|-400|代管資產|教育部",
                    "校務基金乙|-2|-1200|0|-200|校務基金|"));
    EXPECT_EQ(entries.back().序號, "00009-00010");
    expectCostCarriesOver("110/12/31", "111/01/31");
}

TEST_F(MovableBuilders, AReductionWithoutItsHoldingLeavesFromTheFirstSource) {
    hold({1, 4}, "B");
    hold({5, 8}, "A");
    reduce({2, 2}, "110/12/10");
    EXPECT_THAT(shown(at("110/12/31"), {"來源", "數量"}), ElementsAre("A|4", "B|4", "A|-1"));
}

TEST_F(MovableBuilders, AReductionTakesItsShareOfEachValueChange) {
    hold({1, 2});
    hold({3, 4});
    hold({5, 10});
    change({1, 10}, "111/01/10", 480);
    change({5, 10}, "111/01/10", 48);
    reduce({1, 2}, "111/03/10");
    reduce({3, 4}, "111/05/10");
    buyBooks();

    // In May the eight units are in their sixteenth month of 10 each, and the raise of 480 on eight units in
    // its fourth of 80, over the 48 months left; six units of it go at 60. What 00003-00004 take away is what
    // the rows held at the end of April less what their six units held:
    //
    //                month  accumulated            leaves
    //   acquisition  60     1280 - 80 + 60 = 1260  4800 - 3600 = 1200, and 1200 - 900 = 300
    //   raise of 480 60     320 - 80 + 60 = 300    3840 - 2880 = 960, and 240 - 180 = 60
    //   raise of 48  6      24                     nothing
    const std::vector<std::string> may{"增加|00003-00010|8|4800|60|1260",  "增加|00001-00001|1|1200|0|0",
                                       "增減|00001-00010|0|3840|60|300",   "增減|00005-00010|0|288|6|24",
                                       "減損|00003-00004|-2|-1200|0|-300", "減損|00003-00004|0|-960|0|-60"};
    EXPECT_EQ(figures(at("111/05/31")), may);
    // June opens the six units where May left them, 1260 - 300 = 960 and 300 - 60 = 240, and goes on.
    EXPECT_THAT(figures(at("111/06/30")),
                ElementsAre("增加|00005-00010|6|3600|60|1020", "增加|00001-00001|1|1200|0|0",
                            "增減|00001-00010|0|2880|60|300", "增減|00005-00010|0|288|6|30"));
    expectCostCarriesOver("111/03/31", "111/04/30");
    expectCostCarriesOver("111/05/31", "111/06/30");

    // Alone, the batch books the same, without the books.
    std::vector<std::string> alone = may;
    alone.erase(alone.begin() + 1);
    EXPECT_EQ(figures(折舊計算_批次_編號_inx(assets(), day("111/05/10"), computer, 12345)), alone);
}

TEST_F(MovableBuilders, AGroupCostsWhatItsHoldingsCostAndAHoldingLeavesWithItsOwn) {
    // At 25,590.75 a unit each holding of two costs 51,181.5, rounded to 51,182, so the group costs 102,364,
    // where four units at once would round to 102,363; the two that leave take their own 51,182.
    batches[0].單價 = 25590.75_dec;
    hold({1, 2});
    hold({3, 4});
    reduce({3, 4}, "111/03/10");
    EXPECT_THAT(shown(at("111/03/31"), {"表單別", "數量", "金額"}),
                ElementsAre("增加|4|102364", "減損|-2|-51182"));
    EXPECT_THAT(shown(at("111/04/30"), {"表單別", "數量", "金額"}), ElementsAre("增加|2|51182"));
}

TEST_F(MovableBuilders, VouchersGoByHoldingAndByRunOfSerials) {
    for (const SerialRange range : {SerialRange{9, 10}, {1, 2}, {3, 5}, {6, 7}, {8, 8}}) hold(range);
    change({1, 10}, "111/01/10", 490);
    reduce({3, 5}, "111/02/10");
    reduce({8, 8}, "111/02/10");

    const AssetEntries entries = 折舊計算_批次_編號(assets(), day("111/03/31"), computer, 12345);
    EXPECT_THAT(figures(entries),
                ElementsAre("增加|00001-00002|2|1200|20|280", "增加|00006-00007|2|1200|20|280",
                            "增加|00009-00010|2|1200|20|280", "增減|00001-00002|0|980|20|40",
                            "增減|00006-00007|0|980|20|40", "增減|00009-00010|0|980|20|40"));
    EXPECT_EQ(shown(entries, {"購置日期", "入帳日期", "總月", "末月月份"}).back(),
              "0110/02/01|0110/01/15|49|11501");

    EXPECT_EQ(figures(折舊計算_批次_編號(assets(), day("111/03/31"), computer, "  12345")), figures(entries));
    EXPECT_THAT(折舊計算_批次_編號(assets(), day("111/03/31"), computer, "****"), IsEmpty());
    EXPECT_THAT(折舊計算_批次_編號(assets(), day("111/03/31"), "314010104", 12345), IsEmpty());
    EXPECT_THAT(折舊計算_批次_編號(assets(), Date(), computer, 12345), IsEmpty());
}

TEST_F(MovableBuilders, AVoucherReducesAValueChangeByItsOwnUnitsOnly) {
    hold({1, 3});
    hold({4, 10});
    change({1, 10}, "111/01/10", 490);
    reduce({1, 3}, "111/03/10");
    EXPECT_THAT(figures(折舊計算_批次_編號(assets(), day("111/03/10"), computer, 12345)),
                ElementsAre("增加|00001-00003|3|1800|30|420", "增加|00004-00010|7|4200|70|980",
                            "增減|00001-00010|0|4900|100|200", "減損|00001-00003|-3|-1800|-30|-420",
                            "減損|00001-00003|-3|-1470|-30|-60"));
}

TEST_F(MovableBuilders, AStoredRegisterGoesByItsSettingsAndWithoutItsDeletedRows) {
    hold({1, 2});
    hold({3, 10});
    const test::ScratchFolder folder;
    DataRoot root(folder.path());
    prepareInstallation(root);
    updateSettings(root, [](Settings& settings) {
        setRegime(settings, Regime::Local);
        settings.百分比 = 0.1_dec;
    });
    batchTable.write(root, WorkArea::Precious, batches);
    holdingTable.write(root, WorkArea::Precious, holdings);
    holdingTable(root, WorkArea::Precious).setMarked(1, true);

    EXPECT_THAT(figures(折舊計算_批次(IndexedRegister(root, WorkArea::Precious), day("110/03/31"))),
                ElementsAre("增加|00001-00002|2|1200|18|36"));
}

TEST_F(MovableBuilders, FundKinds) {
    struct Case {
        Regime regime;
        Text source;
        std::string acquisition, change, changeOnVoucher;
    };
    const Case cases[] = {
        {Regime::SchoolFund, "教育部", "代管資產|教育部", "代管資產|教育部", "代管資產|教育部"},
        {Regime::SchoolFund, "軍訓連絡", "代管資產|", "代管資產|", "代管資產|"},
        {Regime::SchoolFund, "代管", "代管資產|", "代管資產|", "代管資產|"},
        {Regime::SchoolFund, "代管計畫", "代管計畫|", "代管資產|", "代管計畫|"},
        {Regime::SchoolFund, "代管其他機關", "代管其他|", "代管其他|", "代管其他|"},
        {Regime::Local, "教育部", "教育部|", "教育部|", "教育部|"}};
    hold({1, 1});
    change({1, 1}, "110/02/01", 100);
    for (const Case& one : cases) {
        policy.regime = one.regime;
        holdings[0].來源 = one.source;
        EXPECT_THAT(shown(at("110/03/31"), {"財產來源", "教育部"}), ElementsAre(one.acquisition, one.change));
        EXPECT_THAT(
            shown(折舊計算_批次_編號(assets(), day("110/03/31"), computer, 12345), {"財產來源", "教育部"}),
            ElementsAre(one.acquisition, one.changeOnVoucher));
    }
}

}  // namespace
}  // namespace vurevidi::depreciation
