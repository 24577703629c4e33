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
    // which loses 25 in March. Each detail line foots:
    //
    //   line                       opening  - decrease  - amortisation  = closing
    //   group 00001-00002 (2)        1,350     - 1,350                     0   its copies left
    //   change 00001-00002             175       - 175                     0   taken back with them
    //   reduced 00001-00002 (2)      1,525     - 1,525                     0   as March began
    //   group 00003-00003 (1)          675                      - 25     650
    //
    // The group and the change give their opening to the reduced copies' line, and print nothing.
    const auto lines =
        balanceTableOf(rows(), entries("112/02/28"), entries("112/03/31"), Month(day("112/03/01")));
    EXPECT_THAT(shown(lines, movements),
                ElementsAre("-2||0||3|2200|0|0|2|1525|25|350|1|650", "-1||0||3|2200|0|0|2|1525|25|350|1|650",
                            "0||3|00001-00002|0|0|0|0|0|0|0|0|0|0", "0||2|00001-00002|0|0|0|0|0|0|0|0|0|0",
                            "0|*|3|00001-00002|2|1525|0|0|2|1525|0|0|0|0",
                            "0||1|00003-00003|1|675|0|0|0|0|25|350|1|650"));
    EXPECT_THAT(shown(lines, {"軟體編號", "財產名稱"})[1], "7001010101|校務系統");
    EXPECT_EQ(std::ranges::count_if(lines, &BalanceTableLine::isPrinted), 3);
}

TEST_F(SoftwareRegister, AReductionOfASplitHoldingLowersTheAcquisitionLineOfItsSource) {
    split("00001", 2);
    reduce("00001", "00001", 1, "112/03/10");
    // What leaves, as March began: the copy at 1,000 less 13 months of 25, 675, and the change's 120 for it,
    // less what that copy had taken of the change by the end of March, 42 (70 over both copies less 28 over
    // the one that stays, at 2 a month), short of its part of March's amortisation, 5 - 2 = 3: 81. The
    // reduced copy has a line of its own, and the group's line names the copy that it keeps:
    //
    //   line                       opening  - decrease  - amortisation  = closing
    //   reduced 00001-00001 (1)   675 + 81        - 756                     0
    //   change 00001-00002        175 - 81                       - 2       92   240 - 120, less 28
    //   group 00002-00002 (1)   1,350 - 675                     - 25      650
    //   group 00003-00003 (1)          675                      - 25      650
    const auto lines =
        balanceTableOf(rows(), entries("112/02/28"), entries("112/03/31"), Month(day("112/03/01")));
    EXPECT_THAT(
        shown(lines, movements),
        ElementsAre("-2||0||3|2200|0|0|1|756|52|728|2|1392", "-1||0||3|2200|0|0|1|756|52|728|2|1392",
                    "0|*|3|00001-00001|1|756|0|0|1|756|0|0|0|0", "0||2|00001-00002|0|94|0|0|0|0|2|28|0|92",
                    "0|*|3|00002-00002|1|675|0|0|0|0|25|350|1|650",
                    "0||1|00003-00003|1|675|0|0|0|0|25|350|1|650"));
    // April goes on from there: 25 for each copy and 2 for the change that stays over one, 1,392 - 52.
    EXPECT_THAT(
        shown(balanceTableOf(rows(), entries("112/03/31"), entries("112/04/30"), Month(day("112/04/01"))),
              {"mode", "上期總價", "本期攤銷", "累計攤銷", "本期總價"})[0],
        "-2|1392|52|780|1340");
}

/// Three copies at 100,000 for three years, keeping nothing, entered on 115/01/10 as 00001-00002 at 33,333
/// and 00003 at 33,334. 00002 moves on 115/02/15, 00003 gains 6,000 on 115/03/01, and 00001 is scrapped on
/// 115/03/20.
TEST_F(SoftwareRegister, EachLineOfTheBalanceTableNamesItsCopiesAndFoots) {
    const char* const program = "7001020101";
    catalogue = {{.編號 = program, .品名 = "公文系統", .年限 = 3, .單位 = "套", .殘值 = 0}};
    batches = {{.inx = 1,
                .編號 = program,
                .新日 = day("115/01/10"),
                .購日 = day("115/01/10"),
                .單價 = 33'333,
                .年限 = 3},
               {.inx = 2,
                .編號 = program,
                .新日 = day("115/01/10"),
                .購日 = day("115/01/10"),
                .單價 = 33'334,
                .年限 = 3}};
    holdings = {{.inx = 1, .編號 = program, .序1 = "00001", .序2 = "00001", .數量 = 1, .來源 = "行政管理"},
                {.inx = 1,
                 .編號 = program,
                 .序1 = "00002",
                 .序2 = "00002",
                 .數量 = 1,
                 .移日 = day("115/02/15"),
                 .來源 = "行政管理"},
                {.inx = 2, .編號 = program, .序1 = "00003", .序2 = "00003", .數量 = 1, .來源 = "行政管理"}};
    changes = {{.inx = 2,
                .編號 = program,
                .序1 = "00003",
                .序2 = "00003",
                .數量 = 1,
                .增日 = day("115/03/01"),
                .增單 = 6000}};
    reductions = {
        {.inx = 1, .編號 = program, .序1 = "00001", .序2 = "00001", .數量 = 1, .減日 = day("115/03/20")}};

    // From February, 66,666 / 36 = 1,851.8 gives the two copies of the first batch 1,852 a month, and one
    // copy 33,333 / 36 = 925.9, 926; the third copy 33,334 / 36 = 925.9, 926 too. The change of March runs
    // over 36 + 2 months and books nothing in its own month. 00001 leaves at its value as March began, what
    // the two copies had less what the one that stays has: 66,666 - 1,852 - (33,333 - 926) = 32,407.
    //
    //   line                  opening       + increase  - decrease  - amortisation  = closing
    //   00001-00001 (1)         32,407                     - 32,407                          0
    //   00002-00002 (1)   64,814 - 32,407                              - (1,852 - 926)  31,481
    //   00003-00003 (1)         32,408                                         - 926    31,482
    //   00003-00003 change           0        + 6,000                                    6,000
    //   subtotal (3 -> 2)       97,222        + 6,000     - 32,407          - 1,852     68,963
    const auto march =
        balanceTableOf(rows(), entries("115/02/28"), entries("115/03/31"), Month(day("115/03/01")));
    EXPECT_THAT(shown(march, movements), ElementsAre("-2||0||3|97222|0|6000|1|32407|1852|3704|2|68963",
                                                     "-1||0||3|97222|0|6000|1|32407|1852|3704|2|68963",
                                                     "0|*|3|00001-00001|1|32407|0|0|1|32407|0|0|0|0",
                                                     "0|*|3|00002-00002|1|32407|0|0|0|0|926|1852|1|31481",
                                                     "0||1|00003-00003|1|32408|0|0|0|0|926|1852|1|31482",
                                                     "0|*|2|00003-00003|0|0|0|6000|0|0|0|0|0|6000"));
    // The scrapped copy's line is named as the group it came from.
    EXPECT_EQ(shown(march, {"財產名稱", "單位"})[2], "公文系統|套");
    // Before the scrapping the group's line names both of its copies, though the month's workbook names the
    // group by its greatest serials.
    EXPECT_EQ(shown(entries("115/02/28"), {"序號"}).front(), "00002-00002");
    EXPECT_EQ(
        shown(balanceTableOf(rows(), entries("115/01/31"), entries("115/02/28"), Month(day("115/02/01"))),
              {"序號", "上期總價", "本期攤銷", "本期數量", "本期總價"})[2],
        "00001-00002|66666|1852|2|64814");
    // April goes on from March's closing, 31,481 less 926, and the copy that left has no line. The change
    // catches up on February to April at 6,000 / 38 = 157.9, 158 a month: 474.
    const auto april =
        balanceTableOf(rows(), entries("115/03/31"), entries("115/04/30"), Month(day("115/04/01")));
    EXPECT_THAT(
        shown(april, {"序號", "上期數量", "上期總價", "本期攤銷", "本期數量", "本期總價"}),
        ElementsAre("|2|68963|2326|2|66637", "|2|68963|2326|2|66637", "00002-00002|1|31481|926|1|30555",
                    "00003-00003|1|31482|926|1|30556", "00003-00003|0|6000|474|0|5526"));
}

TEST_F(SoftwareRegister, TheBalanceTableMarksTheMonthsAcquisitionsAndChanges) {
    batches.front().新日 = day("111/07/20");
    changes.front().增單 = -100;
    const auto lines =
        balanceTableOf(rows(), entries("111/06/30"), entries("111/07/31"), Month(day("111/07/01")));
    EXPECT_THAT(shown(lines, {"mode", "rem", "增加數量", "增加總價", "減少總價", "上期總價", "本期總價"}),
                ElementsAre("-2||3|3000|200|0|2800", "-1||3|3000|200|0|2800", "0|*|2|2000|0|0|2000",
                            "0|*|0|0|200|0|-200", "0|*|1|1000|0|0|1000"));
    EXPECT_THAT(shown(balanceTableOf(rows(), {}, {}, Month(day("111/07/01"))), {"mode", "本期總價"}),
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
