#include "depreciation/worksheet/screens/period_panel.h"

#include "depreciation/engine/kernels.h"

namespace vurevidi::worksheet {

PeriodPanel::PeriodPanel(Panel& parent, const Words& yearHint, Action onChoice, Action onCompute)
    : Panel(parent), onChoice_(std::move(onChoice)), onCompute_(std::move(onCompute)) {
    std::vector<Text> months;
    for (int month = 1; month <= monthsPerYear; ++month) months.push_back(Text::zeroLed(month, 2));
    month_.setTexts(months);
    setContent(ui::Column{
        make<Label>("本次提列折舊年月").heading(),
        ui::Form{2, {ui::Row{year_, make<Label>(yearHint).note()}, month_, start_, end_}},
        compute_,
    });
    for (DateBox* box : {&start_, &end_}) box->bind([this](const Value&) { onChoice_(); });
}

ChosenMonth PeriodPanel::chosen() const {
    return {year_.text().trimmed(), int(month_.text().toInt()), {start_.date(), end_.date()}};
}

void PeriodPanel::derivePeriod() {
    const ChosenMonth whole = ChosenMonth::of(year_.text(), int(month_.text().toInt()));
    compute_.setEnabled(whole.month > 0);
    if (whole.month > 0) {
        start_.setDate(whole.period.start);
        end_.setDate(whole.period.end);
    }
    onChoice_();
}

void PeriodPanel::compute() {
    if (!chosen().isComplete()) return inform("應先設定「提列折舊年月」!!");
    onCompute_();
}

}  // namespace vurevidi::worksheet
