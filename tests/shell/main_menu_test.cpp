/*
 * Runs the main menu with stub screens in place of the real ones, so that a test can tell from a
 * name which screen a button opened. A test starts the menu, logs in through the password box,
 * chooses an area or regime, and then looks at the enabled buttons or the stored settings. The
 * login comes first because the area buttons stay hidden until it succeeds; the checks screen can
 * be opened without it. The last test covers the archives written on leaving.
 */
#include "shell/screens/main_menu.h"

#include "records/password.h"
#include "support/driver.h"

namespace vurevidi::test {
namespace {

using testing::ElementsAre;

class Blank : public WorkScreen {
public:
    // The name given here is what the tests read back as objectName. The return button is all that
    // a stub needs to lead back to the menu.
    Blank(Session& session, const std::string& name) : WorkScreen(session, name.c_str(), name) {
        setContent("", {returnButton()});
    }
};

class Menu : public testing::Test, public Driver {
protected:
    void start() {
        shell::MenuScreens screens;
        for (const std::string name : {"xa1", "ya2", "yb6", "yc5", "xa4", "yc6", "yc66", "yd7", "yc7", "yc8",
                                       "yd8", "yc9", "yc91", "電腦軟體", "電腦軟體_異動", "電腦軟體_報表"}) {
            // The name is captured by value, because the loop variable is gone by the time a
            // button calls the factory.
            screens.byName[name] = [name](Session& shared) { return std::make_unique<Blank>(shared, name); };
        }
        screens.checks = [](Session& shared, bool accepted) {
            // The stub's name carries the login state that the menu passed on.
            return std::make_unique<Blank>(shared, accepted ? "checks" : "locked checks");
        };
        open([screens](Session& shared) { return std::make_unique<shell::MainMenu>(shared, screens); });
    }

    /// The screens that the enabled buttons open.
    std::string reachable() {
        // Each opened screen is left again before the next button is tried. A space follows every
        // name, so the expected strings end in one, and the result is empty if no button is
        // enabled.
        std::string names;
        for (const char* button : {"A01", "A02", "A03", "A21", "A15", "A04", "A16", "A18", "A19", "A20"}) {
            if (!isEnabled(button)) continue;
            click(button);
            names += screen().objectName().toStdString() + " ";
            click("回主畫面");
        }
        return names;
    }
};

TEST_F(Menu, AFirstStartReachesTheScreensOfEachAreaAndRegime) {
    start();
    type("輸入密碼", "");
    EXPECT_FALSE(isVisible("一般財產"));
    type("輸入密碼", "x");
    EXPECT_EQ(reachable(), "");

    // The steps build on each other: 私校 and 中央 are chosen while 一般財產 is still the area.
    const std::pair<const char*, const char*> steps[] = {
        {"非消耗品", "ya2 yb6 "},
        {"珍貴財產", "xa1 ya2 "},
        {"一般財產", "xa1 ya2 yb6 yc5 xa4 yc6 yc7 yc8 yc9 "},
        {"私校", "xa1 ya2 yb6 yc5 xa4 yc66 yc9 "},
        {"中央", "xa1 ya2 yb6 yc5 xa4 yd7 yd8 yc91 "},
    };
    for (const auto& [choice, screens] : steps) {
        click(choice);
        EXPECT_EQ(reachable(), screens) << choice;
    }
    EXPECT_FALSE(isChecked("私校"));
    EXPECT_EQ(text("A20"), "撥出減損憑單");

    // Without this table the second click on 中央 leaves the regime at SchoolFund, and the first
    // five screens are all that can be reached.
    disk().remove(root.pathOf("old/對照.dbf"));
    click("中央");
    EXPECT_EQ(reachable(), "xa1 ya2 yb6 yc5 xa4 ");
    EXPECT_EQ(regimeOf(settings(root)), Regime::SchoolFund);
}

TEST_F(Menu, TheNewSchemeOpensItsSoftwareScreensInTheFirstAreaOnly) {
    start();
    type("輸入密碼", "x");
    click("新制");
    EXPECT_TRUE(isVisible("C21") && !isVisible("A04"));
    click("非消耗品");
    EXPECT_FALSE(isEnabled("C21") || isEnabled("C22"));
    click("一般財產");
    for (const auto& [button, mouse, opened] : {std::tuple("C21", Qt::LeftButton, "電腦軟體"),
                                                {"C22", Qt::LeftButton, "電腦軟體_異動"},
                                                {"C22", Qt::RightButton, "電腦軟體_異動"},
                                                {"C23", Qt::LeftButton, "電腦軟體_報表"},
                                                {"C23", Qt::RightButton, "電腦軟體_報表"}}) {
        click(button, mouse);
        EXPECT_EQ(screen().objectName(), opened) << button;
        click("回主畫面");
    }
    // A right click opens the screens of C22 and C23 but not that of C21, where the menu stays.
    click("C21", Qt::RightButton);
    EXPECT_EQ(screen().objectName(), "主畫面");
    EXPECT_TRUE(settings(root).無形資產);
}

TEST_F(Menu, ThreeRefusalsEndTheProgramWithoutABackup) {
    storePassword(root, "Secret");
    start();
    // One entry differs in case and the other has an extra character. The empty entry after them
    // counts as the third refusal.
    for (const char* entry : {"secret", "Secret1"}) {
        expect("密碼錯誤!!  請重新輸入");
        type("輸入密碼", entry);
        EXPECT_TRUE(hasFocus("輸入密碼"));
    }
    expect("連續三次錯誤!!  不得進入系統");
    type("輸入密碼", "");
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(disk().exists(root.pathOf("auto")));
}

TEST_F(Menu, NoOneWorksWhileATableThatTheUpgradesNeedIsMissing) {
    const Path batches = root.pathOf("d2/a10.dbf");
    const std::string kept = disk().read(batches);
    disk().remove(batches);
    start();
    expect("找不到資料檔：d2/a10.dbf");
    // The tables are looked for at the login, so once the file is back a second login succeeds
    // without a restart.
    type("輸入密碼", "x");
    EXPECT_FALSE(isVisible("一般財產"));
    EXPECT_TRUE(hasFocus("輸入密碼"));
    EXPECT_EQ(reachable(), "");

    disk().write(batches, kept);
    type("輸入密碼", "x");
    click("非消耗品");
    EXPECT_EQ(reachable(), "ya2 yb6 ");
}

TEST_F(Menu, TheChecksOpenBeforeTheLoginButKnowIt) {
    storePassword(root, "Secret");
    start();
    click("Ver 5.2", Qt::RightButton);
    EXPECT_EQ(screen().objectName(), "locked checks");
    click("回主畫面");
    EXPECT_TRUE(hasFocus("輸入密碼"));
    // The leading space does not keep the password from being accepted.
    type("輸入密碼", " Secret");
    click("20221201", Qt::RightButton);
    EXPECT_EQ(screen().objectName(), "checks");
}

TEST_F(Menu, ShowsTheSettingsAsAScreenLeftThem) {
    start();
    type("輸入密碼", "x");
    click("一般財產");
    click("保管人");
    click("4 * 9");
    click("A02");
    EXPECT_TRUE(settings(root).標_人 && settings(root).標 == 2);
    // The settings change while another screen is open, so the menu has to read them again on
    // return. With run at 2 it offers the screens of 非消耗品.
    updateSettings(root, [](Settings& restored) {
        restored.校名 = "國立示範高級中學";
        restored.run = 2;
    });
    click("回主畫面");
    EXPECT_EQ(text("校名1"), "國立示範高級中學");
    EXPECT_EQ(reachable(), "ya2 yb6 ");
}

TEST_F(Menu, AChoiceThatCannotBeStoredIsNotShownAsMade) {
    start();
    type("輸入密碼", "x");
    click("一般財產");
    for (const char* choice : {"非消耗品", "保管人"}) {
        // The fault is armed anew for each choice, since it strikes once. After the failures no
        // screen can be reached, although 一般財產 had been chosen before.
        files.failAfter(0, FailingFiles::Fault::Once);
        expect("無法寫入");
        click(choice);
        EXPECT_FALSE(isChecked(choice)) << choice;
    }
    EXPECT_EQ(reachable(), "");
}

TEST_F(Menu, TheNewSchemeShowsItsOwnButtonsAndStillFitsTheDisplay) {
    updateSettings(root, [](Settings& unit) { unit.校名 = "國立示範高級中學"; });
    start();
    type("輸入密碼", "x");
    EXPECT_FALSE(isVisible("電腦軟體異動"));
    click("新制");
    EXPECT_TRUE(settings(root).無形資產 && isVisible("電腦軟體異動") && !isVisible("A04"));
    EXPECT_LE(screen().height(), WorkScreen::largest.height());
}

TEST_F(Menu, TheExitWritesTheMonthsArchivesOrSaysWhyNot) {
    start();
    click("結束退出");
    EXPECT_THAT(disk().list(root.pathOf("auto")),
                ElementsAre("12reg_d1.rar", "12reg_d2.rar", "12reg_d3.rar", "12reg_d4.rar", "12reg_dbf.rar",
                            "12reg_old.rar"));
    start();
    // A failed archive is reported by name, but the program still closes.
    files.failAfter(0, FailingFiles::Fault::CutOff);
    expect("12reg_");
    click("結束退出");
    EXPECT_FALSE(isOpen());
}

}  // namespace
}  // namespace vurevidi::test
