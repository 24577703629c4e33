#include "register/movable/screens/change_part.h"

#include <string>
#include <vector>

#include "common/value/queries.h"

namespace vurevidi::movable {

ChangePart::ChangePart(Panel& parent, Movables& movables, Button& save)
    : Panel(parent), movables_(movables), save_(save) {
    std::vector<Text> kinds;
    for (const ChangeKind& kind : changeKinds) kinds.push_back(kind.name);
    kind_.setTexts(kinds);

    // clang-format off
    const ui::Form form{2, {
        heldSerials_,    heldQuantity_,
        unitValue_,      wholeUnitValue_,
        acquired_,       life_,
        scrappable_,     ui::Stretch{},
        ui::Span{model_},
        ui::Span{""},
        kind_,           ui::Stretch{},
        serial_,         quantity_,
        voucherNumber_,  date_,
        accountingWord_, accountingNumber_,
        amount_,         ui::Stretch{},
        ui::Span{unit_},
        ui::Span{custodian_},
        ui::Span{place_},
        ui::Span{changeReason_},
        ui::Span{reductionReason_},
        ui::Span{approval_}}};
    // clang-format on
    setContent(ui::Column{hint_, form});
    // The columns stay where they are when their widest caption is hidden.
    quantity_.captionLabel()->setMinimumWidth(accountingNumber_.captionLabel()->sizeHint().width());
    close();
}

void ChangePart::open(RowId holding) {
    holding_ = holding;
    hideEntries();
    showFacts();
    kind_.setFocus();
}

void ChangePart::close() {
    holding_.reset();
    hideEntries();
    showFacts();
}

void ChangePart::showFacts() {
    hint_.setVisible(!holding_);
    setAllVisible(holding_.has_value(), heldSerials_, heldQuantity_, acquired_, life_, scrappable_,
                  unitValue_, wholeUnitValue_, model_, kind_);
    if (!holding_) return;
    const Batch* stored = movables_.batchOf(holding().inx);
    const Batch batch = stored ? *stored : Batch();
    heldSerials_.setText(shortRangeText(holding()));
    heldQuantity_.setNumber(holding().數量);
    acquired_.setDate(batch.購日);
    life_.setNumber(batch.年限);
    scrappable_.setDate(scrappableDate(batch.購日, batch.年限));
    unitValue_.setNumber(movables_.currentUnitValue(holding()));
    wholeUnitValue_.setNumber(unitValue_.number());
    model_.setText(brandAndModel(batch));
}

void ChangePart::hideEntries() {
    const auto hideAndClear = [](auto&... boxes) {
        setAllVisible(false, boxes...);
        clearAll(boxes...);
    };
    hideAndClear(serial_, quantity_, voucherNumber_, date_, accountingWord_, accountingNumber_, unit_,
                 custodian_, place_, amount_, changeReason_, reductionReason_, approval_);
    date_.setDate(today());
    kind_.clear();
    kind_.setEnabled(true);
    save_.setEnabled(false);
}

bool ChangePart::changesValue() const {
    return kind().effect == Effect::ValueIncrease || kind().effect == Effect::ValueDecrease;
}

void ChangePart::kindPicked() {
    setAllVisible(true, serial_, quantity_, voucherNumber_, date_);
    quantity_.setNumber(1);
    if (kind().effect == Effect::Transfer) {
        offerTransfer();
    } else {
        setAllVisible(true, accountingWord_, accountingNumber_);
        accountingWord_.setTexts(lists_.voucherWords.texts());
        changesValue() ? offerValueChange() : offerReduction();
    }

    const bool isSingle = holding().數量 == 1;
    if (isSingle) serial_.setText(holding().序1);
    save_.setEnabled(isSingle);
    (isSingle ? voucherNumber_ : serial_).setFocus();
    kind_.setEnabled(false);
}

void ChangePart::offerTransfer() {
    setAllVisible(true, unit_, custodian_, place_);
    place_.setCaption("移入地點");
    unit_.setTexts(lists_.units.texts());
    custodian_.setTexts(lists_.custodians.texts());
    place_.setTexts(lists_.locations.texts());
    unit_.setText(holding().使用);
    custodian_.setText(holding().保管);
    place_.setText(holding().地點);
}

void ChangePart::offerValueChange() {
    setAllVisible(true, amount_, changeReason_);
    approval_.setVisible(kind().effect == Effect::ValueDecrease);
    amount_.setCaption(std::string(kind().name) + "單價");
    changeReason_.setCaption(std::string(kind().name) + "原因");
    changeReason_.setTexts(distinctTexts(movables_.valueChanges, &ValueChange::增因));
    approval_.setTexts(distinctTexts(movables_.valueChanges, &ValueChange::減核));
}

void ChangePart::offerReduction() {
    setAllVisible(true, place_, reductionReason_, approval_);
    if (kind().effect == Effect::Handover) {
        const std::vector<Reduction> handovers = where(movables_.reductions, isHandover<Reduction>);
        place_.setCaption("機關名稱");
        place_.setTexts(distinctTexts(handovers, &Reduction::地點));
        reductionReason_.setCaption(std::string(kind().name) + "原因");
        reductionReason_.setTexts(distinctTexts(handovers, &Reduction::減損));
        approval_.setTexts(distinctTexts(handovers, &Reduction::減核));
    } else {
        place_.setCaption("繳存地點");
        place_.setTexts(lists_.locations.texts());
        place_.setText(holding().地點);
        reductionReason_.setCaption("減損原因");
        reductionReason_.setTexts(distinctTexts(movables_.reductions, &Reduction::減損));
        approval_.setTexts(latestApprovals(movables_));
    }
}

SerialRange ChangePart::serials() const {
    const std::int64_t start = serial_.text().left(serialText(0).size()).toInt();
    return {start, start + quantity_.number().toInt() - 1};
}

void ChangePart::serialLeft() {
    // An empty box lets the clerk go, or nothing else on the screen could be reached.
    if (serial_.text().isBlank()) return;
    if (!rangeOf(holding()).contains(serials().first)) {
        serial_.clear();
        return serial_.setFocus();
    }
    serial_.setText(serialText(serials().first));
    quantity_.setNumber(1);
    quantity_.setFocus();
    save_.setEnabled(true);
}

void ChangePart::quantityLeft() {
    if (serial_.text().isBlank() || serials().isEmpty()) return;
    const SerialRange part = serials().overlap(rangeOf(holding()));
    quantity_.setNumber(part.size());
    serial_.setText(rangeText(part));
}

void ChangePart::unitLeft() {
    const Text unit = unit_.text();
    const std::optional<RowId> kept = lists_.custodiansOfUnit.firstRow(unit);
    custodian_.setTexts(lists_.custodiansOfUnit.texts(unit));
    place_.setTexts(lists_.locationsOfUnit.texts(unit));
    custodian_.setText(kept ? movables_.holdings[*kept].保管 : Text());
    place_.setText(kept ? movables_.holdings[*kept].地點 : Text());
}

void ChangePart::amountLeft() {
    if (kind().effect == Effect::ValueDecrease) amount_.setNumber(-amount_.number().abs());
}

bool ChangePart::post() {
    if (serial_.text().isBlank()) return false;
    if (serials().isEmpty()) {
        if (quantity_.number() < 0) refuse("數量不得小於 1 !!");
        serial_.setText(serialText(serials().first));
        quantity_.setNumber(1);
        quantity_.setFocus();
        return false;
    }
    if (!confirm("確認正確存檔??")) return false;
    postChange(movables_, holding_.value(),
               {.kind = kind(),
                .serials = serials(),
                .date = date_.date(),
                .voucherNumber = voucherNumber_.text(),
                .accountingWord = accountingWord_.text(),
                .accountingNumber = accountingNumber_.text(),
                .unit = unit_.text(),
                .custodian = custodian_.text(),
                .place = place_.text(),
                .amountPerUnit = amount_.number(),
                .reason = (changesValue() ? changeReason_ : reductionReason_).text(),
                .approval = approval_.text()});
    close();
    return true;
}

}  // namespace vurevidi::movable
