#pragma once

#include <QGroupBox>
#include <map>

#include "common/forms/forms.h"
#include "shell/menu.h"
#include "shell/screens/bound_form.h"

namespace vurevidi::shell {

/// The screens that the menu can open. A button whose screen is not here stays disabled.
struct MenuScreens {
    std::map<std::string, ScreenFactory> byName;
    /// The consistency checks, which also open before the login.
    std::function<std::unique_ptr<WorkScreen>(Session&, bool passwordAccepted)> checks;
};

/// The first window: the login, the choice of the work area, and a button for every work screen.
/// Leaving it ends the program.
class MainMenu : public WorkScreen {
public:
    MainMenu(Session& session, MenuScreens screens);

private:
    ui::Item unitName();
    ui::Item loginCard();
    ui::Item buttonGroups();
    std::vector<ui::Item> buttonsOf(MenuGroup group);
    ui::Item card(MenuGroup group, const ui::Item& content);
    ui::Item printOptions();
    ui::Item links();
    Label& link(const Words& caption, const std::string& address);
    Label& versionLabel(const Words& text);
    CheckBox& regimeBox(const Words& caption, Regime regime);

    void activate();
    void checkPassword();
    void logIn();
    void chooseArea();
    MenuState state() const;
    void enableButtons();
    void showScheme();
    void open(const MenuButton& button);
    void exitProgram();
    void closeRequested() override { exitProgram(); }

    MenuScreens screens_;
    Configuration configuration_ = loadConfiguration(root());
    bool loggedIn_ = false;
    int failedEntries_ = 0;

    SettingsForm options_{*this};
    Label& name_ = make<Label>().named("校名1");
    Label& nameShadow_ = make<Label>().named("校名2");
    Label& noNameNote_ =
        make<Label>("尚未設定單位名稱：登入後請至「查詢批次備份」的「設定單位基本資料」填寫。").note();
    TextBox& password_ =
        make<TextBox>("輸入密碼", 10).password().plain().sized(16).onLeave([this] { checkPassword(); });
    Label& noPasswordNote_ = make<Label>("尚未設定密碼：輸入任意字元後按 Enter 即可進入。").note();
    Options& area_ =
        make<Options>("作業選項：", std::vector<Words>{"一般財產", "非消耗品", "珍貴財產"}).hidden();
    std::map<Regime, CheckBox*> regimes_;
    CheckBox& newScheme_ = options_.check("新制", &Settings::無形資產).onClick([this] { showScheme(); });
    std::vector<std::pair<const MenuButton*, Button*>> buttons_;
    std::map<MenuGroup, QGroupBox*> cards_;
    Label& contact_ = make<Label>().named("contact").note();
    Label& postal_ = make<Label>().note();
    Label& makerLink_ = link("網站：" + configuration_.webAddress, configuration_.webAddress).hidden();
    Button& exit_ = make<Button>("結束退出", [this] { exitProgram(); });
};

}  // namespace vurevidi::shell
