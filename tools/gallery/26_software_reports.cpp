#include "depreciation/software/screens/report_screen.h"
#include "gallery.h"

namespace vurevidi::test {
namespace {

TEST_F(Gallery, SoftwareReports) {
    open<software::ReportScreen>();
    shoot("vouchers");
    type("起始編號", "7");
    for (const char* voucher : {"電腦軟體增(減)值單", "電腦軟體減損單", "電腦軟體增加單"}) {
        click(voucher);
        click("開始列印");
    }
    click("首長用印");
    click("開始列印");

    click("電腦軟體增減結存表");
    type("開始日期", "0114/12/15");
    shoot("statements");
    click("開始列印");
    click("電腦軟體備查簿");
    click("開始列印");
}

}  // namespace
}  // namespace vurevidi::test
