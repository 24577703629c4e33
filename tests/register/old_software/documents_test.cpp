/*
 * Checks the amortisation of disposed software and the rows that vouchers, labels, directory and
 * accounting export draw from the register. Items are written straight into the tables under one
 * title that the fixture stores first, so no screen or saving rule comes between the data and the
 * documents. Most expected figures follow from whole months counted between start and disposal.
 */
#include "register/old_software/documents.h"

#include "register/movable/small_register.h"
#include "register/old_software/register.h"
#include "support/driver.h"

namespace vurevidi::old_software {
namespace {

using movable::linesOf;
using testing::ElementsAre;
using testing::IsEmpty;

// Years are those of the Republic calendar: 114 is 2025.
Date on(int year, int month, int day) {
    return Date::roc(year, month, day);
}

// Neither the month of the start nor that of the disposal counts, and the days play no part. From
// March 109 to March 110 that is 12 - 1 = 11 months. Once the whole term has passed the result is
// the cost itself, not the months times the rounded rate.
TEST(AmortisedAtDisposal, CountsTheWholeMonthsBetweenStartAndDisposal) {
    struct Case {
        Date start, disposal;
        Decimal cost;
        int years;
        Decimal expected;
    };
    // 2,400 over two years is 100 a month; 100 over two years is 4 (100 / 24 rounded).
    const Case cases[] = {
        {on(109, 3, 15), on(110, 3, 10), 2400, 2, 1100},  // April to February: 11 months
        {on(109, 1, 10), on(111, 2, 5), 2400, 2, 2400},   // exactly 24 months
        {on(109, 1, 10), on(109, 2, 28), 2400, 2, 0},     // the month after the start
        {on(109, 1, 10), on(109, 1, 20), 2400, 2, 0},     // the start month itself
        {on(109, 3, 15), on(110, 3, 10), 100, 2, 44},
        {on(109, 1, 10), on(111, 2, 5), 107, 2, 107},  // 24 months of 4 would be 96
        {on(109, 1, 10), on(111, 3, 5), 107, 2, 107},  // and 25 months stay at the cost
        {on(109, 1, 10), on(110, 12, 5), 107, 2, 88},  // 22 months of 4
        {on(109, 1, 10), on(114, 2, 5), 6000, 5, 6000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(amortisedAtDisposal(c.start, c.disposal, c.cost, c.years), c.expected)
            << c.start.rocText() << " " << c.disposal.rocText() << " " << c.cost.toString();
    }
}

/// A title with items saved straight into its tables.
class Documents : public testing::Test, public test::Driver {
protected:
    // The quotes in the name are there for the export, which has to drop them; the directory keeps
    // them.
    Documents() {
        softwareTitles(root).append(
            {.編號 = "0001", .名稱 = "排課\"系統\"", .別 = "應用軟體", .功能 = "排課"});
    }
    // Serials follow the order of the calls, so the first item added is 0001, the next 0002. The
    // expected rows rely on this.
    void add(SoftwareItem item) {
        item.編號 = "0001";
        item.序 = nextSerial(softwareItems(root), "0001");
        softwareItems(root).append(item);
    }
    const DateRange year114{on(114, 1, 1), on(114, 12, 31)};
};

// The book value is the cost less the amortised months: 6000 - 47 × 100 and 2400 - 11 × 100 both
// give 1300. 舊月 stands one above the months amortised, at 48 and 12.
TEST_F(Documents, TheReductionVoucherWorksItsMonthsInTheYearsOfItsBookValue) {
    // This default reaches the second item alone, whose own 攤 stays 0.
    updateSettings(root, [](Settings& unit) { unit.攤 = 2; });
    add({.數量 = 1,
         .總價 = 6000,
         .啟用 = on(110, 6, 1),
         .減日 = on(114, 6, 20),
         .使用單位 = "教務處",
         .攤 = 5});
    add({.數量 = 1, .總價 = 2400, .啟用 = on(113, 6, 1), .減日 = on(114, 6, 20), .使用單位 = "教務處"});
    // 6,000 over five years is 100 a month, for the 47 months from July 110 to May 114. The other item has
    // the default two years: 100 a month for the 11 months from July 113 to May 114.
    EXPECT_THAT(linesOf(reductionLines(root, year114, settings(root).攤),
                        {"號", "總月", "攤", "折月", "折末", "舊月", "帳"}),
                ElementsAre("0001 - 0001|60|5|100|100|48|1300", "0001 - 0002|24|0|100|100|12|1300"));
}

TEST_F(Documents, TheDirectoryLeavesOutItemsWithAReasonOfReductionOnlyWhenAsked) {
    // There is a reason but no date of disposal; the reason is enough to keep the item off the
    // directory.
    add({.啟用 = on(114, 2, 1), .減損 = "毀損", .使用單位 = "總務處"});
    add({.啟用 = on(114, 3, 1), .使用單位 = "教務處"});
    add({.啟用 = on(113, 3, 1), .使用單位 = "教務處"});
    // The open start lets in the item of 113, which the range of the year shuts out below.
    const DateRange untilEnd{{}, on(114, 12, 31)};
    EXPECT_THAT(linesOf(directoryRows(root, {.started = untilEnd}), {"序"}), ElementsAre("0002", "0003"));
    EXPECT_THAT(
        linesOf(directoryRows(root, {.started = year114, .withoutReduced = false, .pageKey = PageKey::Name}),
                {"序", "INX"}),
        ElementsAre("0001|軟體名稱：排課\"系統\"", "0002|軟體名稱：排課\"系統\""));
}

// Item 1 is bought and kept, so it is debited. Items 2 and 3 are disposed of in the range and are
// credited, item 2 without a debit for its purchase in the same year. Item 4 was bought earlier
// and kept, and is not exported.
TEST_F(Documents, TheExportCreditsAnItemBoughtAndDisposedOfInTheRangeAndStripsQuotesEverywhere) {
    add({.數量 = 1200, .總價 = 500, .啟用 = on(114, 2, 1), .使用單位 = "\"資訊\"組", .補助 = "教育部"});
    add({.數量 = 2,
         .總價 = 300,
         .啟用 = on(114, 3, 1),
         .減日 = on(114, 9, 1),
         .減損 = "合約到期",
         .使用單位 = "教務處"});
    add({.數量 = 1,
         .總價 = 900,
         .啟用 = on(113, 3, 1),
         .減日 = on(114, 10, 1),
         .減損 = "毀損",
         .使用單位 = "總務處"});
    add({.數量 = 1, .總價 = 700, .啟用 = on(113, 3, 1), .使用單位 = "總務處"});
    // Item 2 was bought in the range too, but its disposal keeps it off the increase voucher and
    // the labels.
    EXPECT_THAT(linesOf(increaseLines(root, year114), {"號"}), ElementsAre("0001 - 0001"));
    EXPECT_THAT(linesOf(itemLabels(root, year114), {"號"}), ElementsAre("0001 - 0001"));

    writeItemPostings(root, root.folder(), year114);
    // The quantity is padded to three characters, so 2 has two blanks before it, while 1200 is
    // longer and follows the name directly.
    EXPECT_EQ(disk().read(root.folder() / "電腦軟體.csv"),
              Text("序,編號,科目,摘要,單位,借,貸,項目\r\n"
                   "1,\"1421\",\"\",\"0001 - 0001排課系統1200 套\",\"資訊組\",500,0,\"教育部\"\r\n"
                   "2,\"1421\",\"\",\"0001 - 0002排課系統  2 套 合約到期\",\"教務處\",0,300,\"\"\r\n"
                   "3,\"1421\",\"\",\"0001 - 0003排課系統  1 套 毀損\",\"總務處\",0,900,\"\"\r\n")
                  .bytes());
}

TEST_F(Documents, ItemsWithoutATitleAreOnNoDocument) {
    // Appended directly, because add() would put the item under the stored title 0001.
    softwareItems(root).append({.編號 = "0009", .序 = "0001", .啟用 = on(114, 2, 1), .使用單位 = "教務處"});
    EXPECT_THAT(increaseLines(root, year114), IsEmpty());
    EXPECT_EQ(directoryRows(root, {.started = year114}).size(), 0U);
}

}  // namespace
}  // namespace vurevidi::old_software
