#pragma once

#include "common/forms/forms.h"
#include "common/forms/path_box.h"
#include "depreciation/worksheet/screens/period_panel.h"
#include "depreciation/worksheet/screens/rule_texts.h"
#include "depreciation/worksheet/screens/settings_boxes.h"
#include "depreciation/worksheet/screens/source_map_panel.h"
#include "private/month_statements.h"

namespace vurevidi::private_school {

/// A private school's month: the property sources of its using units, the computation, the five statements
/// and the opening accounting file.
class MonthScreen : public WorkScreen {
public:
    explicit MonthScreen(Session& session);

private:
    Options& makeStatementChoice();
    QWidget& makeAdjustments();
    void forgetComputation();
    void compute();
    void printStatement();
    void offerExport();
    void exportOpening();
    void showFolder();
    void pickFolder();

    /// Of the last computation, and the month it ran for; nothing once another period is chosen or typed, so
    /// that neither a statement nor the file shows the figures of one period under the dates of another.
    std::optional<worksheet::Rows> worksheet_;
    worksheet::ChosenMonth computedMonth_;

    worksheet::SourceMapPanel& sourceMap_ =
        make<worksheet::SourceMapPanel>(WorkArea::General, worksheet::SourceCells::Stepped);
    worksheet::SettingsBoxes settings_{*this};
    worksheet::PeriodPanel& period_ = make<worksheet::PeriodPanel>(
        "如 98", [this] { forgetComputation(); }, [this] { compute(); });
    Options& statements_ = makeStatementChoice().named("Optiongroup2").onChoose([this] { offerExport(); });
    Label& waiting_ = make<Label>("完成「個別財產折舊計算」後，即可在此選擇報表。").note();
    CheckBox& preview_ = make<CheckBox>("預覽", true).named("Check1");
    CheckBox& sealed_ = make<CheckBox>("用印", true).named("Check2");
    Button& print_ = make<Button>("報表列印", [this] { printStatement(); }).named("Command5").primary();
    PathBox& folder_ =
        make<PathBox>("指定路徑").named("Text20").onClick("按一下以選擇資料夾", [this] { pickFolder(); });
    Button& export_ =
        make<Button>("匯出「私校會計登帳」檔案", [this] { exportOpening(); }).named("Command7").disabled();
    QWidget& adjustments_ = makeAdjustments();
    CheckBox& adjusting_ = make<CheckBox>("調整").named("Check5").onClick(
        [this] { adjustments_.setVisible(adjusting_.isChecked()); });
};

}  // namespace vurevidi::private_school
