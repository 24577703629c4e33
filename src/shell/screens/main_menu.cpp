#include "shell/screens/main_menu.h"

#include <QApplication>
#include <QGridLayout>

#include "records/installation.h"
#include "records/password.h"
#include "records/sources.h"
#include "shell/backup.h"

namespace vurevidi::shell {
namespace {

constexpr int allowedFailures = 3;
constexpr QSize buttonSize{168, 32};

}  // namespace

MainMenu::MainMenu(Session& session, MenuScreens screens)
    : WorkScreen(session, "主畫面", "vurevidi"), screens_(std::move(screens)) {
    setSubtitle("財產管理系統");
    // Leaving the password box counts as an entry, so a click on a link or a version label must not leave it.
    setFocusPolicy(Qt::NoFocus);
    area_.onChoose([this] { chooseArea(); });
    setContent(ui::Column{unitName(), loginCard(), ui::Grow{buttonGroups()}, printOptions(), links()},
               {make<Label>("vurevidi").note(), versionLabel("Ver 5.2"), versionLabel("20221201"),
                ui::Stretch{}, exit_});
    activate();
    password_.setFocus();
}

ui::Item MainMenu::unitName() {
    auto* stack = new QWidget;
    auto* layers = new QGridLayout(stack);
    layers->setContentsMargins({});
    for (Label* layer : {&nameShadow_, &name_, &noNameNote_}) {
        layer->setAlignment(Qt::AlignCenter);
        layers->addWidget(layer, 0, 0);
    }
    nameShadow_.setContentsMargins(2, 2, 0, 0);
    nameShadow_.setStyleSheet("color: white");
    name_.setStyleSheet("color: #1f4e79");
    return *stack;
}

ui::Item MainMenu::loginCard() {
    const ui::Group card{"", ui::Row{ui::Stretch{}, password_, noPasswordNote_, area_, ui::Stretch{}}};
    card.box().setFixedHeight(46);
    return card;
}

std::vector<ui::Item> MainMenu::buttonsOf(MenuGroup group) {
    std::vector<ui::Item> items;
    for (const MenuButton& entry : menuButtons()) {
        if (entry.group != group) continue;
        Button& button =
            make<Button>(entry.caption, [this, &entry] { open(entry); }).named(entry.name).disabled();
        // The change screen and the statements of the new scheme open on a right click as well.
        if (group == MenuGroup::NewSoftware && std::string_view(entry.name) != "C21") {
            button.onRightClick([this, &entry] { open(entry); });
        }
        button.setMinimumSize(buttonSize);
        buttons_.emplace_back(&entry, &button);
        items.push_back(button);
    }
    return items;
}

ui::Item MainMenu::card(MenuGroup group, const ui::Item& content) {
    const ui::Group made{headingOf(group, {}), content};
    cards_[group] = &made.box();
    return made;
}

ui::Item MainMenu::buttonGroups() {
    using enum MenuGroup;
    const auto plain = [this](MenuGroup group) { return card(group, ui::Column(buttonsOf(group))); };
    const std::vector<ui::Item> runs = buttonsOf(Depreciation);
    const ui::Column depreciation{
        ui::Row{ui::Grow{ui::Column{runs[0], runs[2]}}, ui::Grow{ui::Column{runs[1], runs[3]}}},
        ui::Row{regimeBox("私校", Regime::PrivateSchool), regimeBox("中央", Regime::Central),
                regimeBox("地方", Regime::Local), make<Label>("（皆不勾選即為校務基金）").note()},
    };
    const ui::Column software{ui::Column(buttonsOf(OldSoftware)), ui::Column(buttonsOf(NewSoftware)),
                              newScheme_};
    return ui::Cells({
        {plain(RealProperty), plain(Movables), plain(MovableReports), plain(MovableAids), plain(Periodic)},
        {ui::Span{card(Depreciation, depreciation), 2}, card(OldSoftware, software), plain(PrivateSchool),
         plain(Maintenance)},
    });
}

CheckBox& MainMenu::regimeBox(const Words& caption, Regime regime) {
    CheckBox& box = make<CheckBox>(caption);
    regimes_[regime] = &box;
    return box.onClick([this, &box, regime] {
        const Regime chosen = box.isChecked() ? regime : Regime::SchoolFund;
        guarded(*this, [&] { updateSettings(root(), [&](Settings& stored) { setRegime(stored, chosen); }); });
        enableButtons();
        if (loggedIn_) exit_.setFocus();
    });
}

ui::Item MainMenu::printOptions() {
    const auto choice = [this](const Words& caption, std::vector<Words> options,
                               int Settings::*field) -> Options& {
        return options_.tie(make<Options>(caption, options), field);
    };
    return ui::Group{"", ui::Row{
                             choice("財產標籤：", {"2 * 7", "4 * 9", "連續"}, &Settings::標),
                             ui::Stretch{},
                             "不印：",
                             options_.check("單位", &Settings::標_單),
                             options_.check("地點", &Settings::標_地),
                             options_.check("保管人", &Settings::標_人),
                             options_.check("單價", &Settings::標_價),
                             ui::Stretch{},
                             choice("報表用印：", {"主計", "會計"}, &Settings::主會),
                         }};
}

ui::Item MainMenu::links() {
    return ui::Cells({
        {link("法令依據：「國有財產產籍管理作業要點」(連結「國有財產署」網站)",
              "https://" + configuration_.propertyAuthorityHost +
                  "/Edict.php?page=RuleInfo&TRE_ID=485&act=ArtAll"),
         link("作業參考：「各級學校財產折舊實施概況」(連結「教育部會計處」網站)",
              "https://" + configuration_.ministryHost + "/ACCOUNTING/bulletin_list.aspx?")},
        {contact_, ui::Row{postal_, makerLink_}},
    });
}

Label& MainMenu::link(const Words& caption, const std::string& address) {
    return make<Label>(caption).onClick([this, address] { desktop().openLink(address); });
}

Label& MainMenu::versionLabel(const Words& text) {
    return make<Label>(text).note().onRightClick([this] {
        if (!screens_.checks) return;
        openScreen(
            session(), [this](Session& shared) { return screens_.checks(shared, loggedIn_); },
            [this] { activate(); });
    });
}

/// Runs at the first showing and at each return from a screen, which may have changed or restored the
/// settings.
void MainMenu::activate() {
    failedEntries_ = 0;
    const Settings stored = settings(root());
    for (Label* layer : {&name_, &nameShadow_}) {
        QFont large = font();
        large.setPointSize(unitNameSize(stored.校名));
        large.setBold(true);
        layer->setFont(large);
        layer->setText(stored.校名.trimmed());
    }
    noNameNote_.setVisible(stored.校名.isBlank());
    contact_.setText(contactLine(stored));
    postal_.setText("通訊：" + stored.通訊.trimmed());
    noPasswordNote_.setVisible(!loggedIn_ && !hasPassword(root()));
    options_.load();
    if (area_.choice() != 0) area_.setChoice(stored.run);
    showScheme();
    enableButtons();
    guarded(*this, [this] {
        if (adoptMakerContact(root(), configuration_)) makerLink_.show();
    });
}

void MainMenu::checkPassword() {
    const Text entry = password_.text();
    // Someone who clicks elsewhere without having typed is not drawn back into the box.
    const bool wandersOff = entry.isBlank() && QApplication::mouseButtons() != Qt::NoButton;
    password_.clear();
    if (!acceptsPassword(root(), entry)) {
        const bool mayRetry = ++failedEntries_ < allowedFailures;
        say(mayRetry ? "密碼錯誤!!  請重新輸入" : "連續三次錯誤!!  不得進入系統", "dezezazo");
    } else if (!entry.isBlank()) {
        logIn();
    }
    guarded(*this, [this] { upgradeAfterEveryEntry(root()); });

    if (failedEntries_ >= allowedFailures) return leaveWithoutCleanUp();
    if (!loggedIn_ && !wandersOff) password_.setFocus();
}

void MainMenu::logIn() {
    // Whatever the clerk entered into tables that are not brought up to date would be mistaken later.
    const bool upgraded = guarded(*this, [this] {
        const Progress progress(*this, "檢查資料檔中…");
        upgradeAfterLogin(root());
    });
    if (!upgraded) return;
    loggedIn_ = true;
    setAllVisible(false, password_, noPasswordNote_);
    area_.show();
    area_.setFocus();
}

void MainMenu::chooseArea() {
    const auto store = [this] {
        updateSettings(root(), [&](Settings& stored) { stored.run = area_.choice(); });
    };
    // The screens read the area from the settings, so one that was not stored is not chosen.
    if (!guarded(*this, store)) area_.clear();
    enableButtons();
    exit_.setFocus();
}

MenuState MainMenu::state() const {
    const bool chosen = area_.choice() >= 1 && area_.choice() <= int(workAreas.size());
    return {chosen ? std::optional(WorkArea(area_.choice())) : std::nullopt, regimeOf(settings(root())),
            unitSources.exists(root())};
}

void MainMenu::enableButtons() {
    const MenuState now = state();
    for (const auto& [regime, box] : regimes_) box->setChecked(regime == now.regime);
    for (int number = 1; number <= int(workAreas.size()); ++number) {
        area_.option(number).setStyleSheet(number == area_.choice() ? "color: red; font-weight: bold" : "");
    }
    for (const auto& [group, card] : cards_) card->setTitle(Words(headingOf(group, now.area)));
    for (const auto& [entry, button] : buttons_) {
        button->setText(Words(entry->captionFor(now)));
        button->setEnabled(screens_.byName.contains(entry->screenFor(now)));
    }
}

void MainMenu::showScheme() {
    const auto show = [this](MenuGroup group, bool shown) {
        for (const auto& [entry, button] : buttons_) {
            if (entry->group == group) button->setVisible(shown);
        }
    };
    // One group goes before the other comes, or the window would grow to hold both.
    const bool isNew = newScheme_.isChecked();
    show(isNew ? MenuGroup::OldSoftware : MenuGroup::NewSoftware, false);
    show(isNew ? MenuGroup::NewSoftware : MenuGroup::OldSoftware, true);
    fitContent();
}

void MainMenu::open(const MenuButton& button) {
    root().closeAll();
    openScreen(session(), screens_.byName.at(button.screenFor(state())), [this] {
        root().closeAll();
        activate();
    });
}

void MainMenu::exitProgram() {
    if (!isExemptFromBackup(configuration_, accountName())) {
        guarded(*this, [this] {
            const Progress progress(*this, "自動備份中…");
            writeMonthlyArchives(root(), session().clock());
        });
    }
    leaveWithoutCleanUp();
}

}  // namespace vurevidi::shell
