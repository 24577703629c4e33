/*
 * Declares a screen whose controls are built by the member initialisers, so the order of
 * declaration is the order of construction. The constructor's body then names the copy boxes and
 * arranges controls that already exist.
 */
#pragma once

#include <vector>

#include "common/forms/forms.h"
#include "depreciation/schoolfund/vouchers/movable_decreases.h"
#include "depreciation/schoolfund/vouchers/voucher_kind.h"
#include "register/movable/screens/copy_boxes.h"

namespace vurevidi::schoolfund {

/// Prints the decrease and increase vouchers of depreciating assets.
class VoucherScreen : public WorkScreen {
public:
    explicit VoucherScreen(Session& session) : VoucherScreen(session, "yc9", schoolVoucherKinds()) {}
    /// With the vouchers of another regime.
    VoucherScreen(Session& session, const char* name, std::vector<VoucherKind> kinds);

private:
    Options& makeKindOptions();
    void nameCopyBoxes();
    void printVouchers();

    // Must stay above `kind_`, whose initialiser calls `makeKindOptions()` and reads this list;
    // declared below it, the list would be read before it was constructed.
    const std::vector<VoucherKind> kinds_;

    DateBox& start_ = make<DateBox>("開始日期").named("開始");
    DateBox& end_ = make<DateBox>("結束日期").named("結束");
    Options& kind_ = makeKindOptions().named("Optiongroup1");
    TextBox& number_ = make<TextBox>("憑單編號", MovableDecrease::numberWidth)
                           .named("回存號")
                           .latin()
                           .sized(12)
                           .tip("尚無編號的動產減損改用這個憑單編號，並存回財產檔");
    CheckBox& unpaged_ =
        make<CheckBox>("全部不分頁").named("Check10").tip("動產減損單不依使用單位及保管人分頁");
    CheckBox& headSeal_ = make<CheckBox>("首長用印").named("Check6").tip("遞延資產增加單加列機關首長");
    CheckBox& preview_ = make<CheckBox>("預覽").named("Check1");
    // Takes `preview_` by name, so it has to be declared after that box.
    movable::CopyBoxes& copies_ = make<movable::CopyBoxes>(preview_);
    Button& print_ = make<Button>("開始列印", [this] { printVouchers(); }).named("Command1").primary();
};

}  // namespace vurevidi::schoolfund
