#include "depreciation/software/software_register.h"
#include "depreciation/software/statements.h"
#include "depreciation/software/vouchers.h"
#include "register/movable/changes.h"
#include "register/movable/registration.h"
#include "support/driver.h"

namespace vurevidi::software {
namespace {

using depreciation::rocMonthText;
using testing::ElementsAre;

/// A software register filled as its screens fill it: registered, then raised, transferred and reduced by
/// the change screen, which splits a holding's range to change a part of it.
///
/// 作業系統 (five years, keeping a tenth): 10 copies at 1,000 bought on 10 January 111 and entered late, on
/// 20 April. All ten are raised by 700 a copy on 5 July; 00004-00006 go to 教務處 on 15 September, which
/// leaves 00001-00003, 00004-00006 and 00007-00010; 00004-00005 are scrapped on 10 March 112, which splits
/// off 00006.
///
/// The acquisition: 10,000 keeping 1,000, over 60 months from February 111 at 150, the last 150 in January
/// 116; for 8 copies 8,000 keeping 800 at 120. April 111 is its entry month and books nothing; May, the month
/// after, catches up February to May at once.
/// The change over the batch's schedule: 7,000 keeping 700, over 60 months and the 3 from April to July,
/// so 63 months from May 111 at 100; for 8 copies 5,600 keeping 560 at 80. July is its own entry month;
/// August catches up May to August.
/// The two copies that leave: 2,000 keeping 200 at 30; 2 of the 10 copies of the change.
///
///   month   acquisition     change          reversals in the month              balance table
///           this   acc      this   acc      (cost, this, acc)                   open  +in  -out  -amort =
///           close
///   111/04     0     0         -     -                                              0 10000    0     0 10000
///   111/05   600   600         -     -                                          10000     0    0   600 9400
///   111/06   150   750         -     -                                           9400     0    0   150 9250
///   111/07   150   900         0     0                                           9250  7000    0   150 16100
///   111/08   150  1050       400   400                                          16100     0    0   550 15550
///   111/09   150  1200       100   500                                          15550     0    0   250 15300
///   112/02   150  1950       100  1000                                          14300     0    0   250 14050
///   112/03   150  2100       100  1100      change -1400 -20 -220;              14050     0 2810   200 11040
///                                           copies -2000 -30 -420
///   112/04   120  1800        80   960                                          11040     0    0   200 10840
///
/// March 112 takes out what the two copies were worth as it began: 2,000 - 420 + 30 = 1,610 of the
/// acquisition and 1,400 - 220 + 20 = 1,200 of the change, 2,810; its amortisation is 150 + 100 - 30 - 20.
struct SoftwareLife : testing::Test, test::Driver {
    static constexpr const char* system = "7001010101";
    static constexpr const char* records = "7001020201";
    movable::Software software{root};

    void registerBatch(const char* number, std::int64_t copies, Decimal total, const char* bought,
                       const char* entered) {
        movable::EntryOf<movable::Software> entry{
            .holding = {.編號 = number,
                        .序1 = serialText(software.nextSerial(number)),
                        .數量 = copies,
                        .保管單位 = "總務處",
                        .保管人 = "林",
                        .來源 = "行政管理"},
            .batch = {.新日 = day(entered), .購日 = day(bought), .新號 = "N1", .新傳號 = "T1"},
            .total = total,
            .serviceLife = software.itemOf(number)->年限};
        movable::saveEntry(software, entry);
    }
    void post(const char* kind, const char* number, SerialRange serials, const char* date,
              movable::Change change = {}) {
        change.kind = *std::ranges::find(movable::changeKinds, kind, &movable::ChangeKind::name);
        change.serials = serials;
        change.date = day(date);
        change.voucherNumber = "V1";
        movable::postChange(software, software.holdingRanges.covering(number, serials).at(0), change);
    }

    void liveTheWholeLife() {
        registerBatch(system, 10, 10'000, "111/01/10", "111/04/20");
        post("增值", system, {1, 10}, "111/07/05", {.amountPerUnit = 700});
        post("移動", system, {4, 6}, "111/09/15", {.unit = "教務處", .custodian = "王"});
        post("報廢", system, {4, 5}, "112/03/10");
    }

    /// Beside the batch: 行政資訊系統 (five years, keeping nothing), one copy at 60,000 entered on 15 June
    /// 111 and lowered by 6,000 on 10 November; and a second batch of 作業系統, 00011-00012 at 3,000 entered
    /// on 10 August 111 and scrapped whole on 20 December.
    void liveTheYear() {
        liveTheWholeLife();
        registerBatch(records, 1, 60'000, "111/06/01", "111/06/15");
        post("減值", records, {1, 1}, "111/11/10", {.amountPerUnit = -6000});
        registerBatch(system, 2, 6000, "111/08/10", "111/08/10");
        post("報廢", system, {11, 12}, "111/12/20");
    }

    SoftwareRows rows() const { return SoftwareRows::of(software, Date()); }
    SoftwareEntries at(Month month) const { return 軟體折舊計算_批次(rows(), month.lastDay()); }
    std::vector<BalanceTableLine> tableOf(Month month) const {
        return balanceTableOf(rows(), at(month - 1), at(month), month);
    }
};

Month monthOf(const char* roc) {
    return Month(day((std::string(roc) + "/01").c_str()));
}

const std::vector<std::string> figureFields{"表單別",   "序號",     "數量",     "金額",    "殘值",
                                            "每月折舊", "本月折舊", "累計折舊", "來源區分"};
const std::vector<std::string> balanceFields{"上期數量", "上期總價", "增加數量", "增加總價", "減少數量",
                                             "減少總價", "本期攤銷", "累計攤銷", "本期數量", "本期總價"};

/// Every line adds up, the detail lines as the subtotals and the total: opening + increase - decrease -
/// amortisation = closing.
void expectEveryLineAddsUp(const std::vector<BalanceTableLine>& lines, Month month) {
    for (const BalanceTableLine& line : lines) {
        EXPECT_EQ(line.上期數量 + line.增加數量 - line.減少數量, line.本期數量)
            << rocMonthText(month).utf8() << " " << line.軟體編號.utf8();
        EXPECT_EQ(line.上期總價 + line.增加總價 - line.減少總價 - line.本期攤銷, line.本期總價)
            << rocMonthText(month).utf8() << " " << line.軟體編號.utf8();
    }
}

TEST_F(SoftwareLife, TheChangeScreenSplitsTheRangesThatTheAmortisationCounts) {
    liveTheWholeLife();
    EXPECT_THAT(shown(software.holdings.rows(), {"序1", "序2", "數量", "保管單位"}),
                ElementsAre("00001|00003|3|總務處", "00004|00005|2|教務處", "00007|00010|4|總務處",
                            "00006|00006|1|教務處"));
    EXPECT_THAT(shown(software.valueChanges.rows(), {"序1", "序2", "數量", "增單"}),
                ElementsAre("00001|00010|10|700"));
    EXPECT_THAT(shown(software.reductions.rows(), {"序1", "序2", "數量", "單價"}),
                ElementsAre("00004|00005|2|1700"));

    // The kernel for the whole batch after the transfer, and for the copies that stay after the reduction.
    const SoftwareCost batch{.資料日期 = day("111/01/10"),
                             .入帳月份 = day("111/04/20"),
                             .原值 = 1000,
                             .數量 = 10,
                             .使用年限 = 5,
                             .殘值百分比 = Decimal::scaled(1, 1)};
    const Amortisation september = 軟體折舊計算35(batch, day("111/09/30"), {});
    EXPECT_EQ(september.殘值, 1000);
    EXPECT_EQ(september.每月折舊, 150);
    EXPECT_EQ(september.本月折舊, 150);
    EXPECT_EQ(september.累計折舊, 1200);
    EXPECT_EQ(september.末月折舊, 150);
    SoftwareCost kept = batch;
    kept.數量 = 8;
    EXPECT_EQ(軟體折舊計算35(kept, day("112/04/30"), {}).累計折舊, 1800);
}

TEST_F(SoftwareLife, TheBatchCursorFollowsTheBatchThroughItsLife) {
    liveTheWholeLife();
    EXPECT_THAT(shown(at(monthOf("111/04")), {"表單別", "數量", "本月數量", "本月金額", "殘值", "累計折舊"}),
                ElementsAre("增加|10|10|10000|0|0"));
    // The group is named by its ranges as they stand, its greatest start and end serials, but counts its ten
    // copies; the change counts all of its range, over three holdings.
    EXPECT_THAT(shown(at(monthOf("111/05")), figureFields),
                ElementsAre("增加|00007-00010|10|10000|1000|150|600|600|行政管理"));
    EXPECT_THAT(shown(at(monthOf("111/08")), figureFields),
                ElementsAre("增加|00007-00010|10|10000|1000|150|150|1050|行政管理",
                            "增減|00001-00010|0|7000|700|100|400|400|行政管理"));
    EXPECT_THAT(shown(at(monthOf("111/09")), figureFields),
                ElementsAre("增加|00007-00010|10|10000|1000|150|150|1200|行政管理",
                            "增減|00001-00010|0|7000|700|100|100|500|行政管理"));
    EXPECT_THAT(shown(at(monthOf("112/03")), figureFields),
                ElementsAre("增加|00007-00010|10|10000|1000|150|150|2100|行政管理",
                            "增減|00001-00010|0|7000|700|100|100|1100|行政管理",
                            "減損|00004-00005|0|-1400|0|0|-20|-220|行政管理",
                            "減損|00004-00005|-2|-2000|0|0|-30|-420|行政管理"));
    EXPECT_THAT(shown(at(monthOf("112/04")), figureFields),
                ElementsAre("增加|00007-00010|8|8000|800|120|120|1800|行政管理",
                            "增減|00001-00010|0|5600|560|80|80|960|行政管理"));
}

TEST_F(SoftwareLife, TheVouchersShowTheBatchAsItIsHeld) {
    liveTheWholeLife();
    const SoftwareRows register_ = rows();
    // The increase voucher lists the holdings as they are now: ten copies at 1,000 in four ranges.
    EXPECT_THAT(
        shown(increaseLinesOf(register_, {.firstNumber = system, .unpaged = true}),
              {"序1", "序2", "數量", "總價"}),
        ElementsAre("00001|00003|3|3000", "00004|00005|2|2000", "00006|00006|1|1000", "00007|00010|4|4000"));
    EXPECT_THAT(
        shown(valueChangeLinesOf(register_, {.firstNumber = system}), {"序1", "序2", "數量", "原價", "增值"}),
        ElementsAre("00001|00010|10|10000|7000"));
    // The reduced copies' value at the end of March 112 on the per-item schedule: their 2,000 less 14
    // months of 30, and their 1,400 of the change, keeping 140, over what was left of the batch's life
    // after July, 57 months from August at 22, eight of them by March.
    EXPECT_THAT(
        shown(reductionLinesOf(register_, {.firstNumber = system}),
              {"序1", "序2", "數量", "原價", "保管單位", "本期攤銷"}),
        ElementsAre("00004|00005|2|2000|教務處|" + std::to_string((2000 - 14 * 30) + (1400 - 8 * 22))));
}

TEST_F(SoftwareLife, TheBalanceTableAddsUpInEveryMonthOfTheLife) {
    liveTheWholeLife();
    const std::pair<const char*, const char*> months[] = {
        {"111/04", "0|0|10|10000|0|0|0|0|10|10000"},      {"111/05", "10|10000|0|0|0|0|600|600|10|9400"},
        {"111/06", "10|9400|0|0|0|0|150|750|10|9250"},    {"111/07", "10|9250|0|7000|0|0|150|900|10|16100"},
        {"111/08", "10|16100|0|0|0|0|550|1450|10|15550"}, {"111/09", "10|15550|0|0|0|0|250|1700|10|15300"},
        {"112/02", "10|14300|0|0|0|0|250|2950|10|14050"}, {"112/03", "10|14050|0|0|2|2810|200|2560|8|11040"},
        {"112/04", "8|11040|0|0|0|0|200|2760|8|10840"},
    };
    for (const auto& [month, figures] : months) {
        const std::vector<BalanceTableLine> lines = tableOf(monthOf(month));
        EXPECT_THAT(shown(lines, balanceFields).at(0), figures) << month;
        EXPECT_THAT(shown(lines, balanceFields).at(1), figures) << month;
        expectEveryLineAddsUp(lines, monthOf(month));
    }
    // March's reduction has a line of its own, 00004-00005, which takes its two copies at 2,000 less
    // 14 - 1 months of 30 and its 1,400 of the change less 11 - 1 months of 20 out of the lines they were
    // on. The group's line names the ranges it keeps, 00001 to 00010 without them:
    //
    //   line                  opening             - decrease  - amortisation  = closing
    //   group (8)       10,000 - 1,950 - 1,610                  - 150 + 30      6,320
    //   change           7,000 - 1,000 - 1,200                  - 100 + 20      4,720
    //   reduced (2)          1,610 + 1,200           - 2,810                        0
    EXPECT_THAT(
        shown(tableOf(monthOf("112/03")), {"mode", "rem", "cc", "序號", "上期數量", "上期總價", "減少數量",
                                           "減少總價", "本期攤銷", "累計攤銷", "本期數量", "本期總價"}),
        ElementsAre("-2||0||10|14050|2|2810|200|2560|8|11040", "-1||0||10|14050|2|2810|200|2560|8|11040",
                    "0|*|3|00001-00010|8|6440|0|0|120|1680|8|6320",
                    "0||2|00001-00010|0|4800|0|0|80|880|0|4720", "0|*|3|00004-00005|2|2810|2|2810|0|0|0|0"));
}

TEST_F(SoftwareLife, TheRegisterBookClosesAsTheBalanceTableButWorksItsOpeningBack) {
    liveTheWholeLife();
    // It takes the reduced copies out at cost, 2,000 and 1,400, and works its opening back from that, so it
    // opens above the balance table's 14,050 by the 590 that they had lost by February.
    const auto lines = registerBookOf(at(monthOf("112/03")), monthOf("112/03"));
    EXPECT_THAT(shown(lines, {"mode", "本期數量", "本期總價", "減少數量", "減少總價", "本期攤銷"}).front(),
                "-1|10|14640|0|0|0");
    EXPECT_THAT(shown(lines, {"mode", "本期數量", "本期總價", "減少數量", "減少總價", "本期攤銷"}).back(),
                "1|8|11040|2|3400|200");
}

/// The twelve months from May 111, over the three batches. 行政資訊系統 loses 1,000 a month from July 111;
/// its decrease runs over 60 months and the 5 from June to November, at -92 since -6,000 / 65 = -92.3, and
/// catches up July to December in December: -552. The batch of two loses 90 a month from September 111, and
/// leaves in December at its 6,000 less the 270 of September to November.
///
///   month   open  +copies +in   -copies -out  -amort  accumulated  close  copies
///   111/05  10000         0            0      600        600      9400    10
///   111/06   9400    1  60000          0      150        750     69250    11
///   111/07  69250       7000           0     1150       1900     75100    11
///   111/08  75100    2   6000          0     1550       3450     79550    13
///   111/09  79550          0           0     1340       4790     78210    13
///   111/10  78210          0           0     1340       6130     76870    13
///   111/11  76870          0        6000     1340       7470     69530    13
///   111/12  69530          0    2   5730      698       7898     63102    11
///   112/01  63102          0           0     1158       9056     61944    11
///   112/02  61944          0           0     1158      10214     60786    11
///   112/03  60786          0    2   2810     1108      10732     56868     9
///   112/04  56868          0           0     1108      11840     55760     9
TEST_F(SoftwareLife, EachMonthOfTheBalanceTableOpensWhereTheLastClosed) {
    liveTheYear();
    const char* const totals[] = {
        "10|10000|0|0|0|0|600|600|10|9400",       "10|9400|1|60000|0|0|150|750|11|69250",
        "11|69250|0|7000|0|0|1150|1900|11|75100", "11|75100|2|6000|0|0|1550|3450|13|79550",
        "13|79550|0|0|0|0|1340|4790|13|78210",    "13|78210|0|0|0|0|1340|6130|13|76870",
        "13|76870|0|0|0|6000|1340|7470|13|69530", "13|69530|0|0|2|5730|698|7898|11|63102",
        "11|63102|0|0|0|0|1158|9056|11|61944",    "11|61944|0|0|0|0|1158|10214|11|60786",
        "11|60786|0|0|2|2810|1108|10732|9|56868", "9|56868|0|0|0|0|1108|11840|9|55760",
    };
    std::map<Text, std::pair<std::int64_t, Decimal>> closed;
    const auto close = [&](const std::vector<BalanceTableLine>& lines) {
        closed.clear();
        for (const BalanceTableLine& line : lines) {
            if (line.mode != BalanceTableLine::detail) closed[line.軟體編號] = {line.本期數量, line.本期總價};
        }
    };
    close(tableOf(monthOf("111/04")));
    Month month = monthOf("111/05");
    for (const char* total : totals) {
        const std::vector<BalanceTableLine> lines = tableOf(month);
        EXPECT_EQ(shown(lines, balanceFields).at(0), total) << rocMonthText(month).utf8();
        expectEveryLineAddsUp(lines, month);
        for (const BalanceTableLine& line : lines) {
            if (line.mode == BalanceTableLine::detail) continue;
            const auto last = closed.find(line.軟體編號);
            const auto [copies, value] =
                last == closed.end() ? std::pair{std::int64_t(0), Decimal()} : last->second;
            EXPECT_EQ(line.上期數量, copies) << rocMonthText(month).utf8() << " " << line.軟體編號.utf8();
            EXPECT_EQ(line.上期總價, value) << rocMonthText(month).utf8() << " " << line.軟體編號.utf8();
        }
        close(lines);
        month = month + 1;
    }
    // Both numbers have their subtotal from June on; 行政資訊系統 opens at nothing in the month it is
    // entered. A detail line opens and closes at book value, as its subtotal does: 9,400 less 150.
    EXPECT_THAT(shown(tableOf(monthOf("111/06")), {"mode", "軟體編號", "上期總價", "本期總價"}),
                ElementsAre("-2||9400|69250", "-1|7001010101|9400|9250", "0|7001010101|9400|9250",
                            "-1|7001020201|0|60000", "0|7001020201|0|60000"));
}

}  // namespace
}  // namespace vurevidi::software
