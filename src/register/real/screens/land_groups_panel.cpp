/*
 * Lets the clerk pick a way of grouping parcels, move groups from an offered list to a chosen
 * list, and print a land list or cards for them. Choosing a grouping refills the offered list, and
 * choice() turns the current state of the boxes into the ParcelChoice that both print methods use.
 * The date range applies to the list only.
 */
#include "register/real/screens/land_groups_panel.h"

#include <vector>

#include "common/forms/preview_box.h"
#include "register/real/documents/lists.h"
#include "register/real/screens/screen_parts.h"

namespace vurevidi::real {
namespace {

// Keeps the order of parcelGroupings, so each option stands at the position of its grouping.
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
    Button& cards = make<Button>("甲式財產卡", [this] { printGroupCards(); }).named("Command5");

    setContent(ui::Group{"指定項目列印「土地報表」",
                         ui::Row{ui::Grow{ui::Column{subheading(*this, "項目區分"), grouping_}},
                                 ui::Grow{ui::Column{subheading(*this, "可選入項"), ui::Grow{offered_}}, 2},
                                 ui::Grow{ui::Column{subheading(*this, "待列印項"), ui::Grow{chosen_},
                                                     ui::Row{clear, ui::Stretch{}}},
                                          2},
                                 ui::Column{subheading(*this, "日期範圍"), dates_, ui::Stretch{},
                                            ui::Row{preview_, list, cards}}}});
}

void LandGroupsPanel::groupingChosen() {
    // Groups chosen under the former grouping mean nothing under the new one, so they go before
    // the offered list is refilled.
    chosen_.clear();
    offered_.setTexts(groupsOf(tables_.land, choice().grouping()));
}

ParcelChoice LandGroupsPanel::choice() const {
    ParcelChoice choice{grouping_.choice(), {}};
    // With nothing chosen the set of groups stays empty, the case that the tip on the chosen list
    // describes as printing everything.
    for (const Choice& group : chosen_.choices()) choice.groups.insert(group.text);
    return choice;
}

void LandGroupsPanel::printList() {
    // Returns without a message when no grouping applies. A date range that is not given after
    // completed() also ends the method without printing.
    if (!choice().isGrouped()) return;
    const ListRequest request{dates_.completed(), withSeals_.isChecked(), today()};
    if (request.dates.isGiven()) print(groupedLandList(tables_, choice(), request), outputOf(preview_));
}

void LandGroupsPanel::printGroupCards() {
    printCards(*this, cardsOfGroups(tables_, choice()), withSeals_.isChecked(), outputOf(preview_));
}

}  // namespace vurevidi::real
