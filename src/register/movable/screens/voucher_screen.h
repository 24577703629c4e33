/*
 * Holds the boxes of the voucher screen together with the register they print from. Members are
 * built in the order of declaration, so movables_ is open before the constructor body reads its
 * area, and choosing in kind_ and mode_ calls the handlers that enable the other boxes.
 */
#pragma once

#include "common/forms/forms.h"
#include "records/settings.h"
#include "register/movable/range_register.h"
#include "register/movable/screens/copy_boxes.h"

namespace vurevidi::movable {

/// Prints the five vouchers, selected by number or by date.
class VoucherScreen : public WorkScreen {
public:
    explicit VoucherScreen(Session& session);

private:
    // Starts at 1 to match choice(), and follows the order of the two words in mode_.
    enum Mode { ByNumber = 1, ByDate };
    static constexpr int numberLength = 9;

    void kindChosen();
    void modeChosen();
    void printVouchers();

    // Not const, because printing with a number to write back changes its tables.
    Movables movables_{root(), currentArea(root())};

    /// In the order of `VoucherKind`.
    Options& kind_ =
        make<Options>(
            "", std::vector<Words>{"財產增加單", "財產減損單", "財產移動單", "財產增減值單", "財產撥出單"}, 1)
            .onChoose([this] { kindChosen(); });
    Options& mode_ = make<Options>("", std::vector<Words>{"依「編號」條件列印", "依「入帳日期」條件列印 "})
                         .disabled()
                         .onChoose([this] { modeChosen(); });
    TextBox& firstNumber_ =
        make<TextBox>("起始編號", numberLength).onLeave([this] { print_.setEnabled(true); });
    TextBox& lastNumber_ = make<TextBox>("結束編號", numberLength);
    DateBox& firstDay_ = make<DateBox>("開始日期").onLeave([this] { print_.setEnabled(true); });
    DateBox& lastDay_ = make<DateBox>("結束日期");
    // The box takes 12 characters, but writeNumbersBack() accepts fewer: 8 for an increase voucher
    // and 9 for the others.
    TextBox& baseNumber_ = make<TextBox>("設定回存編號", 12).tip("列印的各筆改用這個憑單編號，並存回財產檔");

    CheckBox& preview_ = make<CheckBox>("預覽");
    // Takes preview_ by its constructor, so preview_ must be declared before it.
    CopyBoxes& copies_ = make<CopyBoxes>(preview_);
    CheckBox& headSeal_ = make<CheckBox>("首長用印");
    CheckBox& withoutNames_ = make<CheckBox>("不顯財產名稱");
    CheckBox& unpaged_ = make<CheckBox>("全部不分頁");
    CheckBox& withoutAccounting_ = make<CheckBox>("無須「會計」用印");
    Button& print_ = make<Button>("開始列印", [this] { printVouchers(); }).primary().disabled();
};

}  // namespace vurevidi::movable
