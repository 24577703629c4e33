#include "register/real/screens/land_groups_panel.h"

#include <vector>

#include "register/real/documents/lists.h"

namespace vurevidi::real {
namespace {

std::vector<Words> groupingNames() {
    std::vector<Words> names;
    for (const ParcelGrouping& grouping : parcelGroupings) names.push_back(grouping.name);
    return names;
}

}  // namespace

LandGroupsPanel::LandGroupsPanel(Panel& screen, const RealTables& tables, const CheckBox& withSeals)
    : Panel(screen),
      tables_(tables),
      withSeals_(withSeals),
      grouping_(make<Options>("", groupingNames(), 1).named("Optiongroup5")) {
    grouping_.onChoose([this] { groupingChosen(); });
    offered_.onPick([this](const Choice& group) { chosen_.add(group); });
    Button& clear = make<Button>("清除選入", [this] { chosen_.clear(); }).named("Command3");
    Button& list = make<Button>("土地清冊", [this] { printList(); }).named("Command4");
    Button& cards = make<Button>("甲式財產卡", [this] { printCards(); }).named("Command5");

    const auto heading = [this](const char* text) -> ui::Item { return make<Label>(text).note(); };
    setContent(ui::Group{
        "指定項目列印「土地報表」",
        ui::Row{ui::Grow{ui::Column{heading("項目區分"), grouping_}},
                ui::Grow{ui::Column{heading("可選入項"), ui::Grow{offered_}}, 2},
                ui::Grow{ui::Column{heading("待列印項"), ui::Grow{chosen_}}, 2},
                ui::Grow{ui::Column{heading(""), ui::Row{clear}}},
                ui::Column{heading("日期範圍"), dates_, ui::Stretch{}, preview_, ui::Row{list, cards}}}});
}

void LandGroupsPanel::groupingChosen() {
    chosen_.clear();
    offered_.setTexts(groupsOf(tables_.land, choice().grouping()));
}

ParcelChoice LandGroupsPanel::choice() const {
    ParcelChoice choice{grouping_.choice(), {}};
    for (const Choice& group : chosen_.choices()) choice.groups.insert(group.text);
    return choice;
}

void LandGroupsPanel::printList() {
    if (!choice().isGrouped()) return;
    const ListRequest request{dates_.completed(), withSeals_.isChecked(), today()};
    if (request.dates.isGiven()) print(groupedLandList(tables_, choice(), request), output());
}

void LandGroupsPanel::printCards() {
    print(cardReport(root(), cardsOfGroups(tables_, choice()), withSeals_.isChecked()), output());
}

}  // namespace vurevidi::real
