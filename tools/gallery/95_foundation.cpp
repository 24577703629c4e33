/*
 * Enters a foundation's details and three board members, prints the roster, then makes the
 * property reports of the year 0114 on the same screen and prints six of them. The reports are
 * made before the first is printed.
 */
#include "foundation/screens/foundation_screen.h"
#include "gallery.h"

namespace vurevidi::test {
namespace {

TEST_F(Gallery, Foundation) {
    open<foundation::FoundationScreen>();
    type("b1", "0113/07/01");
    type("主管機關", "教育部");
    type("用字", "臺教私");
    type("用號", "1130012345");
    type("b2", "0113/08/01");
    type("b3", "0117/07/31");
    type("屆別", "12");
    // Each row is read by position, 0 to 5: post, name, birth date, native place, present
    // position, background. A new column belongs at the end.
    const std::vector<std::vector<const char*>> people{
        {"董事長", "林志明", "0045/03/12", "臺中市", "志明企業董事長", "國立大學企管系、志明企業總經理"},
        {"董事", "陳美玲", "0050/11/02", "彰化縣", "大學教授", "教育博士、本校校長"},
        {"承辦人", "王大同", "0070/01/20", "臺中市", "秘書", "本校秘書室秘書"}};
    for (const auto& person : people) {
        click("輸入新董事");
        pick("職別", person[0]);
        type("姓名", person[1]);
        type("出生", person[2]);
        type("籍貫", person[3]);
        type("現任職務", person[4]);
        type("學經歷", person[5]);
        type("住址", "臺中市西屯區學府路100號");
        type("電話", "04-23456789");
        type("董事相互關係", "無");
        // Announced before the click that raises it, once for each person.
        expect("確認正確存檔??");
        click("正確存檔");
    }
    pick("董事姓名一覽表", "陳美玲");
    shoot("board");
    expect("是否「預覽列印」??", Answer::Yes);
    click("列印名冊");

    click("財團法人財產相關報表");
    click("製作報表");
    type("開始日期", "0114/01/01");
    type("結束日期", "0114/12/31");
    type("董事會通過日期", "0115/01/15");
    click("開始製作");
    click("列印報表");
    click("是否預覽列印");
    for (const char* report :
         {"財產減少清冊", "校地增加清冊", "校舍增加清冊", "設備增加清冊", "圖書增加清冊", "財產目錄總表"})
        click(report);
    click("查詢報表");
    click("財產減少清冊");
    shoot("reports");
}

}  // namespace
}  // namespace vurevidi::test
