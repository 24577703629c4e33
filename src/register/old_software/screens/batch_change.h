#pragma once

#include "common/forms/forms.h"
#include "register/old_software/register.h"

namespace vurevidi::old_software {

/// 批次變更: replaces one custodian or person using by another in every item, or in the items of one unit.
class BatchChange : public Panel {
public:
    explicit BatchChange(Panel& parent);

    /// The successor typed or picked and not yet changed to.
    TypedInput& typedInput() { return typed_; }
    /// Makes the change after its question.
    void apply();

private:
    Holder holder() const { return Holder(holder_.choice()); }
    void chooseHolder();
    void offerUnits();

    Options& holder_ =
        make<Options>("", std::vector<Words>{"保管人", "使用人"}).onChoose([this] { chooseHolder(); });
    ComboBox& from_ = make<ComboBox>("原任").sized(16).onPick([this] { offerUnits(); }).disabled();
    ComboBox& to_ = make<ComboBox>("新任").typable(16).sized(16).disabled();
    ComboBox& unit_ = make<ComboBox>("單位").sized(16).disabled();
    // Nothing can be changed before it is known whom to change.
    Button& apply_ = make<Button>("確認變更", [this] { apply(); }).disabled();
    // The holder to replace and the unit only choose what changes.
    TypedInput& typed_ = *new TypedInput(*this, {&to_});
};

}  // namespace vurevidi::old_software
