#include "depreciation/government/screens/year_screen.h"
#include "gallery.h"

namespace vurevidi::test {
namespace {

/// A local government's year end of 114 on a copy of the sample register, and its three catalogues, each
/// printed from the screen.
TEST_F(Gallery, GovernmentYear) {
    Driver unit(localGovernmentCopy("government-year"));
    unit.open<government::YearScreen>();
    shoot(unit.screen(), "yd8-opened");
    unit.type("報表年度：", "114");
    unit.click("個別財產折舊計算");
    unit.click("報表用印");
    unit.click("預覽列印");
    for (const char* report : {"財產目錄", "目錄總表", "財產量值總目錄"}) {
        unit.click(report);
        desktop.preview(unit.printed());
    }
    shoot(unit.screen(), "yd8");
}

/// The central regime's catalogue summary, through its own layout.
TEST_F(Gallery, CentralGovernmentYear) {
    Driver unit(centralGovernmentCopy("central-government-year"));
    unit.open<government::YearScreen>();
    unit.type("報表年度：", "114");
    unit.click("個別財產折舊計算");
    unit.click("報表用印");
    unit.click("預覽列印");
    unit.click("目錄總表");
    desktop.preview(unit.printed());
}

}  // namespace
}  // namespace vurevidi::test
