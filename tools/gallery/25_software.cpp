/*
 * Tours the software registration screen: choosing an item by tree or keyword, marking and
 * printing labels, and opening an entry. A second tour empties the catalogue table to picture the
 * screen without it, then puts the rows back so that the table ends as it began.
 */
#include "gallery.h"
#include "register/movable/screens/registration_screen.h"

namespace vurevidi::test {
namespace {

using namespace movable;

void preview(Driver& clerk, const char* button) {
    clerk.expect("預覽列印", Answer::Yes);
    clerk.click(button);
}

TEST_F(Gallery, SoftwareRegistration) {
    open<SoftwareRegistrationScreen>();
    pick("項", "電腦軟體");
    pick("目", "應用軟體");
    pick("節", "套裝軟體");
    pick("號", "文書處理軟體");
    shoot("tree");
    click("關鍵字查詢");
    type("輸入欲查詢軟體名稱中之關鍵字：", "軟體");
    pick("查詢結果", "繪圖設計軟體");
    shoot("keyword");

    click("編號查詢");
    type("txt編號", "7001");
    click("既有查詢");
    // Every second row is ticked, 0, 2, 4 and so on, so the picture shows both states.
    for (int row = 0; row < int(cells("選印標籤").size()); row += 2) clickCell("選印標籤", row);
    shoot("holdings");
    preview(*this, "列印財產標籤");

    click("軟體標籤指定列印");
    for (int row = 0; row < std::min(9, int(cells("印").size())); ++row) clickCell("印", row);
    type("起始位置：", "3");
    click("加印條碼");
    shoot("labels");
    preview(*this, "列印財產標籤");

    click("既有查詢");
    clickCell("編號-起始", 0);
    shoot("entry");
}

/// An installation that came without a software catalogue.
TEST_F(Gallery, SoftwareWithoutCatalogue) {
    Table<SoftwareCatalogueItem>& catalogue = softwareCatalogue(root);
    // Held by value, so the rows outlive clear().
    const std::vector<SoftwareCatalogueItem> rows = catalogue.rows();
    catalogue.clear();
    open<SoftwareRegistrationScreen>();
    shoot("empty");
    click("回主畫面");
    for (const SoftwareCatalogueItem& row : rows) catalogue.append(row);
}

}  // namespace
}  // namespace vurevidi::test
