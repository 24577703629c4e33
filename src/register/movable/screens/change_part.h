/*
 * Holds the boxes and the state of the change panel, as one template for both registers. The boxes
 * are made by the member initialisers with their leave and pick rules attached, and the
 * constructor adds those whose number depends on the register. Control comes in through open(),
 * close() and post(); between these calls the rules of the boxes drive the private methods.
 */
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "common/forms/forms.h"
#include "register/movable/changes.h"
#include "register/movable/pick_lists.h"
#include "register/movable/screens/change_look.h"

namespace vurevidi::movable {

/// The facts of one holding, and the entries of a change to it. `Tables` is `MovableTables` or
/// `SoftwareTables`; `ChangeLook` says how the two differ.
template <class Tables>
class ChangePartOf : public Panel {
public:
    using Register = RangeRegister<Tables>;
    using Look = ChangeLook<Tables>;

    /// It enables `save` once the change has its serials.
    ChangePartOf(Panel& parent, Register& ranges, Button& save);

    void open(RowId holding);
    void close();
    /// Asks, posts the change and closes. False when nothing was posted.
    bool post();

private:
    using HoldingRow = typename Register::HoldingRow;
    using BatchRow = typename Register::BatchRow;
    using ReductionRow = typename Register::ReductionRow;
    using ChangeRow = typename Register::ChangeRow;

    /// The room of a field, in bytes.
    template <RowType Row>
    static int roomOf(Text Row::*member) {
        // specOf() finds a field by its address within a row, so a row is needed to apply the
        // member pointer to. Being static, it is made once for each row type.
        static const Row sample{};
        return layoutOf<Row>().specOf(&sample, &(sample.*member)).width;
    }

    /// The boxes of one unit and its person, with their lists.
    struct Custody {
        Custody(const CustodyBoxes<HoldingRow>& fields, ComboBox& unit, ComboBox& person,
                const Table<HoldingRow>& holdings)
            : fields(fields),
              unit(unit),
              person(person),
              units(holdings, fields.unit),
              persons(holdings, fields.person),
              personsOfUnit(holdings, fields.person, fields.unit) {}

        // Refers into the static array Look::custody, which outlives the panel.
        const CustodyBoxes<HoldingRow>& fields;
        ComboBox& unit;
        ComboBox& person;
        // The first two lists are offered when a transfer is picked; the third is asked for one
        // unit's persons once the unit box is left.
        PickList<HoldingRow> units, persons, personsOfUnit;
    };

    void makeCustodyBoxes();
    ui::Item layout();
    void showFacts();
    void hideEntries();
    void kindPicked();
    void offerTransfer();
    void offerValueChange();
    void offerReduction();
    void serialLeft();
    void quantityLeft();
    void unitLeft(Custody& custody);
    void amountLeft();
    Change entered() const;

    // Throws std::bad_optional_access when no holding is open.
    const HoldingRow& holding() const { return ranges_.holdings[holding_.value()]; }
    // Needs a picked kind. Methods that call it run after kindPicked() has shown their boxes.
    const ChangeKind& kind() const { return changeKinds.at(kind_.position().value()); }
    bool changesValue() const;
    // Empty when the quantity is below 1.
    SerialRange serials() const;

    Register& ranges_;
    // Built from ranges_, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    const PickLists<Register> lists_{ranges_};
    // Belongs to the screen; the panel just enables and disables it.
    Button& save_;
    std::optional<RowId> holding_;

    Label& hint_ = make<Label>("請先在「既有查詢」中點選欲異動的「序號」。").note();
    TextBox& heldSerials_ = make<TextBox>("序號", 11).readOnly();
    // Shares its caption with the quantity of the change, hence a name of its own for each.
    NumberBox& heldQuantity_ = make<NumberBox>("數量", "##,###").named("既有數量").readOnly();
    DateBox& acquired_ = make<DateBox>("取得").readOnly();
    NumberBox& life_ = make<NumberBox>("年限", "##").readOnly();
    DateBox& scrappable_ = make<DateBox>("可報廢日期").readOnly();
    NumberBox& unitValue_ = make<NumberBox>("單價", "###,###,###.#####").readOnly();
    NumberBox& wholeUnitValue_ = make<NumberBox>("整數", "###,###,###").readOnly();
    // In the order of Look::facts, since showFacts() matches the two by index.
    std::vector<std::reference_wrapper<TextBox>> batchFacts_;

    ComboBox& kind_ = make<ComboBox>("異動項目").onPick([this] { kindPicked(); });
    TextBox& serial_ = make<TextBox>("異動序號", 11).latin().onLeave([this] { serialLeft(); });
    NumberBox& quantity_ =
        make<NumberBox>("數量", "#####").named("異動數量").onLeave([this] { quantityLeft(); });
    // The voucher boxes take their room from the fields of a reduction, whatever the kind of
    // change.
    TextBox& voucherNumber_ = make<TextBox>("異動單號", roomOf(&ReductionRow::減號));
    DateBox& date_ = make<DateBox>("日期").required();
    ComboBox& accountingWord_ = make<ComboBox>("傳票用字").typable(roomOf(&ReductionRow::減傳字));
    TextBox& accountingNumber_ = make<TextBox>("傳票號碼", roomOf(&ReductionRow::減傳號));
    // The leave rules keep references to the elements, so these must stay in place when another
    // pair is added. A deque guarantees that for additions at its end; a vector does not.
    std::deque<Custody> custody_;
    ComboBox& place_ = make<ComboBox>(Look::transferPlace).typable(roomOf(&HoldingRow::地點));
    // The caption here is only the first one; offerValueChange() sets it to suit the kind, and
    // likewise that of the reason below.
    NumberBox& amount_ =
        make<NumberBox>("增值單價", Look::amountMask).showingZero().onLeave([this] { amountLeft(); });
    ComboBox& changeReason_ = make<ComboBox>("增值原因").typable(roomOf(&ChangeRow::增因));
    ComboBox& reductionReason_ = make<ComboBox>("減損原因").typable(roomOf(&ReductionRow::減損));
    ComboBox& approval_ = make<ComboBox>("核准文號").typable(roomOf(&ReductionRow::減核));
};

using ChangePart = ChangePartOf<MovableTables>;

}  // namespace vurevidi::movable
