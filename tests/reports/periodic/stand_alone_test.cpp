/*
 * Checks 增減表a and 增減結存a, which take plain arguments instead of the screen's choices. The fixture
 * enters rows with gaps, among them an undated ledger line, a line without amounts and numbers
 * without a catalogue row, and the tests show that the list and the balances treat these
 * differently.
 */
#include "reports/periodic/stand_alone.h"

#include "reports/periodic/small_school.h"

namespace vurevidi::periodic {
namespace {

class StandAlone : public SmallSchool {
protected:
    StandAlone() {
        own(landTable, {.編號 = "101010101", .序 = "0001", .a12單 = 9});
        book("", "增減", 1, 2);
        book("111/05/01", "增加", 0, 0, "", "核一");
        book("111/05/02", "增減", 50, 20, "", "預算");
        name("111010101", "場地", "座", 15);
        own(improvementTable, {"111010101", "0001"});
        book("111/05/01", "增加", 300, 30);
        own(buildingTable, {"201060101", "0001"});
        book("111/05/01", "增加", 4000, 40);
        unname("201060101");
        buy("313010101", "110/01/01", 100.4_dec);
        // Makes two pieces at 100.4, the first of which then loses 10.
        hold({2, 2});
        change({1, 1}, "111/05/03", -10, {.增因 = "拆除", .減核 = "核二"});
        buy("6010101", "111/05/01", 7);
        unname("6010101");
    }

    std::optional<Printout> balances(int y, int z, int g) {
        return 增減結存a(root, secondQuarter.start, secondQuarter.end, "", y, z, "第二季", g);
    }
};

TEST_F(StandAlone, ListsLessThanTheScreen) {
    const Printout list =
        *增減表a(root, secondQuarter.start, secondQuarter.end, "甲1", 1, 2, "第二季", 0, true);

    EXPECT_TRUE(list.preview);
    EXPECT_EQ(root.read("sql/增減表").fields().size(), 24);
    // The undated line and the purchase without a catalogue row are left out, and the catalogued
    // unit 座 and life of 15 do not appear. The line without amounts stands on the decrease side.
    EXPECT_THAT(shown(list.report.rows,
                      {"q", "單位", "年限", "增面", "增值", "增日", "減值", "減日", "減核", "減損"}),
                ElementsAre("1||0|0|0||0|0111/05/01|核一|", "1||0|20|50|0111/05/02|0|||",
                            "111||0|0|300|0111/05/01|0|||", "2|幢|0|0|4000|0111/05/01|0|||",
                            "3|件|0|0|0|0111/05/03|10|||"));
    EXPECT_THAT(pagesOf(list.report),
                testing::AllOf(HasSubstr("增減季報表"), HasSubstr("甲1"), HasSubstr("製表")));
}

TEST_F(StandAlone, BalancesByItsOwnRules) {
    // With 2 for y there is no printout, but the balances are stored all the same and read below.
    EXPECT_FALSE(balances(2, 2, 2));

    EXPECT_EQ(balance("1", "數"), "0|1|0|1") << "a line without amounts counts as an increase";
    EXPECT_EQ(balance("1", "面"), "2|20|0|22") << "a line without a date counts";
    // The building without a catalogue row counts in class 2 but not in 20106.
    EXPECT_EQ(balance("20106", "值") + " " + balance("2", "值"), "0|0|0|0 0|4000|0|4000");
    EXPECT_EQ(cellsIn('g'), "11=1 12=22 111=1 221=1 3=2 6=1");
    // 100.4 + 100.4 - 10 is rounded once.
    EXPECT_EQ(cellsIn('h'), "1=51 111=300 2=4000 3=191 6=7");
}

TEST_F(StandAlone, ChoosesLayoutAndTitleByItsArguments) {
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {2, 3, "增減結存", "增減結存半年報表"},
        {3, 1, "增減結存_量", "分類量值統計表(月報)"},
        {4, 5, "增減結存_數", "增減結存統計報表"},
    };
    for (const auto& [g, z, layout, title] : cases) {
        const Printout statement = balances(0, z, g).value();
        EXPECT_FALSE(statement.preview);
        EXPECT_EQ(statement.report.layout, layout);
        // 4,549 is the sum of column h above: 51 + 300 + 4000 + 191 + 7.
        EXPECT_THAT(pagesOf(statement.report),
                    testing::AllOf(HasSubstr(title), HasSubstr("非消耗品"), HasSubstr("4,549")));
    }
    EXPECT_FALSE(balances(0, 1, 5));
}

}  // namespace
}  // namespace vurevidi::periodic
