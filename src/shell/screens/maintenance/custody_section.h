#pragma once

#include "common/forms/forms.h"
#include "shell/maintenance/custody_change.h"

namespace vurevidi::shell {

/// 批次變更
class CustodySection : public Panel {
public:
    CustodySection(Panel& parent, WorkArea area);

    /// The new value typed or picked and not yet applied.
    TypedInput& typedInput() { return *typed_; }
    /// Applies the change after its question; says why when it cannot be applied yet.
    void applyBeforeLeaving();

private:
    CustodyChange change() const;
    /// Whether the clerk confirmed the change, which is then made.
    bool confirmAndChange();
    void hideLists();
    void chooseField();
    void offerNarrowing();
    void apply();
    void exportList();

    WorkArea area_;
    Options& field_;
    ComboBox& old_ = make<ComboBox>("原單位").sized(14).onPick([this] { offerNarrowing(); });
    Options& narrowedBy_ = make<Options>("", std::vector<Words>{"單位", "地點"}).starting(1).onChoose([this] {
        offerNarrowing();
    });
    ComboBox& narrowing_ = make<ComboBox>("(原保管)").named("narrowing");
    ComboBox& new_ = make<ComboBox>("變更單位").typable(16).onPick([this] {
        if (!new_.text().isBlank()) apply_.setEnabled(true);
    });
    Button& apply_ = make<Button>("確認變更", [this] { apply(); });
    Button& export_ = make<Button>("匯出一覽", [this] { exportList(); }).disabled();
    TypedInput* typed_ = nullptr;
};

}  // namespace vurevidi::shell
