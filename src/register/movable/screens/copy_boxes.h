#pragma once

#include <array>

#include "common/forms/buttons.h"
#include "common/forms/panel.h"
#include "register/movable/copies.h"

namespace vurevidi::movable {

/// The check boxes that choose the copies of a voucher. At least one copy is always chosen. The screen puts
/// the panel under its own heading, and places its preview box where it likes:
///
///     CheckBox& preview_ = make<CheckBox>("預覽");
///     CopyBoxes& copies_ = make<CopyBoxes>(preview_);
class CopyBoxes : public Panel {
public:
    enum class Kind {
        /// Up to four copies. Numbered copies cannot be previewed.
        Voucher,
        /// Without a fourth copy.
        ThreeCopies,
        /// 第 一 二 三 四 聯 in one line. 不分聯 clears all other boxes, and the preview box is left alone.
        ApprovalSheet,
    };

    CopyBoxes(Panel& parent, CheckBox& preview, Kind kind = Kind::Voucher);

    CopyChoice choice() const;

    /// For screens that give the boxes object names. Copies count from 1.
    CheckBox& numbered(int copy) { return *numbered_.at(copy - 1); }
    CheckBox& unnumbered() { return unnumbered_; }
    CheckBox& hasFourth() { return hasFourth_; }

private:
    void layOut();
    void unnumberedClicked();
    void numberedClicked();
    void hasFourthClicked();

    Kind kind_;
    CheckBox& preview_;
    CheckBox& unnumbered_ = make<CheckBox>("不分聯", true).onClick([this] { unnumberedClicked(); });
    CheckBox& hasFourth_ = make<CheckBox>("有第四聯").onClick([this] { hasFourthClicked(); });
    std::array<CheckBox*, 4> numbered_{};
};

/// Previews the report, or prints it once for each chosen copy. Cancelling the printer dialog skips that copy
/// only.
void printCopies(Panel& screen, Report report, const CopyChoice& choice, const CopyStyle& style = {});

}  // namespace vurevidi::movable
