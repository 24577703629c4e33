#include "depreciation/old_software/screens/amortisation_screen.h"
#include "gallery.h"

namespace vurevidi::test {
namespace {

/// The old scheme's software amortised through December 114, each statement once, and the month at cost.
TEST_F(Gallery, OldSoftwareAmortisation) {
    open<old_software::AmortisationScreen>();
    shoot();
    type("年別：", "114");
    pick("月份：", "12");
    click("預覽");
    for (const char* statement : {"增減結存表", "增減表", "攤銷總表"}) {
        click(statement);
        click("開始列印");
    }
    click("分年度");
    click("開始列印");
    shoot("run");
    click("尚不執行攤銷");
    click("增減表");
    click("開始列印");
    shoot("at-cost");
}

}  // namespace
}  // namespace vurevidi::test
