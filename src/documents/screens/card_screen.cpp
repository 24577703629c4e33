/*
 * Lets the clerk choose whose property cards to print, and hands the choice over as one
 * CardRequest. The kind of holder decides which column of the holdings fills the name lists. Names
 * are either picked one by one or replaced by the "all" box, and these two ways exclude each
 * other.
 */
#include "documents/screens/card_screen.h"

#include <utility>

#include "common/forms/with_progress.h"
#include "common/value/queries.h"
#include "documents/property_cards.h"

namespace vurevidi::documents {
namespace {

constexpr std::size_t namesPerList = 29;

}  // namespace

CardScreen::CardScreen(Session& session) : WorkScreen(session, "yb4", "動產甲式、分戶、保管卡") {
    setSubtitle(nameOf(movables_.area));
    holderChosen();

    const ui::Row options{ui::Group{"報表選項", kind_},
                          ui::Group{"選取與分頁", ui::Form{1, {holder_, paging_}}},
                          ui::Group{"新增日期", ui::Form{1, {start_, end_}}},
                          ui::Group{"列印選項", ui::Column{seals_, withReduced_, pageNumbers_}}};
    Button& clearSelected = make<Button>("重新設定", [this] { clearSelection(); });
    const ui::Row lists{
        ui::Grow{ui::Group{"使 用 單 位 選 項", ui::Grow{names_}}, 5},
        ui::Grow{ui::Group{"已選入單位", ui::Grow{ui::Column{ui::Grow{selected_},
                                                             ui::Row{all_, ui::Stretch{}, clearSelected}}}},
                 2}};
    setContent(ui::Column{options, ui::Grow{lists}},
               {preview_, print_, make<Button>("重新設定", [this] { clearChoices(); }), returnButton()});
}

// Both the names on offer and the request use this column, so a picked name is looked for where it
// came from.
Text Holding::*CardScreen::holder() const {
    return holder_.choice() == Custodian ? &Holding::保管 : &Holding::使用;
}

void CardScreen::holderChosen() {
    names_.setChoices(choicesOf(distinctTexts(movables_.holdings, holder())), namesPerList);
    // Names picked so far belong to the other column and would not fit the new kind of holder.
    selected_.clear();
    paging_.setVisible(holder_.choice() == UsingUnit);
    // The paging choice is hidden for custodians but printCards still reads it, so it is set here.
    if (holder_.choice() == Custodian) paging_.setChoice(ByCustodian);
}

void CardScreen::namePicked(const Choice& name) {
    if (all_.isChecked()) return;
    selected_.add(name);
    print_.setEnabled(true);
}

// Leaves printing enabled only if the box is ticked; after unticking, a name has to be picked
// first.
void CardScreen::allClicked() {
    selected_.clear();
    print_.setEnabled(all_.isChecked());
}

void CardScreen::clearSelection() {
    all_.setChecked(false);
    allClicked();
}

void CardScreen::clearChoices() {
    holder_.setChoice(UsingUnit);
    // Called directly after the choice is set, so that the names and the paging follow it.
    holderChosen();
    kind_.clear();
    clearSelection();
}

void CardScreen::printCards() {
    CardRequest request{.kind = CardKind(kind_.choice()),
                        .holder = holder(),
                        .names = all_.isChecked() ? Selection() : Selection(keysOf(selected_.choices())),
                        .pagedByCustodian = paging_.choice() == ByCustodian,
                        .withReduced = withReduced_.isChecked(),
                        .seals = seals_.isChecked(),
                        .pageNumbers = pageNumbers_.isChecked()};
    // The start date decides: an end date entered without one sets no limit.
    if (!start_.date().isEmpty()) request.entered = daysOf(start_, end_, today());
    auto report = withProgress(*this, buildingText, [&] { return propertyCards(movables_, request); });
    // Nothing is printed when propertyCards gives back no report.
    if (report) print(std::move(*report), outputOf(preview_));
}

}  // namespace vurevidi::documents
