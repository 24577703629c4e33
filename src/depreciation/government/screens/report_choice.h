#pragma once

#include "common/forms/forms.h"
#include "depreciation/government/statements.h"

namespace vurevidi::government {

/// The statements of a run, and how they are printed. The choice is in view only while there is a run to
/// print from, and offers what that run has.
class ReportChoice : public Panel {
public:
    ReportChoice(Panel& parent, Action onPrint);

    /// Nothing withdraws the choice.
    void offer(const Run* run);
    bool isOffered() const { return options_.isVisible(); }

    /// Nothing while no statement is chosen.
    std::optional<StatementOption> option() const;
    bool isSealed() const { return sealed_.isChecked(); }
    Output output() const { return outputOf(preview_); }

private:
    Options& makeOptions();

    /// Goes with the opening statement.
    Label* openingHeading_ = nullptr;
    Options& options_ = makeOptions().named("Optiongroup2");
    Label& waiting_ = make<Label>("完成「個別財產折舊計算」後，即可在此選擇報表。").note();
    CheckBox& sealed_ = make<CheckBox>("用印", true).named("Check2");
    CheckBox& preview_ = make<CheckBox>("預覽", true);
};

}  // namespace vurevidi::government
