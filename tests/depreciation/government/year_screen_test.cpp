#include "depreciation/government/screens/year_screen.h"

#include "depreciation/government/government_register.h"

namespace vurevidi::government {
namespace {

using depreciation::day;
using testing::ElementsAre;
using testing::HasSubstr;

/// The office of 600,000 over five years from 110/02 and a computer bought in December 114.
struct YearEndScreen : GovernmentRegister {
    YearEndScreen() {
        buy(machine, 1, "114/12/05", 6000);
        hold({1, 1});
        acquire(office, "110/01/10", 600000);
        buildings.back().年限 = 5;
        store();
    }
};

TEST_F(YearEndScreen, ComputesOnlyATypedYearAndShowsTheRegimeInItsCaption) {
    for (const Regime regime : {Regime::Local, Regime::Central}) {
        updateSettings(root, [&](Settings& unit) { setRegime(unit, regime); });
        open<YearScreen>();
        EXPECT_EQ(text("title"),
                  regime == Regime::Local ? "「地方」年度財產目錄" : "「中央單位」年度財產目錄");
        EXPECT_FALSE(isEnabled("個別財產折舊計算"));
        for (const char* box : {"報表年度：", "基準日", "殘值所餘％數"})
            EXPECT_FALSE(widget(box).property("highlight").toBool()) << box;
        // Text that is no year of one to three digits is as good as none.
        for (const auto& [typed, computes] :
             {std::pair{"114", true}, {"11a", false}, {"1 4", false}, {"99", true}, {"", false}}) {
            type("報表年度：", typed);
            EXPECT_EQ(isEnabled("個別財產折舊計算"), computes) << typed;
        }
        EXPECT_TRUE(isEnabled("財產目錄") && isEnabled("目錄總表") && isEnabled("財產量值總目錄"));
        click("回主畫面");
    }
}

TEST_F(YearEndScreen, PrintsTheYearLastComputedAndNothingBeforeOne) {
    open<YearScreen>();
    expect("應先執行「個別財產折舊計算」!!");
    click("財產目錄");

    // The residual box stores its edit at once, and the year end uses it.
    type("殘值所餘％數", "0");
    EXPECT_EQ(settings(root).百分比, 0);
    type("報表年度：", "114");
    click("個別財產折舊計算");
    // Another year typed but not computed changes nothing that is printed.
    type("報表年度：", "113");
    click("報表用印");
    click("財產目錄");
    EXPECT_THAT(printed().text(), HasSubstr("中華民國 114 年 12 月 31 日"));
    // 59 months of 10,000: the office stands at 10,000 at the end of the year; the computer at its cost. The
    // catalogue has no line for the computer's own number, which is longer than a subclass.
    EXPECT_THAT(stored("sql/初", {"編號", "上", "增", "結", "總價", "本月"}),
                ElementsAre("2|1|0|1|600000|10000", "2010301|1|0|1|600000|10000", "3|0|1|1|6000|6000",
                            "9|1|1|2|606000|16000"));
    click("目錄總表");
    EXPECT_THAT(printed().text(), HasSubstr("「地方」財產目錄總表"));
    click("財產量值總目錄");
    EXPECT_THAT(printed().text(), HasSubstr("乙、非公共財"));
}

}  // namespace
}  // namespace vurevidi::government
