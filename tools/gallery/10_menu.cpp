#include "gallery.h"
#include "shell/screens/main_menu.h"

namespace vurevidi::test {
namespace {

TEST_F(Gallery, MainMenu) {
    shell::MenuScreens screens;
    for (const char* name : {"xa1", "xb1", "xc4", "ya2", "ya3", "ya5", "yb2", "yb3", "yb4", "yb5", "yc1",
                             "yc2", "yc3", "yc6", "yc7", "yc8", "yc9"}) {
        screens.byName[name] = {};
    }
    open([&](Session& shared) { return std::make_unique<shell::MainMenu>(shared, screens); });
    shoot("login");
    type("輸入密碼", "1");
    click("一般財產");
    shoot();
}

}  // namespace
}  // namespace vurevidi::test
