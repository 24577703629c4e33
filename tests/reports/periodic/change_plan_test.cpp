/*
 * Checks how a year is put into numerals and how the change plan screen stores its lines, prints
 * them and keeps them through an upgrade.
 */
#include "reports/periodic/change_plan.h"

#include "records/installation.h"
#include "reports/periodic/screens/change_plan_screen.h"
#include "reports/periodic/small_school.h"

namespace vurevidi::periodic {
namespace {

TEST(PlanYear, IsWrittenInNumerals) {
    // Input that is neither a year of up to three digits nor numerals already becomes ○, so an
    // empty box still prints something.
    const std::pair<Text, Text> cases[] = {
        {"112", "一百一十二"}, {"110", "一百一十"}, {"105", "一百○五"},
        {"100", "一百○"},      {"99", "九十九"},    {"", "○"},
        {"明年", "○"},         {"2026", "○"},       {"一百○五", "一百○五"},
    };
    for (const auto& [typed, numerals] : cases) EXPECT_EQ(yearInNumerals(typed), numerals) << typed.utf8();
}

using ChangePlan = SmallSchool;

TEST_F(ChangePlan, StoresTheChosenLineAtOnceAndPrintsUnderTheYear) {
    open<ChangePlanScreen>();
    EXPECT_THAT(entries("lines"), ElementsAre("土地", "土地改良物", "房屋建築及設備", "機械及設備",
                                              "交通及運輸設備", "雜項設備", "有價證券", "權利"));
    EXPECT_EQ(text("區分"), "土地");
    EXPECT_FALSE(isEnabled("開始列印"));

    pick("lines", "機械及設備");
    EXPECT_TRUE(hasFocus("單  位"));
    type("增數", "12");
    type("備註", "汰換電腦");
    // The amount is typed into the focused box and never confirmed; choosing another line must
    // store it under 機械及設備, not under 權利.
    click("增值");
    keys("360000");
    pick("lines", "權利");
    EXPECT_EQ(text("增值"), "") << "the box that was left belongs to the former line";

    type("year", "112");
    click("year");
    click("開始列印");
    EXPECT_TRUE(desktop.prints.back().withDialog);
    EXPECT_TRUE(hasFocus("回主畫面"));
    EXPECT_THAT(printed().text(), HasSubstr("中華民國一百一十二 年度"));
    EXPECT_THAT(printed().text(),
                testing::ContainsRegex("機械及設備 \\| 件 \\| 12 \\| 360,000[ |]*汰換電腦"));

    click("回主畫面");
    // The upgrade must leave the eight lines and the stored 360000 as they are.
    upgradeAfterLogin(root);
    EXPECT_THAT(shown(changePlan(root).rows(), {"增值"}),
                ElementsAre("0", "0", "0", "360000", "0", "0", "0", "0"));
}

}  // namespace
}  // namespace vurevidi::periodic
