/*
 * Lets the clerk set the base date and residual, run the depreciation of a chosen period and print
 * statements from it. The result of the run stays in `run_`, and the report choices are offered a
 * pointer to it. Printing works from that kept run and does not compute it again, so a run has to
 * come first.
 */
#include "depreciation/government/screens/depreciation_screen.h"

#include "depreciation/government/run.h"
#include "depreciation/worksheet/screens/rule_texts.h"

namespace vurevidi::government {
namespace {

using worksheet::RuleLine;

constexpr RuleLine ruleLines[] = {
    {"財產管理有關", RuleLine::heading},
    {"1. 「直線法折舊」開始實施日為「基準日」"},
    {"2. 財產屬「土地、有價證券」者，不計提折舊"},
    {"3. 財產「殘值」= (取得成本 * 殘值所餘 ％ 數) 四捨五入至整數"},
    {"4. 每月一日 (不滿一月者於次月起) 計提折舊"},
    {"每月四捨五入差額：累積計入最後一個月份之折舊數中", RuleLine::continued},
    {"每月折舊數 (取整數) 公式 = (增減值後帳面價值 - 殘值) / 剩餘使用年限總月數", RuleLine::continued},
    {"5. 每月產生「增減表、結存表」"},
    {"6. 依「財產使用單位」歸入「行政管理」為「財產來源」"},
    {"會計登帳有關", RuleLine::heading},
    {"7. 依「基準日」當月所產生「攤提表」，沖銷「累積餘絀」"},
    {"8. 依每月所產生「折舊總表」，登錄「每月固定資產折舊」及「折舊及攤銷」"},
};

// Indexed by the number of the choice in the period box, so the order must match the order of the
// choices there.
constexpr PeriodKind periodKinds[] = {PeriodKind::month, PeriodKind::quarter, PeriodKind::halfYear};

}  // namespace

// The regime is read from the settings once, here, and later goes into every print request. The
// base class gets the central title, which the local regime then replaces.
DepreciationScreen::DepreciationScreen(Session& session)
    : WorkScreen(session, "yd7", "「中央政府」財產折舊計算作業"),
      regime_(settings(root()).地 ? Regime::Local : Regime::Central) {
    if (regime_ == Regime::Local) setCaption("「地方政府」財產折舊計算作業");
    setSubtitle(nameOf(WorkArea::General));
    NumberBox& residual = settings_.number("殘值所餘％數", &Settings::百分比, "#.####");
    setContent(
        ui::Column{
            ui::Grow{ui::Row{
                ui::Group{"財產「直線法」提列折舊作業說明：", worksheet::ruleTexts(*this, ruleLines)},
                ui::Grow{ui::Group{"三至五類「財產來源」", ui::Grow{sourceMap_}}},
            }},
            ui::Row{
                ui::Group{"折舊計算", ui::Column{ui::Form{1, {settings_.baseDate(), residual}}, period_}},
                ui::Grow{ui::Group{"報表列印", reports_}},
            },
        },
        {returnButton()});
    // Comes after the residual's box has been made, so that the box is there when the settings are
    // loaded.
    settings_.load();
    // No box of this screen turns red while it has the focus.
    for (QWidget* child : findChildren<QWidget*>()) {
        // Asked first, because setting a property that a widget lacks would add it as a dynamic
        // one.
        if (child->property("highlight").isValid()) child->setProperty("highlight", false);
    }
    for (Grid* grid : findChildren<Grid*>()) grid->setProperty("highlight", false);
}

PeriodKind DepreciationScreen::periodKind() const {
    return periodKinds[period_.kind()];
}

void DepreciationScreen::forgetRun() {
    run_.reset();
    // The choices were given a pointer into `run_`, which must not outlive the run.
    reports_.offer(nullptr);
}

void DepreciationScreen::runPeriod() {
    // Dropped before the new run starts: if that throws, as for an incomplete choice of month, no
    // earlier result is left to print under the new choice.
    forgetRun();
    Progress progress(*this, "個別財產折舊計算中…");
    run_ = runDepreciation(root(), periodKind(), period_.chosen(),
                           [&](std::size_t done, std::size_t total) { progress.step(done, total); });
    reports_.offer(&*run_);
}

void DepreciationScreen::printStatement() {
    if (!run_) return inform("應先執行「個別財產折舊計算」!!");
    const std::optional<StatementOption> option = reports_.option();
    if (!option) return inform("應先選擇要列印的報表!!");
    const StatementRequest request{*option, regime_, reports_.isSealed()};
    // Made within a function of its own, so that the progress display ends before printing begins.
    Report report = [&] {
        const Progress progress(*this, "報表製作中…");
        return makeStatement(root(), *run_, request);
    }();
    print(std::move(report), reports_.output());
}

}  // namespace vurevidi::government
