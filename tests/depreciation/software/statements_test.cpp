#include "depreciation/software/statements.h"
#include "depreciation/software/software_register.h"

namespace vurevidi::software {
namespace {

using testing::ElementsAre;

const std::vector<std::string> movements{"mode",     "rem",      "cc",       "序號",     "上期數量",
                                         "上期總價", "增加數量", "增加總價", "減少數量", "減少總價",
                                         "本期攤銷", "累計攤銷", "本期數量", "本期總價"};

TEST_F(SoftwareRegister, TheBalanceTableOfAMonthWithAReduction) {
    reduce("00001", "00002", 2, "112/03/10");
    // February closes at 1,350 and 175 for the reduced copies and their change, and 675 for the third copy,
    // which loses 25 in March.
    const auto lines = balanceTableOf(entries("112/02/28"), entries("112/03/31"), Month(day("112/03/01")));
    EXPECT_THAT(
        shown(lines, movements),
        ElementsAre("-2||0||3|2200|0|0|2|1525|25|350|1|650", "-1||0||3|2200|0|0|2|1525|25|350|1|650",
                    "0|*|3|00001-00002|0|0|0|0|2|1525|-5|-70|0|0", "0||2|00001-00002|0|0|0|0|0|0|5|70|0|170",
                    "0||1|00003-00003|0|0|0|0|0|0|25|350|1|1000"));
    EXPECT_THAT(shown(lines, {"軟體編號", "財產名稱"})[1], "7001010101|校務系統");
    EXPECT_EQ(std::ranges::count_if(lines, &BalanceTableLine::isPrinted), 3);
}

TEST_F(SoftwareRegister, AReductionOfASplitHoldingLowersTheAcquisitionLineOfItsSource) {
    split("00001", 2);
    reduce("00001", "00001", 1, "112/03/10");
    // What leaves, as March began: the copy at 1,000 less 13 months of 25, 675, and the change's 120 for it,
    // less what that copy had taken of the change by the end of March, 42 (70 over both copies less 28 over
    // the one that stays, at 2 a month), short of its part of March's amortisation, 5 - 2 = 3: 81. The
    // group keeps the other copy.
    const auto lines = balanceTableOf(entries("112/02/28"), entries("112/03/31"), Month(day("112/03/01")));
    EXPECT_THAT(shown(lines, movements),
                ElementsAre("-2||0||3|2200|0|0|1|756|52|728|2|1392", "-1||0||3|2200|0|0|1|756|52|728|2|1392",
                            "0||2|00001-00002|0|0|0|0|0|0|5|70|0|170",
                            "0|*|3|00002-00002|0|0|0|0|1|756|22|308|1|1000",
                            "0||1|00003-00003|0|0|0|0|0|0|25|350|1|1000"));
    // April goes on from there: 25 for each copy and 2 for the change that stays over one, 1,392 - 52.
    EXPECT_THAT(shown(balanceTableOf(entries("112/03/31"), entries("112/04/30"), Month(day("112/04/01"))),
                      {"mode", "上期總價", "本期攤銷", "累計攤銷", "本期總價"})[0],
                "-2|1392|52|780|1340");
}

TEST_F(SoftwareRegister, TheBalanceTableMarksTheMonthsAcquisitionsAndChanges) {
    batches.front().新日 = day("111/07/20");
    changes.front().增單 = -100;
    const auto lines = balanceTableOf(entries("111/06/30"), entries("111/07/31"), Month(day("111/07/01")));
    EXPECT_THAT(shown(lines, {"mode", "rem", "增加數量", "增加總價", "減少總價", "上期總價", "本期總價"}),
                ElementsAre("-2||3|3000|200|0|2800", "-1||3|3000|200|0|2800", "0|*|2|2000|0|0|2000",
                            "0|*|0|0|200|0|-200", "0|*|1|1000|0|0|1000"));
    EXPECT_THAT(shown(balanceTableOf({}, {}, Month(day("111/07/01"))), {"mode", "本期總價"}),
                ElementsAre("-2|0"));
}

TEST_F(SoftwareRegister, TheRegisterBookWorksItsOpeningBackFromTheMonthsLines) {
    reduce("00001", "00002", 2, "112/03/10");
    const auto lines = registerBookOf(entries("112/03/31"), Month(day("112/03/01")));
    EXPECT_THAT(shown(lines, {"mode", "單據日期", "購置日期", "上期數量", "上期總價", "減少數量", "減少總價",
                              "本期攤銷", "本期數量", "本期總價", "軟體淨值"}),
                ElementsAre("-1|||0|0|0|0|0|3|2915|2915", "0|1110120|1110110|2|1350|0|0|50|2|1300|1300",
                            "0|1110120|1110110|1|675|0|0|25|1|650|650",
                            "0|1110705|1110201|0|175|0|0|5|0|170|170", "0|1120310||0|65|0|240|-5|0|-170|-170",
                            "0|1120310||0|650|2|2000|-50|-2|-1300|-1300", "1|||0|0|2|2240|25|1|650|650"));
}

}  // namespace
}  // namespace vurevidi::software
