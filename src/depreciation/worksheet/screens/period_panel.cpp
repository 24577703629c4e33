/*
 * Lets the clerk choose the period of a depreciation run and starts it. A kind of period decides
 * which months are offered; the year and month then fill the two date boxes, which can still be
 * edited by hand. Each such step calls `onChoice_`, and the button calls `onCompute_`.
 */
#include "depreciation/worksheet/screens/period_panel.h"

#include "depreciation/engine/kernels.h"

namespace vurevidi::worksheet {

PeriodPanel::PeriodPanel(Panel& parent, const Words& yearHint, Action onChoice, Action onCompute,
                         std::vector<PeriodKindChoice> kinds)
    : Panel(parent),
      onChoice_(std::move(onChoice)),
      onCompute_(std::move(onCompute)),
      kinds_(std::move(kinds)) {
    offerMonths();
    std::vector<ui::Item> lines{make<Label>("本次提列折舊年月").heading()};
    if (kindOptions_) lines.push_back(*kindOptions_);
    lines.push_back(ui::Form{2, {ui::Row{year_, make<Label>(yearHint).note()}, month_, start_, end_}});
    lines.push_back(compute_);
    setContent(ui::Column(lines));
    for (DateBox* box : {&start_, &end_}) box->bind([this](const Value&) { onChoice_(); });
}

Options* PeriodPanel::makeKinds() {
    // Runs as the initialiser of `kindOptions_`, so `kinds_` has to be declared before that
    // member.
    if (kinds_.empty()) return nullptr;
    std::vector<Words> captions;
    for (const PeriodKindChoice& kind : kinds_) captions.push_back(kind.caption);
    return &make<Options>("", captions).starting(1).onChoose([this] { chooseKind(); });
}

ChosenMonth PeriodPanel::chosen() const {
    return {year_.text().trimmed(), int(month_.text().toInt()), {start_.date(), end_.date()}};
}

std::size_t PeriodPanel::kind() const {
    // The options count from 1, the kinds from 0.
    return kindOptions_ ? std::size_t(kindOptions_->choice() - 1) : 0;
}

int PeriodPanel::months() const {
    return kinds_.empty() ? 1 : kinds_[kind()].months;
}

/// The last month of each period of the kind.
void PeriodPanel::offerMonths() {
    const int step = months();
    std::vector<Text> months;
    // A kind of 3 months offers 03, 06, 09 and 12.
    for (int month = step; month <= monthsPerYear; month += step) months.push_back(Text::zeroLed(month, 2));
    month_.setTexts(months);
}

void PeriodPanel::chooseKind() {
    offerMonths();
    // The month chosen before may not exist under the new kind, so the whole choice starts afresh.
    year_.setText({});
    month_.clear();
    start_.setDate({});
    end_.setDate({});
    onChoice_();
}

void PeriodPanel::derivePeriod() {
    const ChosenMonth whole = ChosenMonth::of(year_.text(), int(month_.text().toInt()), months());
    compute_.setEnabled(whole.month > 0);
    // Without a valid month the old dates stay in their boxes, but the button is off.
    if (whole.month > 0) {
        start_.setDate(whole.period.start);
        end_.setDate(whole.period.end);
    }
    onChoice_();
}

void PeriodPanel::compute() {
    // Checked again here, because the date boxes can change after the button was enabled.
    if (!chosen().isComplete()) return inform("應先設定「提列折舊年月」!!");
    onCompute_();
}

}  // namespace vurevidi::worksheet
