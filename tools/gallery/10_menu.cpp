#include "common/forms/preview.h"
#include "gallery.h"
#include "screen_table.h"

namespace vurevidi::test {
namespace {

TEST_F(Gallery, MainMenu) {
    open([](Session& shared) { return std::make_unique<shell::MainMenu>(shared, menuScreens()); });
    shoot("login");
    type("輸入密碼", "1");
    click("一般財產");
    shoot();
    // The software of the new scheme has buttons of its own.
    click("新制");
    shoot("new-scheme");
    click("新制");
}

TEST_F(Gallery, Preview) {
    open(menuScreens().byName.at("yb2"));
    for (const char* choice : {"財產增加單", "依「入帳日期」條件列印 "}) click(choice);
    type("開始日期", "0114/10/01");
    for (const char* step : {"預覽", "開始列印"}) click(step);
    PreviewDialog preview(printed());
    preview.resize(WorkScreen::largest);
    preview.show();
    shoot(preview, "preview");
    // The tour of the vouchers keeps its own print of this layout.
    desktop.prints.clear();
}

}  // namespace
}  // namespace vurevidi::test
