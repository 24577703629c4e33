/*
 * Shows the facts of one holding, takes the entries of a change to it and posts them. open() sets
 * the holding and leaves just the kind to be picked; the kind then decides which boxes appear,
 * with what lists and starting values. The serial and quantity boxes correct themselves as they
 * are left, and post() gathers the boxes into one Change, posts it once it is confirmed, and
 * closes. The methods behind the boxes read holding_, which has a value only between open() and
 * close(); using it at other times throws.
 */
#include "register/movable/screens/change_part.h"

#include <string>
#include <vector>

#include "common/value/queries.h"

namespace vurevidi::movable {

template <class Tables>
ChangePartOf<Tables>::ChangePartOf(Panel& parent, Register& ranges, Button& save)
    : Panel(parent), ranges_(ranges), save_(save) {
    // The texts must keep the order of changeKinds, because kind() uses the picked position as an
    // index into it.
    std::vector<Text> kinds;
    for (const ChangeKind& kind : changeKinds) kinds.push_back(kind.name);
    kind_.setTexts(kinds);
    for (const BatchFact<BatchRow>& fact : Look::facts)
        batchFacts_.push_back(make<TextBox>(fact.caption, 100).readOnly());
    // layout() places these boxes and the batch facts, so both have to exist before it runs.
    makeCustodyBoxes();

    setContent(ui::Column{hint_, layout()});
    // The columns stay where they are when their widest caption is hidden.
    quantity_.captionLabel()->setMinimumWidth(accountingNumber_.captionLabel()->sizeHint().width());
    // Starts without a holding: facts and entries are hidden, the hint is shown and saving is
    // disabled.
    close();
}

// Makes as many pairs of boxes as Look::custody has entries, one for movables and two for
// software. Both boxes are limited to the room of the holding's own fields.
template <class Tables>
void ChangePartOf<Tables>::makeCustodyBoxes() {
    for (const CustodyBoxes<HoldingRow>& fields : Look::custody) {
        Custody& custody = custody_.emplace_back(
            fields, make<ComboBox>(fields.unitCaption).typable(roomOf(fields.unit)),
            make<ComboBox>(fields.personCaption).typable(roomOf(fields.person)), ranges_.holdings);
        custody.unit.onLeave([this, &custody] { unitLeft(custody); });
    }
}

// Places the boxes of all kinds of change once; picking a kind later only shows them. The form has
// two places a line: a Stretch keeps an empty place, and a Span takes the rest of its line. An odd
// number of plain boxes before a Span would therefore shift the pairs.
template <class Tables>
ui::Item ChangePartOf<Tables>::layout() {
    // clang-format off
    std::vector<ui::Item> lines{
        heldSerials_,    heldQuantity_,
        unitValue_,      wholeUnitValue_,
        acquired_,       life_,
        scrappable_,     ui::Stretch{}};
    for (TextBox& fact : batchFacts_) lines.push_back(ui::Span{fact});
    lines.insert(lines.end(), {
        ui::Span{""},
        kind_,           ui::Stretch{},
        serial_,         quantity_,
        voucherNumber_,  date_,
        accountingWord_, accountingNumber_,
        amount_,         ui::Stretch{}});
    // clang-format on
    for (Custody& custody : custody_)
        lines.insert(lines.end(), {ui::Span{custody.unit}, ui::Span{custody.person}});
    lines.insert(lines.end(), {ui::Span{place_}, ui::Span{changeReason_}, ui::Span{reductionReason_},
                               ui::Span{approval_}});
    return ui::Form{2, lines};
}

// Opening another holding drops what was entered for the one before. The row is set first, since
// showFacts() reads it.
template <class Tables>
void ChangePartOf<Tables>::open(RowId holding) {
    holding_ = holding;
    hideEntries();
    showFacts();
    kind_.setFocus();
}

template <class Tables>
void ChangePartOf<Tables>::close() {
    holding_.reset();
    hideEntries();
    showFacts();
}

// Without a holding it returns before holding() is called, which would throw.
template <class Tables>
void ChangePartOf<Tables>::showFacts() {
    const bool shown = holding_.has_value();
    hint_.setVisible(!shown);
    setAllVisible(shown, heldSerials_, heldQuantity_, acquired_, life_, unitValue_, wholeUnitValue_, kind_);
    scrappable_.setVisible(shown && Look::showsScrappableDate);
    for (TextBox& fact : batchFacts_) fact.setVisible(shown);
    if (!shown) return;
    // A holding whose batch is not found is shown with the fields of an empty batch.
    const BatchRow* stored = ranges_.batchOf(holding().inx);
    const BatchRow batch = stored ? *stored : BatchRow();
    heldSerials_.setText(shortRangeText(holding()));
    heldQuantity_.setNumber(holding().數量);
    acquired_.setDate(batch.購日);
    life_.setNumber(batch.年限);
    scrappable_.setDate(scrappableDate(batch.購日, batch.年限));
    unitValue_.setNumber(ranges_.currentUnitValue(holding()));
    // The same value once more, under a mask without decimal places.
    wholeUnitValue_.setNumber(unitValue_.number());
    for (std::size_t fact = 0; fact < batchFacts_.size(); ++fact)
        batchFacts_[fact].get().setText(Look::facts[fact].shown(batch));
}

// Brings the entries back to where no kind has been picked. Hiding is not enough: entered() reads
// the boxes whether they are shown or not, so a text left over from another kind would get into
// the change.
template <class Tables>
void ChangePartOf<Tables>::hideEntries() {
    const auto hideAndClear = [](auto&... boxes) {
        setAllVisible(false, boxes...);
        clearAll(boxes...);
    };
    hideAndClear(serial_, quantity_, voucherNumber_, date_, accountingWord_, accountingNumber_, place_,
                 amount_, changeReason_, reductionReason_, approval_);
    for (Custody& custody : custody_) hideAndClear(custody.unit, custody.person);
    // Clearing has emptied the date as well, so today is filled in afterwards.
    date_.setDate(today());
    kind_.clear();
    kind_.setEnabled(true);
    save_.setEnabled(false);
}

template <class Tables>
bool ChangePartOf<Tables>::changesValue() const {
    return kind().effect == Effect::ValueIncrease || kind().effect == Effect::ValueDecrease;
}

// Runs once for an opened holding, as it disables the kind box at its end. To take another kind,
// the clerk opens the holding again.
template <class Tables>
void ChangePartOf<Tables>::kindPicked() {
    setAllVisible(true, serial_, quantity_, voucherNumber_, date_);
    quantity_.setNumber(1);
    if (kind().effect == Effect::Transfer) {
        offerTransfer();
    } else {
        setAllVisible(true, accountingWord_, accountingNumber_);
        accountingWord_.setTexts(lists_.voucherWords.texts());
        // What is neither a transfer nor a value change counts as a reduction, a handover
        // included.
        changesValue() ? offerValueChange() : offerReduction();
    }

    // A holding of one leaves no choice of serial: it is filled in, saving is enabled at once and
    // the focus goes to the voucher number. Otherwise the clerk starts at the serial, and
    // serialLeft() enables saving.
    const bool isSingle = holding().數量 == 1;
    if (isSingle) serial_.setText(holding().序1);
    save_.setEnabled(isSingle);
    (isSingle ? voucherNumber_ : serial_).setFocus();
    kind_.setEnabled(false);
}

// Starts from the holding's present units, persons and place, so a box that the clerk leaves alone
// is entered with its old value.
template <class Tables>
void ChangePartOf<Tables>::offerTransfer() {
    for (Custody& custody : custody_) {
        setAllVisible(true, custody.unit, custody.person);
        custody.unit.setTexts(custody.units.texts());
        custody.person.setTexts(custody.persons.texts());
        custody.unit.setText(holding().*custody.fields.unit);
        custody.person.setText(holding().*custody.fields.person);
    }
    place_.setVisible(true);
    place_.setCaption(Look::transferPlace);
    // Reductions use the same box with the room of another field, so the limit is set again at
    // each pick.
    place_.setLimit(roomOf(&HoldingRow::地點));
    place_.setTexts(lists_.locations.texts());
    place_.setText(holding().地點);
}

// The captions follow the picked kind: one named 增值 gives 增值單價 and 增值原因. The approval is asked for
// on a decrease only.
template <class Tables>
void ChangePartOf<Tables>::offerValueChange() {
    setAllVisible(true, amount_, changeReason_);
    approval_.setVisible(kind().effect == Effect::ValueDecrease);
    amount_.setCaption(std::string(kind().name) + "單價");
    changeReason_.setCaption(std::string(kind().name) + "原因");
    changeReason_.setTexts(distinctTexts(ranges_.valueChanges, &ChangeRow::增因));
    approval_.setTexts(distinctTexts(ranges_.valueChanges, &ChangeRow::減核));
}

template <class Tables>
void ChangePartOf<Tables>::offerReduction() {
    setAllVisible(true, place_, reductionReason_, approval_);
    const int placeRoom = roomOf(&ReductionRow::地點);
    place_.setLimit(placeRoom);
    // A handover names an agency in the place box, so the lists come from earlier handovers alone,
    // and the place starts blank.
    if (kind().effect == Effect::Handover) {
        const std::vector<ReductionRow> handovers = where(ranges_.reductions, isHandover<ReductionRow>);
        place_.setCaption("機關名稱");
        place_.setTexts(distinctTexts(handovers, &ReductionRow::地點));
        reductionReason_.setCaption(std::string(kind().name) + "原因");
        reductionReason_.setTexts(distinctTexts(handovers, &ReductionRow::減損));
        approval_.setTexts(distinctTexts(handovers, &ReductionRow::減核));
    } else {
        place_.setCaption("繳存地點");
        place_.setTexts(lists_.locations.texts());
        // A reduction may keep less of the place than the holding does.
        place_.setText(holding().地點.left(placeRoom));
        reductionReason_.setCaption("減損原因");
        reductionReason_.setTexts(distinctTexts(ranges_.reductions, &ReductionRow::減損));
        approval_.setTexts(latestApprovals(ranges_));
    }
}

// quantityLeft() writes a whole range into the serial box, so the start is cut out by the width of
// one serial. Start 5 with quantity 3 gives 5 to 7; quantity 0 gives 5 to 4, the empty range that
// quantityLeft() and post() test for.
template <class Tables>
SerialRange ChangePartOf<Tables>::serials() const {
    const std::int64_t start = serial_.text().left(serialText(0).size()).toInt();
    return {start, start + quantity_.number().toInt() - 1};
}

template <class Tables>
void ChangePartOf<Tables>::serialLeft() {
    // An empty box lets the clerk go, or nothing else on the screen could be reached.
    if (serial_.text().isBlank()) return;
    // A start outside the holding is wiped, and the focus returns to the box.
    if (!rangeOf(holding()).contains(serials().first)) {
        serial_.clear();
        return serial_.setFocus();
    }
    serial_.setText(serialText(serials().first));
    // Leaving the serial box again also sets an earlier quantity back to 1; quantityLeft() then
    // writes the range anew.
    quantity_.setNumber(1);
    quantity_.setFocus();
    save_.setEnabled(true);
}

// Cuts the range to what the holding has. In a holding of 11 to 20, start 18 with quantity 5 means
// 18 to 22, which becomes 18 to 20 with quantity 3. An empty range is left for post() to deal
// with.
template <class Tables>
void ChangePartOf<Tables>::quantityLeft() {
    if (serial_.text().isBlank() || serials().isEmpty()) return;
    const SerialRange part = serials().overlap(rangeOf(holding()));
    quantity_.setNumber(part.size());
    serial_.setText(rangeText(part));
}

template <class Tables>
void ChangePartOf<Tables>::unitLeft(Custody& custody) {
    const Text unit = custody.unit.text();
    // The first holding found under the unit supplies the person and the place. When there is
    // none, both are blanked instead of keeping those of the unit before.
    const std::optional<RowId> kept = custody.personsOfUnit.firstRow(unit);
    custody.person.setTexts(custody.personsOfUnit.texts(unit));
    custody.person.setText(kept ? ranges_.holdings[*kept].*custody.fields.person : Text());
    // The place follows the unit of the register's custody lists.
    if (custody.fields.unit != SchemeOf<Register>::unit) return;
    place_.setTexts(lists_.locationsOfUnit.texts(unit));
    place_.setText(kept ? ranges_.holdings[*kept].地點 : Text());
}

template <class Tables>
void ChangePartOf<Tables>::amountLeft() {
    // Taking the absolute value first makes 50 and -50 both end as -50, so leaving the box twice
    // does not turn the sign round.
    if (kind().effect == Effect::ValueDecrease) amount_.setNumber(-amount_.number().abs());
}

// Boxes that the kind does not use were cleared by hideEntries() and go in blank. A transfer takes
// its reason from the reduction box, which is blank then.
template <class Tables>
Change ChangePartOf<Tables>::entered() const {
    Change change{.kind = kind(),
                  .serials = serials(),
                  .date = date_.date(),
                  .voucherNumber = voucherNumber_.text(),
                  .accountingWord = accountingWord_.text(),
                  .accountingNumber = accountingNumber_.text(),
                  .place = place_.text(),
                  .amountPerUnit = amount_.number(),
                  .reason = (changesValue() ? changeReason_ : reductionReason_).text(),
                  .approval = approval_.text()};
    for (const Custody& custody : custody_) {
        change.*custody.fields.newUnit = custody.unit.text();
        change.*custody.fields.newPerson = custody.person.text();
    }
    return change;
}

template <class Tables>
bool ChangePartOf<Tables>::post() {
    if (serial_.text().isBlank()) return false;
    // The range is empty when the quantity is below 1. A zero is put back to 1 without a message,
    // and the clerk has to save again.
    if (serials().isEmpty()) {
        if (quantity_.number() < 0) refuse("數量不得小於 1 !!");
        serial_.setText(serialText(serials().first));
        quantity_.setNumber(1);
        quantity_.setFocus();
        return false;
    }
    if (!confirm("確認正確存檔??")) return false;
    // Has to come before close(), which forgets the holding and clears the boxes that entered()
    // reads.
    postChange(ranges_, holding_.value(), entered());
    close();
    return true;
}

// The template's bodies stand in this source file, so both registers are instantiated here for
// other sources to link with.
template class ChangePartOf<MovableTables>;
template class ChangePartOf<SoftwareTables>;

}  // namespace vurevidi::movable
