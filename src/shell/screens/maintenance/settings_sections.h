#pragma once

#include "common/forms/forms.h"
#include "shell/screens/bound_form.h"

/// The sections that edit the settings record.
namespace vurevidi::shell {

/// The unit's identity, the words of its vouchers, and the support contact.
class UnitSection : public Panel {
public:
    explicit UnitSection(Panel& parent);

private:
    SettingsForm form_{*this};
};

/// 有帳無物設定, for all three work areas.
class BalancesSection : public Panel {
public:
    explicit BalancesSection(Panel& parent);

private:
    std::vector<ui::Item> boxesOf(BalanceClass balanceClass);

    SettingsForm form_{*this};
};

/// 系統密碼變更設定
class PasswordSection : public Panel {
public:
    explicit PasswordSection(Panel& parent);

private:
    /// As many characters as the login takes.
    static constexpr int longest = 10;

    void checkOld();
    void storeNew();

    TextBox& old_ = make<TextBox>("原系統密碼", longest).password().sized(14).onLeave([this] { checkOld(); });
    TextBox& new_ =
        make<TextBox>("更新後密碼", longest).password().sized(14).disabled().onLeave([this] { storeNew(); });
};

}  // namespace vurevidi::shell
