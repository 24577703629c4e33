#include "gallery.h"
#include "register/old_software/screens/register_screen.h"

namespace vurevidi::test {
namespace {

TEST_F(Gallery, OldSchemeSoftware) {
    open<old_software::RegisterScreen>();
    shoot("opened");
    clickCell("編號", 0);
    clickCell("序號", 0);
    shoot("item");
    click("保管人#2");
    pick("原任", entries("原任").front());
    shoot("batch-change");

    // The documents of the whole sample, which has items started from 108 on and two disposed of in 114.
    click("軟體目錄");
    click("使用單位#2");
    click("預覽列印");
    shoot("directory");
    click("開始列印");
    click("增加單");
    type("開始", "0108/01/01");
    shoot("increase-voucher");
    click("開始列印");
    click("首長用印");
    click("開始列印");
    click("減損單");
    shoot("reduction-voucher");
    click("開始列印");
    click("軟體標籤");
    click("開始列印");
    click("條碼");
    type("開始", "0108/01/01");
    click("開始列印");
    expect("是否「預覽列印」本筆財產卡??", Answer::Yes);
    click("列印保管單");
}

}  // namespace
}  // namespace vurevidi::test
