#pragma once

#include <optional>
#include <string_view>

#include "common/forms/forms.h"
#include "register/movable/changes.h"
#include "register/movable/pick_lists.h"

namespace vurevidi::movable {

/// The facts of one holding, and the entries of a change to it.
class ChangePart : public Panel {
public:
    /// It enables `save` once the change has its serials.
    ChangePart(Panel& parent, Movables& movables, Button& save);

    void open(RowId holding);
    void close();
    /// Asks, posts the change and closes. False when nothing was posted.
    bool post();

private:
    template <RowType Row>
    static int roomIn(std::string_view field) {
        return namedFields<Row>({field}).front().width;
    }

    void showFacts();
    void hideEntries();
    void kindPicked();
    void offerTransfer();
    void offerValueChange();
    void offerReduction();
    void serialLeft();
    void quantityLeft();
    void unitLeft();
    void amountLeft();

    const Holding& holding() const { return movables_.holdings[holding_.value()]; }
    const ChangeKind& kind() const { return changeKinds.at(kind_.position().value()); }
    bool changesValue() const;
    SerialRange serials() const;

    Movables& movables_;
    const PickLists<Movables> lists_{movables_};
    Button& save_;
    std::optional<RowId> holding_;

    Label& hint_ = make<Label>("請先在「既有查詢」中點選欲異動的「序號」。").note();
    TextBox& heldSerials_ = make<TextBox>("序號", 11).readOnly();
    NumberBox& heldQuantity_ = make<NumberBox>("數量", "##,###").named("既有數量").readOnly();
    DateBox& acquired_ = make<DateBox>("取得").readOnly();
    NumberBox& life_ = make<NumberBox>("年限", "##").readOnly();
    DateBox& scrappable_ = make<DateBox>("可報廢日期").readOnly();
    NumberBox& unitValue_ = make<NumberBox>("單價", "###,###,###.#####").readOnly();
    NumberBox& wholeUnitValue_ = make<NumberBox>("整數", "###,###,###").readOnly();
    TextBox& model_ = make<TextBox>("型式", 100).readOnly();

    ComboBox& kind_ = make<ComboBox>("異動項目").onPick([this] { kindPicked(); });
    TextBox& serial_ = make<TextBox>("異動序號", 11).latin().onLeave([this] { serialLeft(); });
    NumberBox& quantity_ =
        make<NumberBox>("數量", "#####").named("異動數量").onLeave([this] { quantityLeft(); });
    TextBox& voucherNumber_ = make<TextBox>("異動單號", roomIn<Reduction>("減號"));
    DateBox& date_ = make<DateBox>("日期");
    ComboBox& accountingWord_ = make<ComboBox>("傳票用字").typable(roomIn<Reduction>("減傳字"));
    TextBox& accountingNumber_ = make<TextBox>("傳票號碼", roomIn<Reduction>("減傳號"));
    ComboBox& unit_ =
        make<ComboBox>("移入單位").typable(roomIn<Holding>("使用")).onLeave([this] { unitLeft(); });
    ComboBox& custodian_ = make<ComboBox>("新保管人").typable(roomIn<Holding>("保管"));
    ComboBox& place_ = make<ComboBox>("移入地點").typable(roomIn<Holding>("地點"));
    NumberBox& amount_ =
        make<NumberBox>("增值單價", "###,###,###").showingZero().onLeave([this] { amountLeft(); });
    ComboBox& changeReason_ = make<ComboBox>("增值原因").typable(roomIn<ValueChange>("增因"));
    ComboBox& reductionReason_ = make<ComboBox>("減損原因").typable(roomIn<Reduction>("減損"));
    ComboBox& approval_ = make<ComboBox>("核准文號").typable(roomIn<Reduction>("減核"));
};

}  // namespace vurevidi::movable
