#pragma once

#include "common/forms/forms.h"
#include "depreciation/worksheet/chosen_month.h"

namespace vurevidi::worksheet {

/// A kind of period that the clerk may choose: it ends with the chosen month.
struct PeriodKindChoice {
    Words caption;
    /// How many months it spans; its last month is one of every so many from January.
    int months;
};

/// The year and month of a depreciation run, the period that follows from them, and the button that starts
/// it. Given kinds of period, it offers them first, the first chosen; without, every period is a month.
class PeriodPanel : public Panel {
public:
    /// `onChoice` runs at each choice of a kind or a month, whenever the year box is left, and when a date
    /// typed into 自 or 至 is taken: whatever ran for the period before no longer matches it. `onCompute`
    /// runs only for a complete choice.
    PeriodPanel(Panel& parent, const Words& yearHint, Action onChoice, Action onCompute,
                std::vector<PeriodKindChoice> kinds = {});

    /// With the period as its boxes now hold it.
    ChosenMonth chosen() const;
    /// The kind chosen, from 0, in the order given.
    std::size_t kind() const;

private:
    Options* makeKinds();
    /// Of the kind chosen.
    int months() const;
    void offerMonths();
    void chooseKind();
    void derivePeriod();
    void compute();

    Action onChoice_, onCompute_;
    std::vector<PeriodKindChoice> kinds_;
    Options* kindOptions_ = makeKinds();
    TextBox& year_ =
        make<TextBox>("年別：", 4).named("Text1").latin().sized(5).onLeave([this] { derivePeriod(); });
    ComboBox& month_ = make<ComboBox>("月份：").named("Combo2").sized(4).onPick([this] { derivePeriod(); });
    DateBox& start_ = make<DateBox>("自").named("Text6");
    DateBox& end_ = make<DateBox>("至").named("Text7");
    Button& compute_ =
        make<Button>("個別財產折舊計算", [this] { compute(); }).named("Command3").primary().disabled();
};

}  // namespace vurevidi::worksheet
