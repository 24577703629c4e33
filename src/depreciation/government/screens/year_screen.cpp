/*
 * Takes a typed ROC year, computes its year end and prints catalogues from the result. compute()
 * keeps the result in computed_, and each report button hands its own maker function to
 * printReport(), which reads that result. The regime is settled once, when the screen is built.
 */
#include "depreciation/government/screens/year_screen.h"

#include "common/forms/with_progress.h"

namespace vurevidi::government {

YearScreen::YearScreen(Session& session)
    : WorkScreen(session, "yd8", "「中央單位」年度財產目錄"),
      regime_(settings(root()).地 ? Regime::Local : Regime::Central) {
    if (regime_ == Regime::Local) setCaption("「地方」年度財產目錄");
    setSubtitle(nameOf(WorkArea::General));
    // No box of this screen turns red while it has the focus.
    NumberBox& residual = settings_.number("殘值所餘％數", &Settings::百分比, "#.####").plain();
    const ui::Group year{"年度作業設定",
                         ui::Column{ui::Form{1,
                                             {ui::Row{year_.plain(), make<Label>("如 100").note()},
                                              settings_.baseDate().plain(), residual}},
                                    computeYear_}};
    const ui::Group reports{"報表列印", ui::Row{catalogue_, summary_, master_}};
    setContent(ui::Column{ui::Row{year, reports}}, {choices_, returnButton()});
    settings_.load();
}

void YearScreen::compute() {
    const std::optional<int> year = worksheet::rocYearOf(year_.text());
    if (!year) return;
    Progress progress(*this, "個別財產折舊計算中…");
    // The earlier result goes first, so if the run throws, no catalogue of the former year can be
    // printed in its place.
    computed_.reset();
    computed_ =
        runYearEnd(root(), *year, [&](std::size_t done, std::size_t total) { progress.step(done, total); });
}

// Prints the year last computed, which need not be the year now in the box: typing another one
// leaves computed_ as it is.
void YearScreen::printReport(ReportMaker makeReport) {
    if (!computed_) return inform("應先執行「個別財產折舊計算」!!");
    const auto make = [&] { return makeReport(root(), *computed_, regime_, choices_.isSealed()); };
    print(withProgress(*this, "報表製作中…", make), choices_.output());
}

}  // namespace vurevidi::government
