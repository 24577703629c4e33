#include "depreciation/software/vouchers.h"
#include "depreciation/software/software_register.h"

namespace vurevidi::software {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SoftwareVouchers : SoftwareRegister {
    SoftwareRows rows() const {
        return {batches, holdings, changes, catalogue, day("100/01/01"), reductions};
    }
    static VoucherRequest numbers(const char* first, const char* last = "") {
        return {.firstNumber = first, .lastNumber = last};
    }
    static VoucherRequest days(const char* first, const char* last) {
        return {.firstDay = day(first), .lastDay = day(last)};
    }
};

TEST_F(SoftwareVouchers, TheIncreaseVoucherListsEachHoldingOfTheChosenBatches) {
    holdings[0].保管人 = "林";
    EXPECT_THAT(shown(increaseLinesOf(rows(), numbers("7001")), {"序1", "保管人", "數量", "總價", "殘值"}),
                ElementsAre("00001||2|2000|0.1", "00003|林|1|1000|0.1"));
    EXPECT_THAT(shown(increaseLinesOf(rows(), numbers("7001", "7001")), {"序1"}),
                ElementsAre("00001", "00003"));
    EXPECT_THAT(increaseLinesOf(rows(), numbers("7002", "7009")), IsEmpty());
    EXPECT_THAT(increaseLinesOf(rows(), numbers("")), IsEmpty());
    EXPECT_THAT(shown(increaseLinesOf(rows(), {.firstNumber = "7001", .unpaged = true}), {"序1", "保管人"}),
                ElementsAre("00001|", "00003|"));
    holdings.clear();
    EXPECT_THAT(shown(increaseLinesOf(rows(), days("111/01/01", "111/01/31")), {"編號", "序1", "總價"}),
                ElementsAre("7001010101||0"));
}

TEST_F(SoftwareVouchers, AValueChangeShowsWhatEarlierChangesAddedToItsSerials) {
    const SoftwareValueChange later{.inx = 1,
                                    .編號 = number,
                                    .序1 = "00001",
                                    .序2 = "00003",
                                    .數量 = 3,
                                    .增日 = day("111/09/01"),
                                    .增單 = 50};
    changes.push_back(later);
    // Of the same day: it does not count in the other's value.
    changes.push_back(later);
    changes.back().增單 = 10;
    EXPECT_THAT(
        shown(valueChangeLinesOf(rows(), days("111/09/01", "111/09/30")), {"序1", "序2", "原價", "增值"}),
        ElementsAre("00001|00003|3240|150", "00001|00003|3240|30"));
}

TEST_F(SoftwareVouchers, AReductionShowsItsHoldingsValueAtTheEndOfItsMonth) {
    reduce("00003", "00003", 1, "112/03/10");
    // Fourteen months of 25 by the end of March 112.
    EXPECT_THAT(shown(reductionLinesOf(rows(), numbers("7001")), {"序1", "數量", "原價", "本期攤銷", "減號"}),
                ElementsAre("00003|1|1000|650|R1"));
    // Entered in the month of its reduction, a few days before it: its whole cost.
    batches.front().新日 = day("112/03/05");
    EXPECT_THAT(shown(reductionLinesOf(rows(), numbers("7001")), {"本期攤銷"}), ElementsAre("1000"));
    // Split off by a transfer, the first copy still counts its share of the change: 120, keeping 12, at 3 a
    // month over the 30 months from August 111, eight of them by March 112.
    batches.front().新日 = day("111/01/20");
    split("00001", 2);
    reductions.front() = {
        .inx = 1, .編號 = number, .序1 = "00001", .序2 = "00001", .數量 = 1, .減日 = day("112/03/10")};
    EXPECT_THAT(shown(reductionLinesOf(rows(), numbers("7001")), {"序1", "數量", "原價", "本期攤銷"}),
                ElementsAre("00001|1|1000|" + std::to_string(1000 - 14 * 25 + 120 - 8 * 3)));
    reductions.front().inx = 9;
    EXPECT_THAT(shown(reductionLinesOf(rows(), numbers("7001")), {"inx", "本期攤銷"}), ElementsAre("0|0"));
}

}  // namespace
}  // namespace vurevidi::software
