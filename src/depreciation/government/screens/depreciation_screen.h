#pragma once

#include "common/forms/forms.h"
#include "depreciation/government/screens/report_choice.h"
#include "depreciation/worksheet/screens/period_panel.h"
#include "depreciation/worksheet/screens/settings_boxes.h"
#include "depreciation/worksheet/screens/source_map_panel.h"

namespace vurevidi::government {

/// A central or local government unit's depreciation of a month, a quarter or a half year: the property
/// sources of the using units, the base date and the residual, the run, and its statements.
class DepreciationScreen : public WorkScreen {
public:
    explicit DepreciationScreen(Session& session);

private:
    PeriodKind periodKind() const;
    void forgetRun();
    void runPeriod();
    void printStatement();

    /// 地 wins where both regime flags are set.
    Regime regime_;
    /// Of the last run, for the period that it ran for; nothing once another period is chosen or typed.
    std::optional<Run> run_;

    worksheet::SourceMapPanel& sourceMap_ =
        make<worksheet::SourceMapPanel>(WorkArea::General, worksheet::SourceCells::Stepped);
    worksheet::SettingsBoxes settings_{*this};
    worksheet::PeriodPanel& period_ = make<worksheet::PeriodPanel>(
        "如 104", [this] { forgetRun(); }, [this] { runPeriod(); },
        std::vector<worksheet::PeriodKindChoice>{{"月報", 1}, {"季報", 3}, {"半年報", 6}});
    ReportChoice& reports_ = make<ReportChoice>([this] { printStatement(); });
};

}  // namespace vurevidi::government
