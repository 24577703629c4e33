/*
 * Finds a holding by number or keyword and queues a part of it for scrapping. Leaving the number
 * box lists the candidates, a click copies one into `picked_` and the entry fields, and `save`
 * hands the entry to `propose`. The serial and quantity handlers check what is typed against
 * `picked_`, so without a pick nothing can be queued. `typed_` tracks whether an entry is still
 * unsaved.
 */
#include "documents/screens/proposal_panel.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "common/value/queries.h"
#include "register/movable/changes.h"

namespace vurevidi::documents {
namespace {

// A shorter number is cleared on leaving the box, and the items already listed stay.
constexpr std::size_t shortestNumber = 3;

}  // namespace

ProposalPanel::ProposalPanel(Panel& parent, const Movables& movables, ScrappingQueue& queue, Action onSaved)
    : Panel(parent), movables_(movables), queue_(queue), onSaved_(std::move(onSaved)) {
    found_.onPick([this](const Choice& item) {
        number_.setText(item.key);
        // Called directly, so that an item found by keyword takes the same path as a typed number.
        numberLeft();
    });
    candidates_.column("序號", 11, &Candidate::listedSerials).onClick([this](std::size_t row) {
        pick(candidates_.rows()[row]);
    });
    candidates_.column("使用單位", 12, &Candidate::listedUnit);
    candidates_.column("保管人", 10, &Candidate::listedCustodian);
    reason_.setTexts(distinctTexts(movables_.reductions, &Reduction::減損));
    opinion_.setTexts(distinctTexts(queue_.rows, &ScrapProposal::意見));
    price_.setNumber(0);

    const ui::Group search{"查詢財產",
                           ui::Grow{ui::Column{ui::Form{1, {number_, keyword_}}, ui::Grow{found_}}}};
    const ui::Group items{"現有財產", ui::Grow{ui::Column{name_, ui::Grow{candidates_}}}};
    Button& saveButton = make<Button>("正確存檔", [this] { save(); }).primary();
    const ui::Group entry{"報廢呈核", ui::Form{2,
                                               {serials_, held_, acquired_, price_, due_, life_,
                                                ui::Span{model_}, serial_, quantity_, reason_, opinion_,
                                                ui::Span{ui::Row{kind_, ui::Stretch{}, saveButton}}}}};
    setContent(ui::Row{ui::Grow{search, 4}, ui::Grow{items, 7}, ui::Grow{entry, 9}});
}

void ProposalPanel::showItemsAnew() {
    dropPick();
    // `listedNumber_` outlives the dropped pick, so the same number can be listed again. It is
    // blank until a first number has been entered.
    if (!listedNumber_.isBlank()) candidates_.setRows(candidatesOf(movables_, listedNumber_));
}

void ProposalPanel::numberLeft() {
    const Text number = number_.text().trimmed();
    if (number.size() < shortestNumber) return number_.clear();
    // Entering the same number again keeps the pick. The comparison has to come before
    // `listedNumber_` is overwritten.
    if (number != listedNumber_) dropPick();
    listedNumber_ = number;
    candidates_.setRows(candidatesOf(movables_, number));
    name_.setText(nameUnder(movables_, number));
    candidates_.setFocus();
}

void ProposalPanel::keywordLeft() {
    if (keyword_.text().isBlank()) return;
    std::vector<Choice> choices;
    for (const CatalogueItem& item : heldItemsNamed(movables_, keyword_.text()))
        choices.push_back({item.品名, item.編號.trimmed()});
    found_.setChoices(std::move(choices));
}

void ProposalPanel::pick(const Candidate& candidate) {
    picked_ = candidate;
    serials_.setText(candidate.序號);
    held_.setNumber(candidate.數量);
    acquired_.setDate(candidate.購日);
    price_.setNumber(candidate.單價);
    model_.setText(candidate.型式);
    life_.setNumber(candidate.年限);
    // Worked out from the purchase date and the years of use, not stored with the candidate.
    due_.setDate(movable::scrappableDate(candidate.購日, candidate.年限));

    // For a real-property item both fields are locked, so the values filled in below are what gets
    // queued.
    setAllEnabled(!candidate.isReal, serial_, quantity_);
    serial_.setText(candidate.onlySerial());
    // When there is just one serial it is filled in with quantity 1. Otherwise the serial is blank
    // and the quantity 0 until the user enters them.
    quantity_.setNumber(serial_.text().isBlank() ? 0 : 1);
    reason_.clear();
    // Comes last, because the values filled in above are not the user's own input.
    typed_.forget();
}

void ProposalPanel::dropPick() {
    picked_.reset();
    clearAll(serials_, held_, acquired_, price_, model_, life_, due_, serial_, quantity_);
    typed_.forget();
}

// Only the first serial of what was typed counts, and the quantity goes back to 1; `quantityLeft`
// then widens it to a range. A serial that the picked holding does not have is cleared and asked
// for again.
void ProposalPanel::serialLeft() {
    if (serial_.text().isBlank()) return;
    const std::int64_t first = serialsOf(serial_.text()).first;
    if (!picked_ || picked_->partFrom(first, 1).isEmpty()) {
        serial_.clear();
        return serial_.setFocus();
    }
    serial_.setText(serialText(first));
    quantity_.setNumber(1);
    quantity_.setFocus();
}

void ProposalPanel::quantityLeft() {
    if (!picked_ || serial_.text().isBlank() || quantity_.number() < 1) return;
    // From serial 5 with quantity 3 this asks for three pieces starting at 5. The boxes then show
    // the part that came back, so quantity and range agree even if it is smaller.
    const SerialRange part = picked_->partFrom(serialsOf(serial_.text()).first, quantity_.number().toInt());
    quantity_.setNumber(part.size());
    serial_.setText(movable::rangeText(part));
}

void ProposalPanel::save() {
    if (!picked_ || serial_.text().isBlank()) return;
    if (quantity_.number() < 1) {
        refuse("異動數量不可小於 1。");
        return quantity_.setFocus();
    }
    if (!confirm("確認正確存檔??")) return;
    propose(queue_, *picked_,
            {serial_.text(), quantity_.number().toInt(), reason_.text(), opinion_.text(), kind_.choice()});
    // The opinion just queued may be a new one, and it should be offered for the next entry.
    opinion_.setTexts(distinctTexts(queue_.rows, &ScrapProposal::意見));
    // Forgotten before the callback, so that `onSaved_` finds no unsaved entry.
    typed_.forget();
    onSaved_();
}

// Says why nothing can be stored, where `save` would return in silence.
void ProposalPanel::saveBeforeLeaving() {
    if (!picked_ || serial_.text().isBlank()) return refuse("請先在「現有財產」點選要報廢的財產，再存檔。");
    save();
}

}  // namespace vurevidi::documents
