#pragma once

#include "common/forms/forms.h"
#include "depreciation/schoolfund/statements.h"
#include "depreciation/worksheet/screens/settings_boxes.h"

namespace vurevidi::schoolfund {

/// Which statement is printed, and how.
class StatementPanel : public Panel {
public:
    StatementPanel(Panel& parent, Action onPrint);

    /// The options are in view only while there is a computation to print from.
    void offerOptions(bool offered);

    /// Its option is 0 while none is chosen.
    StatementRequest request(Period period) const;
    Output output() const { return outputOf(preview_); }

private:
    Options& makeOptions();
    QWidget& makeAdjustments();
    void showOutputChoices();

    worksheet::SettingsBoxes settings_{*this};
    Options& options_ = makeOptions().named("Optiongroup2").onChoose([this] { showOutputChoices(); });
    Label& waiting_ = make<Label>("完成「個別財產折舊計算」後，即可在此選擇報表。").note();
    CheckBox& preview_ = make<CheckBox>("預覽", true);
    CheckBox& sealed_ = make<CheckBox>("用印", true).named("Check2");
    CheckBox& national_ = make<CheckBox>("表頭加「國有」", true);
    /// It counts also while it is hidden.
    CheckBox& excel_ = make<CheckBox>("Excel").hidden().onClick([this] { showOutputChoices(); });
    QWidget& adjustments_ = makeAdjustments();
    CheckBox& adjusting_ =
        make<CheckBox>("調整").onClick([this] { adjustments_.setVisible(adjusting_.isChecked()); });
};

}  // namespace vurevidi::schoolfund
