#include "foundation/board.h"
#include "foundation/screens/foundation_screen.h"
#include "foundation_register.h"

namespace vurevidi::foundation {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BoardRegister : public FoundationRegister {
protected:
    BoardRegister() { open<FoundationScreen>(); }

    void enterPerson(const char* office, const char* name, const char* born, const char* post) {
        click("輸入新董事");
        pick("職別", office);
        type("姓名", name);
        type("出生", born);
        type("籍貫", "臺中市");
        type("現任職務", post);
        type("電話", "04-2345678");
    }
    void save(Answer answer = Answer::Ok) {
        expect("確認正確存檔??", answer);
        click("正確存檔");
    }
    std::vector<std::string> register_() {
        return shown(RowSet(boardInOrder(root)), {"inx", "職別", "姓名", "出生", "現任", "有無"});
    }
};

// Saved, taken up again, looked at in a preview and printed: the preview leaves the loaded person as it was,
// so saving it again keeps the birth date and the place.
TEST_F(BoardRegister, KeepsThreePeopleThroughAPreviewAndPrintsThem) {
    EXPECT_EQ(text("序號"), "1");
    EXPECT_TRUE(hasFocus("回主畫面"));
    enterPerson("董事長", "林志明", "0045/03/12", "董事長");
    click("有無違私校法第十八條情事");
    save();
    EXPECT_EQ(text("姓名"), "");
    EXPECT_EQ(text("序號"), "2");
    enterPerson("董事", "陳美玲", "0050/11/02", "教授");
    save();
    enterPerson("承辦人", "王大", "0070/01/20", "組長");
    save();
    EXPECT_THAT(entries("董事姓名一覽表"), ElementsAre("林志明", "陳美玲", "王大"));
    EXPECT_THAT(register_(),
                ElementsAre("1|董事長|林志明|0045/03/12|董事長|1", "2|董事|陳美玲|0050/11/02|教授|0",
                            "3|承辦人|王大|0070/01/20|組長|0"));

    pick("董事姓名一覽表", "陳美玲");
    EXPECT_TRUE(hasFocus("姓名"));
    expect("是否「預覽列印」??", Answer::Yes);
    click("列印名冊");
    EXPECT_TRUE(desktop.prints.back().previewed);
    EXPECT_TRUE(hasFocus("回主畫面"));

    EXPECT_EQ(text("出生"), "0050/11/02");
    EXPECT_EQ(text("序號"), "2");
    type("現任職務", "名譽教授");
    save();
    EXPECT_THAT(register_(),
                ElementsAre("1|董事長|林志明|0045/03/12|董事長|1", "2|董事|陳美玲|0050/11/02|名譽教授|0",
                            "3|承辦人|王大|0070/01/20|組長|0"));

    expect("是否「預覽列印」??", Answer::No);
    click("列印名冊");
    EXPECT_FALSE(desktop.prints.back().previewed);
    EXPECT_TRUE(desktop.prints.back().withDialog);
    const std::string page = printed().text();
    EXPECT_THAT(page,
                HasSubstr("1 | 董事長 | 林志明 | 045/03/12 | 臺中市 | 董事長 |  |  | 04-2345678 |  | 有"));
    EXPECT_LT(page.find("陳美玲"), page.find("王大"));
}

// The name alone is the key, exactly: 王大 and 王大明 are two people.
TEST_F(BoardRegister, TellsANameFromALongerOneThatBeginsWithIt) {
    enterPerson("董事", "王大", "0060/01/01", "律師");
    save();
    enterPerson("董事", "王大明", "0061/02/02", "醫師");
    save();
    enterPerson("董事", "王大", "0060/01/01", "法官");
    save();
    // The overwritten 王大 takes its place from the box too: 3, as the new entry offered.
    EXPECT_THAT(register_(), ElementsAre("2|董事|王大明|0061/02/02|醫師|0", "3|董事|王大|0060/01/01|法官|0"));

    // The click numbers the list 1 and 2 again; a person renamed then is a second person of the same place,
    // beside the first.
    pick("董事姓名一覽表", "王大明");
    type("姓名", "王小明");
    save();
    EXPECT_THAT(register_(), ElementsAre("1|董事|王大明|0061/02/02|醫師|0", "1|董事|王小明|0061/02/02|醫師|0",
                                         "2|董事|王大|0060/01/01|法官|0"));
    EXPECT_THAT(entries("董事姓名一覽表"), ElementsAre("王大明", "王小明", "王大"));
}

TEST_F(BoardRegister, RenumbersAfterADeleteAndOpensAfresh) {
    for (const char* name : {"甲", "乙", "丙", "丁"}) {
        enterPerson("董事", name, "0060/01/01", "董事");
        save();
    }
    pick("董事姓名一覽表", "乙");
    expect("確認刪除本筆??");
    click("刪除本筆");
    EXPECT_THAT(entries("董事姓名一覽表"), ElementsAre("甲", "丙", "丁"));
    EXPECT_EQ(text("姓名"), "");
    EXPECT_EQ(text("序號"), "4");
    EXPECT_THAT(register_(), ElementsAre("1|董事|甲|0060/01/01|董事|0", "2|董事|丙|0060/01/01|董事|0",
                                         "3|董事|丁|0060/01/01|董事|0"));

    expect("確認刪除本筆??", Answer::Cancel);
    pick("董事姓名一覽表", "丙");
    click("刪除本筆");
    EXPECT_EQ(register_().size(), 3U);
}

// A name moved up is stored with the next click on any name; Cancel on the save question still clears the
// boxes.
TEST_F(BoardRegister, StoresTheOrderThatTheClerkSets) {
    for (const char* name : {"甲", "乙", "丙"}) {
        enterPerson("董事", name, "0060/01/01", "董事");
        save();
    }
    pick("董事姓名一覽表", "丙");
    find<QWidget>("董事姓名一覽表").setFocus();
    press(Qt::Key_Up, Qt::ControlModifier);
    press(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_THAT(entries("董事姓名一覽表"), ElementsAre("丙", "甲", "乙"));
    EXPECT_EQ(boardMemberNamed(root, "丙")->inx, 3);
    pick("董事姓名一覽表", "乙");
    EXPECT_THAT(shown(RowSet(boardInOrder(root)), {"inx", "姓名"}), ElementsAre("1|丙", "2|甲", "3|乙"));

    type("籍貫", "高雄市");
    save(Answer::Cancel);
    EXPECT_EQ(text("姓名"), "");
    EXPECT_EQ(text("序號"), "4");
    EXPECT_EQ(boardMemberNamed(root, "乙")->籍貫.utf8(), "臺中市");
}

TEST_F(BoardRegister, StoresTheBoardsApprovalAndTermAsTheyAreLeft) {
    type("b1", "0113/07/01");
    type("主管機關", "教育部");
    type("用字", "臺教私");
    type("用號", "1130012345");
    type("b2", "0113/08/01");
    type("b3", "0117/07/31");
    type("屆別", "12");
    const Settings stored = settings(root);
    EXPECT_EQ(stored.b1, day("113/07/01"));
    EXPECT_EQ(stored.b3, day("117/07/31"));
    EXPECT_EQ((stored.b4 + stored.b5 + stored.b6 + stored.b7).utf8(), "教育部臺教私113001234512");

    enterPerson("董事長", "林志明", "0045/03/12", "董事長");
    save();
    expect("是否「預覽列印」??", Answer::Yes);
    click("列印名冊");
    const std::string page = printed().text();
    EXPECT_THAT(page, HasSubstr("第 12 屆"));
    EXPECT_THAT(page, HasSubstr("任期：自 113年8月1日 至 117年7月31日"));
    EXPECT_THAT(page, HasSubstr("文號：臺教私字第 1130012345 號"));
}

/// A member typed in and not saved is asked about on leaving: 取消 stays, 存檔 saves without asking again.
TEST_F(BoardRegister, LeavingAMemberTypedInAsksWhetherToSaveThem) {
    enterPerson("董事", "陳美玲", "0050/07/01", "校友");
    expect("尚未存檔", Answer::Cancel);
    click("回主畫面");
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(text("姓名"), "陳美玲");
    expect("尚未存檔", Answer::Yes);
    click("回主畫面");
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(register_(), ElementsAre("1|董事|陳美玲|0050/07/01|校友|0"));
}

}  // namespace
}  // namespace vurevidi::foundation
