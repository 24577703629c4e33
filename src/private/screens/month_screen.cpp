/*
 * Lays out the screen for a private school's month and keeps its steps in order: compute first,
 * then print or export. The shared state is worksheet_, which is empty until a computation
 * succeeds; while it is empty the statement choice is hidden and nothing is printed or exported.
 * Printing takes the period shown at the press, while the opening export is dated by the month
 * that was computed. The export folder lives in the settings and is read back from there for
 * display.
 */
#include "private/screens/month_screen.h"

#include <QGridLayout>

#include "private/month_run.h"
#include "records/folders.h"

namespace vurevidi::private_school {
namespace {

using worksheet::RuleLine;

// Shown as text only. The computation takes nothing from this table, so it has to be kept in step
// with the rules in force by hand.
constexpr RuleLine ruleLines[] = {
    {"財產管理有關", RuleLine::heading},
    {"1. 「直線法折舊」開始實施日為「基準日」"},
    {"2. 財產屬「土地、圖書503」者，不計提折舊"},
    {"3. 財產「殘值」= (取得成本 / (使用年限 + 1))  或  0"},
    {"4. 每月一日 (不滿一月者於次月起) 計提折舊"},
    {"每月四捨五入差額：累積計入最後一個月份之折舊數中", RuleLine::continued},
    {"每月折舊數 (取整數) 公式 = (增減值後帳面價值 - 殘值) / 剩餘使用年限總月數", RuleLine::continued},
    {"5. 每月產生「增減表、結存表、財產折舊總表、分攤表」"},
    {"6. 電腦軟體登錄於「電腦軟體管理、無形資產攤銷」作業"},
    {"7. 依「財產使用單位」歸入「行政管理、教學訓輔」為「財產來源」"},
    {"會計登帳有關", RuleLine::heading},
    {"8. 依「基準日」當月所產生「攤提表」，沖銷「累積餘絀」"},
    {"9. 依每月所產生「折舊總表」，登錄「每月固定資產折舊」及「折舊及攤銷」"},
};

// Equals 5, the last of the choices. The loops in makeStatementChoice rely on it being the last.
constexpr int openingChoice = int(MonthStatement::Opening);

}  // namespace

MonthScreen::MonthScreen(Session& session) : WorkScreen(session, "yc66", "「私立學校」財產折舊計算作業") {
    setSubtitle(nameOf(WorkArea::General));
    DateBox& baseDate = settings_.baseDate();
    Options& residual = settings_.residualOption().named("Optiongroup1");

    const ui::Cells choice({{statements_}});
    // The waiting notice shares the grid cell of the statement choice; forgetComputation and
    // compute show one and hide the other.
    static_cast<QGridLayout*>(choice.asLayout())->addWidget(&waiting_, 0, 0, Qt::AlignCenter);
    for (QWidget* widget : std::initializer_list<QWidget*>{&statements_, &adjustments_}) {
        QSizePolicy policy = widget->sizePolicy();
        // A hidden widget keeps its place, so the rest of the screen does not move when it appears
        // or goes.
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    setContent(
        ui::Column{
            ui::Grow{ui::Row{
                ui::Group{"財產「直線法」提列折舊作業說明：", worksheet::ruleTexts(*this, ruleLines)},
                ui::Grow{ui::Group{"三至五類「財產來源」", ui::Grow{sourceMap_}}},
            }},
            ui::Row{
                ui::Group{"折舊計算", ui::Column{ui::Form{1, {ui::Row{baseDate}, residual}}, period_}},
                ui::Grow{ui::Group{"報表列印",
                                   ui::Column{
                                       choice,
                                       ui::Row{sealed_, ui::Stretch{}, preview_, print_},
                                       ui::Row{adjusting_, adjustments_},
                                   }}},
                ui::Grow{
                    ui::Group{"期初攤提檔案", ui::Column{ui::Form{1, {folder_}}, ui::Stretch{}, export_}}},
            },
        },
        {returnButton().named("Command2")});
    adjustments_.hide();
    // Brings the screen into its starting state, with nothing computed, once the widgets it
    // switches are laid out.
    forgetComputation();
    showFolder();
    // Loading comes last, when the boxes bound to the settings have been made.
    settings_.load();
}

/// The monthly statements on one line, the opening statement below them.
Options& MonthScreen::makeStatementChoice() {
    // The order of these words numbers the options from 1, and printStatement casts that number to
    // MonthStatement, so the two orders must stay the same.
    Options& options = make<Options>(
        "", std::vector<Words>{"結存表", "增減表", "財產折舊總表", "財產折舊分攤表", "期初攤提表"});
    auto& grid = static_cast<QGridLayout&>(*options.layout());
    // The options are taken out of their first places before they are added again in the rows
    // below.
    for (int number = 1; number <= openingChoice; ++number) grid.removeWidget(&options.option(number));
    grid.addWidget(&make<Label>("每月報表").heading(), 0, 0);
    // The option's number serves as its column: 1 to 4 follow the heading, which holds column 0.
    for (int number = 1; number < openingChoice; ++number) grid.addWidget(&options.option(number), 0, number);
    grid.addWidget(&make<Label>("期初報表").heading(), 1, 0);
    grid.addWidget(&options.option(openingChoice), 1, 1, 1, 2);
    return options;
}

/// Stored in the settings, and read by nothing of this regime.
QWidget& MonthScreen::makeAdjustments() {
    constexpr const char* mask = "###,###,###";
    auto* boxes = new QWidget(this);
    boxes->setLayout(ui::Column{
        make<Label>("上月結存數金額調整").heading(),
        ui::Form{3,
                 {settings_.number("機械設備", &Settings::折_機, mask),
                  settings_.number("圖書", &Settings::折_交, mask),
                  settings_.number("其他設備", &Settings::折_雜, mask),
                  settings_.number("土地改良物", &Settings::折_改, mask),
                  settings_.number("房屋建築", &Settings::折_建, mask)}},
    }
                         .asLayout());
    boxes->layout()->setContentsMargins({});
    return *boxes;
}

void MonthScreen::forgetComputation() {
    // Dropping the rows is what blocks printing and export; the widget changes below only show it.
    worksheet_.reset();
    statements_.setVisible(false);
    waiting_.setVisible(true);
    export_.setEnabled(false);
}

void MonthScreen::compute() {
    // Done first, so that a computation that throws leaves no worksheet, rather than the rows of
    // an earlier month under a newly chosen one.
    forgetComputation();
    const Progress progress(*this, "個別財產折舊計算中…");
    // Kept beside the worksheet, because the period on the screen can be changed afterwards;
    // exportOpening dates its entries by this month.
    computedMonth_ = period_.chosen();
    worksheet_ = computeMonth(root(), computedMonth_);
    statements_.setVisible(true);
    waiting_.setVisible(false);
    export_.setEnabled(true);
}

void MonthScreen::offerExport() {
    // Can only enable the button; disabling it is left to forgetComputation.
    if (worksheet_) export_.setEnabled(true);
}

void MonthScreen::printStatement() {
    // Choice 0 is no choice and corresponds to MonthStatement::None.
    if (!worksheet_ || statements_.choice() == 0) return;
    // The period is read anew here and may differ from the computed month, while the rows remain
    // those of the last computation.
    const MonthRequest request{MonthStatement(statements_.choice()), period_.chosen().period, today(),
                               sealed_.isChecked()};
    // The progress notice lives only inside the lambda, so it is gone before printing starts.
    std::optional<Report> report = [&] {
        const Progress progress(*this, "報表製作中…");
        return monthStatement(root(), *worksheet_, request);
    }();
    if (report) print(std::move(*report), outputOf(preview_));
}

void MonthScreen::exportOpening() {
    // A missing folder is answered with a message and the focus; a missing worksheet or another
    // statement choice just returns without one.
    if (!folder_.path()) {
        folder_.setFocus();
        return refuse("請指定檔案「路徑」");
    }
    if (!worksheet_ || statements_.choice() != openingChoice) return;
    // Writes to the folder held in the settings. If this throws, the success message below is not
    // shown.
    writeOpeningEntries(root(), settings(root()).上傳,
                        openingEntries(*worksheet_, computedMonth_.period.start));
    inform("檔案匯出至「期初攤提.CSV」檔");
}

void MonthScreen::showFolder() {
    folder_.setPath(storedFolder(root(), &Settings::上傳));
}

/// A cancelled choice keeps the folder that was set.
void MonthScreen::pickFolder() {
    // Without a stored folder the picker starts from an empty path.
    const Path start = storedFolder(root(), &Settings::上傳).value_or(Path());
    storePickedFolder(root(), &Settings::上傳, desktop().pickFolder(start));
    // Reads the setting back, so the box shows what is stored whether or not a folder was picked.
    showFolder();
}

}  // namespace vurevidi::private_school
