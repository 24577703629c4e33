/*
 * Checks which lines the quarter's balance report prints for the non-consumables: balances set per
 * class and batches bought in the quarter go through periodicReport, and the cells are read back
 * by column letter.
 */
#include "private/periodic_reports.h"

#include "private/private_school.h"

namespace vurevidi::private_school {
namespace {

using testing::HasSubstr;

using Reports = PrivateSchool;

TEST_F(Reports, PrintTheNonConsumablesOnLineSix) {
    chooseArea(WorkArea::NonConsumables);
    setAccountOnly(WorkArea::NonConsumables, BalanceClass::Machinery, {1, 500});
    setAccountOnly(WorkArea::NonConsumables, BalanceClass::Land, {9, 9000});
    name("6010101", "摺疊椅", "張");
    buy("6010101", "111/05/01", 300, {1, 2});
    name("9010101", "商標權", "件");
    buy("9010101", "111/05/01", 700);

    const Report report = periodicReport(root, {ReportOption::Balance, secondQuarter},
                                         calculateDetail(root, secondQuarter, now.date))
                              .value();
    // The land has no account-only balance among the non-consumables, and the rights have no line.
    EXPECT_EQ(cellsIn('a'), "3=1");
    // Two chairs at 300 bought in the quarter make an increase of 2 and 600; the rights' 700 adds
    // nothing.
    EXPECT_EQ(cellsIn('c') + " " + cellsIn('d'), "6=2 6=600");
    EXPECT_EQ(cellsIn('g') + " " + cellsIn('h'), "3=1 6=2 3=500 6=600");
    EXPECT_THAT(Document(report, {}).text(), HasSubstr("非消耗品"));
}

}  // namespace
}  // namespace vurevidi::private_school
