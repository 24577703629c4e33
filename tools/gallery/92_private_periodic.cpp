/*
 * Enters the whole year 0114 and calculates the property details once, then prints four reports
 * from that single calculation, so the dates and the calculation come first.
 */
#include "gallery.h"
#include "private/screens/periodic_reports_screen.h"

namespace vurevidi::test {
namespace {

TEST_F(Gallery, PrivateSchoolPeriodicReports) {
    open<private_school::PeriodicReportsScreen>();
    type("開始日", "0114/01/01");
    type("結束日", "0114/12/31");
    click("個別財產明細計算");
    click("是否預覽");
    for (const char* option : {"結存表", "增減明細表", "財產分類明細", "財產分類明細 (含經費來源)"}) {
        click(option);
        click("開始列印");
    }
    shoot();
}

}  // namespace
}  // namespace vurevidi::test
