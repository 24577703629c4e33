#include "depreciation/government/screens/year_screen.h"
#include "gallery.h"

namespace vurevidi::test {
namespace {

/// A local government's year end of 114 on a copy of the sample register, and its three catalogues, each
/// printed from the screen.
TEST_F(Gallery, GovernmentYear) {
    const Path copy = folder / "government-year";
    std::filesystem::remove_all(copy);
    std::filesystem::copy(folder / "data", copy, std::filesystem::copy_options::recursive);
    Driver unit(copy);
    updateSettings(unit.root, [](Settings& settings) {
        settings.私 = settings.中 = false;
        settings.地 = true;
        settings.百分比 = 0.1_dec;
    });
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

}  // namespace
}  // namespace vurevidi::test
