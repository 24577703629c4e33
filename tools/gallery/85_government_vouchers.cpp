/*
 * Prints vouchers from the screen under a local government's settings with a residual of a tenth,
 * set on the shared register itself; the Gallery destructor puts the old settings back.
 */
#include "depreciation/government/screens/voucher_screen.h"
#include "gallery.h"

namespace vurevidi::test {
namespace {

TEST_F(Gallery, GovernmentVouchers) {
    updateSettings(root, [](Settings& unit) {
        setRegime(unit, Regime::Local);
        unit.百分比 = Decimal::scaled(1, 1);
    });
    open<government::VoucherScreen>();
    type("開始日期", "0114/12/01");
    click("不分聯");
    click("動產");
    click("開始列印");
    shoot();

    type("開始日期", "0110/01/01");
    for (const char* kind : {"不動產 ", "遞延資產"}) {
        click(kind);
        click("開始列印");
    }
}

}  // namespace
}  // namespace vurevidi::test
