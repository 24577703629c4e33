#include <gtest/gtest.h>

#include "depreciation/engine/small_register.h"
#include "depreciation/software/book_value.h"

namespace vurevidi::software {
namespace {

using depreciation::day;

/// Three copies at 1,000 for three years, keeping a tenth: two in one holding, raised by 120 a copy in July.
struct SoftwareBookValue : testing::Test {
    static constexpr const char* number = "7001010101";
    std::vector<SoftwareBatch> batches{{.inx = 1,
                                        .編號 = number,
                                        .新日 = day("111/01/20"),
                                        .購日 = day("111/01/10"),
                                        .單價 = 1000,
                                        .年限 = 3}};
    std::vector<SoftwareHolding> holdings{
        {.inx = 1, .編號 = number, .序1 = "00001", .序2 = "00002", .數量 = 2},
        {.inx = 1, .編號 = number, .序1 = "00003", .序2 = "00003", .數量 = 1}};
    std::vector<SoftwareValueChange> changes{{.inx = 1,
                                              .編號 = number,
                                              .序1 = "00001",
                                              .序2 = "00002",
                                              .數量 = 2,
                                              .增日 = day("111/07/05"),
                                              .增單 = 120}};
    std::vector<SoftwareCatalogueItem> catalogue{
        {.編號 = number, .品名 = "校務系統", .年限 = 3, .殘值 = Decimal::scaled(1, 1)}};

    Decimal valueOf(const char* date, const char* serial) const {
        return 軟體折舊計算_本期攤銷({batches, holdings, changes, catalogue, day("100/01/01")}, day(date),
                                     number, serial, 1);
    }
};

TEST_F(SoftwareBookValue, AHoldingLosesItsShareAndItsChangesRunToTheEndOfTheBatchsLife) {
    // The two copies lose 50 a month from February; the change, 24 of it kept, 7 a month over the 30 months
    // from August to January 114.
    EXPECT_EQ(valueOf("111/12/31", "00001"), (2000 - 11 * 50) + (240 - 5 * 7));
    EXPECT_EQ(valueOf("111/12/31", "00003"), 1000 - 11 * 25);
    EXPECT_EQ(valueOf("114/03/31", "00001"), 200 + 24);
    EXPECT_EQ(valueOf("111/01/15", "00001"), 0);
    EXPECT_EQ(valueOf("111/12/31", "00002"), 0);
}

TEST_F(SoftwareBookValue, AHoldingSplitOffCountsEveryChangeOverItsCopies) {
    // A transfer of 00002 has split the holding after its change; a later change covers all three copies.
    holdings[0].序2 = "00001";
    holdings[0].數量 = 1;
    holdings.push_back({.inx = 1, .編號 = number, .序1 = "00002", .序2 = "00002", .數量 = 1});
    changes.push_back({.inx = 1,
                       .編號 = number,
                       .序1 = "00001",
                       .序2 = "00003",
                       .數量 = 3,
                       .增日 = day("111/07/05"),
                       .增單 = 50});
    // Each copy loses 25 a month from February. Over the 30 months from August, one copy's 120, keeping 12,
    // runs at 3 a month, since 4 would overrun, and its 50, keeping 5, at 1.
    const Decimal copy = 1000 - 11 * 25;
    EXPECT_EQ(valueOf("111/12/31", "00001"), copy + (120 - 5 * 3) + (50 - 5 * 1));
    EXPECT_EQ(valueOf("111/12/31", "00002"), copy + (120 - 5 * 3) + (50 - 5 * 1));
    EXPECT_EQ(valueOf("111/12/31", "00003"), copy + (50 - 5 * 1));
}

TEST_F(SoftwareBookValue, AChangeAtTheEndOfTheLifeStaysWholeAndALaterOneIsWrittenOff) {
    changes.front().增日 = day("114/01/10");
    EXPECT_EQ(valueOf("114/03/31", "00001"), 200 + 240);
    changes.front().增日 = day("114/02/10");
    EXPECT_EQ(valueOf("114/03/31", "00001"), 200 + 24);
}

}  // namespace
}  // namespace vurevidi::software
