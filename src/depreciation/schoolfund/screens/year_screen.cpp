/*
 * Computes depreciation for a year end or a handover day and prints reports from the result. The
 * controls unlock in steps: leaving a valid year or day enables its compute button, `compute()`
 * stores the result in `computed_` and enables the fund options, and choosing a fund enables the
 * two report buttons. The reports read `computed_`, so changing a box has no effect on them until
 * the next computation.
 */
#include "depreciation/schoolfund/screens/year_screen.h"

#include <optional>

#include "common/forms/with_progress.h"
#include "depreciation/worksheet/chosen_month.h"

namespace vurevidi::schoolfund {

YearScreen::YearScreen(Session& session) : WorkScreen(session, "yc8", "「校務基金」年度財產目錄") {
    setSubtitle(nameOf(WorkArea::General));
    const ui::Group year{"年度作業設定",
                         ui::Column{ui::Row{year_, make<Label>("如 100").note()}, computeYear_}};
    const ui::Group handover{"財產交接設定", ui::Column{ui::Row{handoverDay_}, computeHandover_}};
    const ui::Group basis{
        "折舊設定",
        ui::Form{1, {ui::Row{settings_.baseDate().readOnly()}, settings_.residualOption().disabled()}}};
    const ui::Group reports{"報表列印", ui::Row{fund_, ui::Stretch{}, settings_.fundName()}};
    setContent(ui::Column{ui::Row{year, handover, basis}, reports},
               {choices_, catalogue_, summary_, returnButton()});
    settings_.load();
}

// A valid year empties the handover day and locks its button, so one basis remains. An invalid
// year locks its own button alone and leaves the other side as it was.
void YearScreen::yearLeft() {
    const bool isYear = worksheet::rocYearOf(year_.text()).has_value();
    computeYear_.setEnabled(isYear);
    if (!isYear) return;
    handoverDay_.clear();
    computeHandover_.setEnabled(false);
}

void YearScreen::handoverDayLeft() {
    const bool isDay = !handoverDay_.date().isEmpty();
    computeHandover_.setEnabled(isDay);
    if (!isDay) return;
    // The year has to go, because `compute()` looks at it first and would otherwise ignore the
    // day.
    year_.clear();
    computeYear_.setEnabled(false);
}

void YearScreen::compute() {
    const Progress progress(*this, "個別財產折舊計算中…");
    const depreciation::IndexedRegister assets(root(), WorkArea::General);
    const std::optional<int> year = worksheet::rocYearOf(year_.text());
    YearEnd yearEnd = year ? yearEndOf(assets, *year) : handoverOf(assets, handoverDay_.date());
    // Saved before the move below, which empties the local value. If saving throws, `computed_`
    // still holds the previous result.
    saveYearEnd(root(), yearEnd);
    computed_ = std::move(yearEnd);
    fund_.setEnabled(true);
}

void YearScreen::printReport(ReportMaker makeReport) {
    const auto make = [&] {
        // Choices count from 1 and `Fund` from 0, so the first option gives `Fund(0)`. The report
        // buttons stay disabled until an option is chosen, which keeps 0 from arriving here.
        return makeReport(root(), computed_, Fund(fund_.choice() - 1), choices_.isSealed());
    };
    print(withProgress(*this, "報表製作中…", make), choices_.output());
}

}  // namespace vurevidi::schoolfund
