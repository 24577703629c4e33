#include "depreciation/schoolfund/screens/opening_screen.h"
#include "depreciation/schoolfund/screens/voucher_screen.h"
#include "depreciation/schoolfund/screens/year_screen.h"
#include "gallery.h"

namespace vurevidi::test {
namespace {

TEST_F(Gallery, SchoolFundOpening) {
    open<schoolfund::OpeningScreen>();
    click("個別財產折舊計算");
    click("報表用印");
    click("代管資產期初攤提表");
    click("固定資產期初攤提表");
    shoot();
}

// The summary that is kept is the custodial one of the year, without the county's dormitory; the catalogue is
// the school fund's at a handover, with the real property acquired since January as increases.
TEST_F(Gallery, SchoolFundYear) {
    open<schoolfund::YearScreen>();
    shoot("opened");
    type("報表年度：", "114");
    click("個別財產折舊計算");
    click("報表用印");
    click("代管資產");
    click("目錄總表");
    type("交接日期：", "0114/12/15");
    click("個別財產折舊計算#2");
    click("固定資產");
    click("財產目錄");
    click("目錄總表");
    shoot();
}

TEST_F(Gallery, SchoolFundVouchers) {
    open<schoolfund::VoucherScreen>();
    type("開始日期", "0114/12/01");
    click("不分聯");
    click("動產");
    click("開始列印");
    shoot();

    type("開始日期", "0110/01/01");
    for (const char* kind : {"不動產 (代管資產)", "不動產 (固定資產)", "遞延資產"}) {
        click(kind);
        click("開始列印");
    }
    click("首長用印");
    click("開始列印");
}

}  // namespace
}  // namespace vurevidi::test
